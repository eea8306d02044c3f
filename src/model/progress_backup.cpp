/*
 * Turns the records of a preference store into a checked text file and back. To save, Records
 * collects the store, Write forms the bytes and WriteFile puts them on disk; to restore, ReadFile
 * loads the bytes, Read tests them and Replace puts the records into the store. Replace does no
 * checking of its own, so records from a file should come from a Contents whose Ok is true. Key
 * order, record count and digest are written by Write and tested by Read, so a change to the form
 * must be made in both.
 */
#include "progress_backup.h"

#include <nettle/base64.h>
#include <nettle/sha2.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <set>

namespace {

constexpr std::string_view DIGEST_PREFIX = "sha256 ";

// An empty text is written as "-", so that a record line still splits into three words that are
// not empty.
std::string Base64(std::string_view bytes) {
    if (bytes.empty()) return "-";
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(reinterpret_cast<char*>(out.data()), bytes.size(),
                      reinterpret_cast<const uint8_t*>(bytes.data()));
    return out;
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text == "-") return std::string();
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, reinterpret_cast<uint8_t*>(out.data()), text.size(),
                              reinterpret_cast<const char*>(text.data())) ||
        !base64_decode_final(&ctx))
        return std::nullopt;
    out.resize(length);
    // Only the canonical form: what decodes must encode back to the same text.
    if (Base64(out) != text) return std::nullopt;
    return out;
}

std::string Sha256Hex(std::string_view bytes) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t b : digest) {
        // High half first: 0xA7 becomes "a7". Read compares these digits as text, so they must
        // stay in lower case.
        hex.push_back(HEX[b >> 4]);
        hex.push_back(HEX[b & 15]);
    }
    return hex;
}

template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" stops early at the x, and a number too big for T comes
    // back with an error code.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The words of a line, split at single spaces.
std::vector<std::string_view> Words(std::string_view line) {
    // Two spaces in a row give an empty word between them, and an empty line gives one empty word,
    // so a caller testing the count notices both. The views point into the text of line and must
    // not outlive it.
    std::vector<std::string_view> words;
    size_t start = 0;
    for (size_t at; (at = line.find(' ', start)) != std::string_view::npos; start = at + 1)
        words.push_back(line.substr(start, at - start));
    words.push_back(line.substr(start));
    return words;
}

using Problem = ProgressBackup::Problem;

ProgressBackup::Contents Refuse(Problem kind, std::string problem) {
    ProgressBackup::Contents c;
    c.kind = kind;
    c.problem = std::move(problem);
    return c;
}

// Syncing the folder makes the new name of a renamed file last through a power loss; syncing the
// file covers its contents. An empty path stands for the current folder.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

std::vector<ProgressBackup::Record> ProgressBackup::Records(const PreferenceStore& store) {
    std::vector<Record> records;
    for (const std::string& key : store.Keys()) {
        if (!store.HasKey(key)) continue;
        Record r;
        r.key = key;
        // A key holds one kind: read as text, an integer gives the default, whichever it is.
        const std::string a = store.GetString(key, "\x01");
        // A stored text equal to the first default would look like an integer, but it comes back
        // the same the second time, so the pair of tests fails and it stays a text.
        const std::string b = store.GetString(key, "\x02");
        if (a == "\x01" && b == "\x02") {
            r.isInt = true;
            r.intValue = store.GetInt(key);
        } else {
            r.text = a;
        }
        records.push_back(std::move(r));
    }
    std::sort(records.begin(), records.end(), [](const Record& x, const Record& y) { return x.key < y.key; });
    return records;
}

