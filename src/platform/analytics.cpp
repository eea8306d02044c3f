/*
 * Appends events as JSON lines to a file in the data folder, moving a full file aside first.
 * LogEvent takes the time, renames the file if needed, builds the line with ToJson and writes it.
 * The folder, the switch and the warning flag are shared by the whole process without a lock, and
 * nothing is written until a folder is set and collection is enabled.
 */
#include "analytics.h"

#include "log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

std::filesystem::path dataDir;
bool enabled = false;
bool failureLogged = false;

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(ch) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(ch));
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace

void Analytics::SetDataDir(const std::filesystem::path& dir) {
    dataDir = dir;
    // A new folder gets its own warning if writing there fails.
    failureLogged = false;
}

void Analytics::SetCollectionEnabled(bool on) { enabled = on; }

bool Analytics::IsCollectionEnabled() { return enabled; }

std::string Analytics::ToJson(std::string_view name, const Parameters& parameters, int64_t timeMillis) {
    std::string out = "{\"time\":" + std::to_string(timeMillis) + ",\"event\":";
    AppendJsonString(out, name);
    out += ",\"params\":{";
    bool first = true;
    for (const auto& [key, value] : parameters) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, key);
        out += ':';
        if (const auto* s = std::get_if<std::string>(&value)) AppendJsonString(out, *s);
        else out += std::to_string(std::get<int64_t>(value));
    }
    out += "}}";
    return out;
}

void Analytics::LogEvent(std::string_view name, const Parameters& parameters) {
    if (!enabled || dataDir.empty()) return;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::filesystem::path file = dataDir / FILE_NAME;
    struct stat info {};
    // The size is tested before the append, so a file of 262143 bytes still takes one whole line
    // and may end past the limit. lstat does not follow a symbolic link, so a link is not renamed.
    if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= MAX_FILE_BYTES) {
        std::filesystem::path old = file;
        old += OLD_FILE_SUFFIX;
        ::rename(file.c_str(), old.c_str());
    }
    const std::string line = ToJson(name, parameters, now) + '\n';
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    bool written = false;
    if (fd >= 0) {
        // A file left readable by others by an earlier version is narrowed.
        if (::fstat(fd, &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) ::fchmod(fd, S_IRUSR | S_IWUSR);
        // The line and its newline go out in one call; a short count is treated as failure.
        written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        ::close(fd);
    }
    if (!written && !failureLogged) {
        failureLogged = true;
        Log::Warning("Analytics: cannot write to " + (dataDir / FILE_NAME).string());
    }
}
