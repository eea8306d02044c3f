#include "data_commands.h"

#include "cli_options.h"
#include "model/game_manager.h"
#include "model/packer.h"
#include "model/stored_text.h"
#include "platform/memory_preference_store.h"
#include "platform/sqlite_preference_store.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Saved puzzles are stored under "s" + mode digit + slot.
bool IsPuzzleKey(const std::string& key) {
    return key.size() >= 3 && key[0] == 's' && key[1] >= '0' && key[1] <= '9';
}

// `text` with every control character, backslash and byte past ASCII written as \xNN, so that
// stored data never drives the terminal.
std::string Escaped(std::string_view text) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out;
    for (const unsigned char c : text) {
        if (c < 0x20 || c >= 0x7f || c == '\\') {
            out += "\\x";
            out += HEX[c >> 4];
            out += HEX[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The decoded text of a packed record, or the reason it cannot be decoded.
std::optional<std::string> Decode(const std::string& packed, std::string& problem) {
    try {
        auto text = GameManager::packer().Unpack(packed);
        if (!text) problem = "altered, or packed under another key";
        return text;
    } catch (const std::exception& e) {
        problem = e.what();
        return std::nullopt;
    }
}

}  // namespace

// inspect --data-dir DIR: the decoded game state line by line, every saved puzzle, other keys.
int DataCommands::Inspect(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options("inspect", args, {"--data-dir"}, err);
    const auto dir = options.Text("--data-dir");
    if (options.Ok() && !dir) options.Fail("--data-dir DIR is missing");
    if (!options.Ok()) return 2;
    const std::filesystem::path file = std::filesystem::path(*dir) / SqlitePreferenceStore::FILE_NAME;
    if (!std::filesystem::is_regular_file(file)) {
        err << "error: inspect: no game data in " << Escaped(*dir) << " (" << Escaped(file.string()) << " not found)\n";
        return 1;
    }

    // Read from a private copy: inspecting never changes the folder, whatever the file holds.
    std::string error;
    const std::optional<MemoryPreferenceStore> read = SqlitePreferenceStore::ReadOnly(*dir, error);
    if (!read) {
        err << "error: inspect: " << Escaped(file.string()) << ": " << Escaped(error) << '\n';
        return 1;
    }
    const MemoryPreferenceStore& store = *read;
    int status = 0;
    std::string problem;
    const std::vector<std::string> keys = store.Keys();

    out << "[game state: " << GameManager::STATE_KEY << "]\n";
    if (!store.HasKey(GameManager::STATE_KEY)) {
        out << "  (none stored)\n";
    } else if (auto text = Decode(store.GetString(GameManager::STATE_KEY), problem)) {
        const auto lines = StoredText::Split(*text, '\n');
        for (size_t i = 0; i < lines.size(); ++i)
            if (i + 1 < lines.size() || !lines[i].empty()) out << "  line " << i + 1 << ": " << Escaped(lines[i]) << '\n';
    } else {
        err << "error: " << GameManager::STATE_KEY << ": cannot be decoded: " << problem << '\n';
        status = 1;
    }

    out << "[saved puzzles]\n";
    for (const std::string& key : keys) {
        if (!IsPuzzleKey(key)) continue;
        if (auto text = Decode(store.GetString(key), problem)) {
            out << "  " << Escaped(key) << ": " << Escaped(*text) << '\n';
        } else {
            err << "error: " << Escaped(key) << ": cannot be decoded: " << Escaped(problem) << '\n';
            status = 1;
        }
    }

    out << "[other keys]\n";
    for (const std::string& key : keys) {
        if (key == GameManager::STATE_KEY || IsPuzzleKey(key)) continue;
        if (store.HasKey(key) && store.GetString(key, "\x01") == "\x01") {
            out << "  " << Escaped(key) << " = " << store.GetInt(key) << '\n';
        } else {
            out << "  " << Escaped(key) << " = \"" << Escaped(store.GetString(key)) << "\"\n";
        }
    }
    return status;
}