// Sorts pointers, so the caller's records are neither copied nor reordered. Each key should appear
// once, since Read refuses repeated keys.
std::string ProgressBackup::Write(const std::vector<Record>& records, std::string_view madeBy) {
    std::vector<const Record*> sorted;
    for (const Record& r : records) sorted.push_back(&r);
    std::sort(sorted.begin(), sorted.end(), [](const Record* x, const Record* y) { return x->key < y->key; });

    std::string out;
    out += MAGIC;
    out += "\nformat " + std::to_string(FORMAT) + "\n";
    std::string who(madeBy);
    std::replace_if(who.begin(), who.end(), [](char ch) { return ch == '\n' || ch == '\r'; }, ' ');
    out += "made-by " + who + "\n";
    out += "records " + std::to_string(sorted.size()) + "\n";
    for (const Record* r : sorted) {
        if (r->isInt) out += "i " + Base64(r->key) + " " + std::to_string(r->intValue) + "\n";
        else out += "s " + Base64(r->key) + " " + Base64(r->text) + "\n";
    }
    // The hash is taken before the append, so it covers every line so far with its line feed.
    out += std::string(DIGEST_PREFIX) + Sha256Hex(out) + "\n";
    return out;
}

ProgressBackup::Contents ProgressBackup::Read(std::string_view bytes) {
    const std::string magicLine = std::string(MAGIC) + "\n";
    // substr stops at the end of the data, so a file cut within its first line also lands here.
    if (bytes.substr(0, magicLine.size()) != magicLine)
        return Refuse(Problem::NotABackup, "This file is not a Numerella progress backup.");
    const size_t formatEnd = bytes.find('\n', magicLine.size());
    if (formatEnd == std::string_view::npos) return Refuse(Problem::CutShort, "The backup is incomplete: it was cut short.");
    const std::string_view formatLine = bytes.substr(magicLine.size(), formatEnd - magicLine.size());
    // The format is tested ahead of the digest, so a newer form gets its own answer even if the
    // rest of it is laid out differently.
    const auto format = formatLine.substr(0, 7) == "format " ? Number<int32_t>(formatLine.substr(7)) : std::nullopt;
    if (!format || *format < 1) return Refuse(Problem::Damaged, "The backup is damaged: its format line is unreadable.");
    if (*format > FORMAT) {
        ProgressBackup::Contents newer =
            Refuse(Problem::Newer, "This backup was made by a newer version of the game (format " +
                                       std::to_string(*format) + "). Update the game to restore it.");
        newer.format = *format;
        return newer;
    }

    // The digest line is the last one; everything before it is what it covers.
    if (bytes.empty() || bytes.back() != '\n') return Refuse(Problem::CutShort, "The backup is incomplete: it was cut short.");
    // Searching from size - 2 skips the final line feed. In "a\nb\n" the search starts at 2, finds
    // the line feed at 1 and gives a start of 2.
    const size_t digestStart = bytes.rfind('\n', bytes.size() - 2) + 1;
    const std::string_view digestLine = bytes.substr(digestStart, bytes.size() - 1 - digestStart);
    // When whole lines are missing at the end, the last line left is some other line.
    if (digestLine.substr(0, DIGEST_PREFIX.size()) != DIGEST_PREFIX)
        return Refuse(Problem::CutShort, "The backup is incomplete: it was cut short.");
    if (digestLine.substr(DIGEST_PREFIX.size()) != Sha256Hex(bytes.substr(0, digestStart)))
        return Refuse(Problem::Damaged, "The backup is damaged: its contents do not match its check sum.");

    Contents c;
    std::vector<std::string_view> lines;
    for (size_t start = formatEnd + 1; start < digestStart;) {
        const size_t end = bytes.find('\n', start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 2 || lines[0].substr(0, 8) != "made-by " || lines[1].substr(0, 8) != "records ")
        return Refuse(Problem::Damaged, "The backup is damaged: its header is unreadable.");
    c.madeBy = std::string(lines[0].substr(8));
    const auto count = Number<size_t>(lines[1].substr(8));
    // "records 3" needs 5 lines here: two of header and three records.
    if (!count || *count != lines.size() - 2)
        return Refuse(Problem::Damaged, "The backup is damaged: it does not hold the number of records it names.");
    for (size_t i = 2; i < lines.size(); ++i) {
        const auto words = Words(lines[i]);
        const std::string damaged = "The backup is damaged: record " + std::to_string(i - 1) + " is unreadable.";
        if (words.size() != 3 || (words[0] != "i" && words[0] != "s")) return Refuse(Problem::Damaged, damaged);
        Record r;
        const auto key = FromBase64(words[1]);
        if (!key || key->empty()) return Refuse(Problem::Damaged, damaged);
        r.key = *key;
        r.isInt = words[0] == "i";
        if (r.isInt) {
            const auto v = Number<int32_t>(words[2]);
            if (!v) return Refuse(Problem::Damaged, damaged);
            r.intValue = *v;
        } else {
            const auto v = FromBase64(words[2]);
            if (!v) return Refuse(Problem::Damaged, damaged);
            r.text = *v;
        }
        // The >= refuses equal keys as well as descending ones; with a repeated key, Replace would
        // keep just the last record.
        if (!c.records.empty() && c.records.back().key >= r.key)
            return Refuse(Problem::Damaged, "The backup is damaged: its records are out of order or repeated.");
        c.records.push_back(std::move(r));
    }
    return c;
}

bool ProgressBackup::WriteFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const std::filesystem::path folder = file.parent_path();
    // The temporary file lies beside the target because rename works only within one file system.
    // mkstemp replaces the six X characters in place.
    std::string temp = (file.string() + ".tmp-XXXXXX");
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = "cannot create a file in " + (folder.empty() ? std::string(".") : folder.string()) + ": " +
                std::strerror(errno);
        return false;
    }
    // The message is built before close and unlink, which may change errno. For use only while fd
    // is still open.
    const auto fail = [&](const char* step) {
        error = std::string(step) + " " + temp + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write");
        }
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        done += static_cast<size_t>(n);
    }
    if (::fchmod(fd, 0600) != 0) return fail("cannot set the permissions of");
    // Must come before the rename: otherwise a power loss could leave the final name on a file
    // without its contents.
    if (::fsync(fd) != 0) return fail("cannot sync");
    // Handled apart from fail, which would close fd a second time.
    if (::close(fd) != 0) {
        error = "cannot close " + temp + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + file.string() + ": " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (!SyncFolder(folder)) {
        error = "cannot sync the folder of " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

ProgressBackup::Contents ProgressBackup::ReadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Folders and paths that cannot be looked up count as missing too.
    if (!std::filesystem::is_regular_file(file, ec)) return Refuse(Problem::Missing, "There is no backup file at " + file.string() + ".");
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return Refuse(Problem::Unreadable, "The backup cannot be read: " + ec.message() + ".");
    if (size > MAX_FILE_SIZE) return Refuse(Problem::TooLarge, "This file is far too large to be a Numerella progress backup.");
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return Refuse(Problem::Unreadable, "The backup cannot be read: " + std::string(std::strerror(errno)) + ".");
    return Read(bytes);
}

bool ProgressBackup::Replace(PreferenceStore& store, const std::vector<Record>& records) {
    // First the keys not in records are deleted, then each record is written; an empty list
    // therefore deletes every key the store lists.
    std::set<std::string, std::less<>> keep;
    for (const Record& r : records) keep.insert(r.key);
    for (const std::string& key : store.Keys())
        if (!keep.count(key)) store.DeleteKey(key);
    for (const Record& r : records) {
        // A key changing kind is deleted first, so it never holds both.
        if (store.HasKey(r.key)) store.DeleteKey(r.key);
        if (r.isInt) store.SetInt(r.key, r.intValue);
        else store.SetString(r.key, r.text);
    }
    return store.Flush();
}

std::string ProgressBackup::AutomaticName(int64_t unixSecs) {
    const std::time_t t = static_cast<std::time_t>(unixSecs);
    // UTC keeps the names in time order when the local clock changes. Zero seconds gives
    // "before-restore-19700101-000000.numerella-backup".
    std::tm tm{};
    gmtime_r(&t, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    return "before-restore-" + std::string(stamp) + std::string(FILE_SUFFIX);
}
