/*
 * Works out the path of the player's data folder without creating anything. FromEnvironment reads
 * the variables, treating an unset one as empty, DataHome turns them into a base folder, and
 * Choose picks the folder inside it unless a path was given.
 */
#include "data_folder.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

fs::path DataFolder::DataHome(const std::string& xdgDataHome, const std::string& home) {
    // XDG_DATA_HOME counts only when it is an absolute path; a relative one is ignored.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome);
    if (!home.empty()) return fs::path(home) / ".local" / "share";
    return {};
}

fs::path DataFolder::LegacyFolder(const fs::path& dataHome) { return dataHome / "Numerella" / "Numerella"; }

fs::path DataFolder::Choose(const std::string& given, const fs::path& dataHome) {
    std::error_code ec;
    if (!given.empty()) {
        const fs::path absolute = fs::absolute(given, ec);
        return ec ? fs::path(given) : absolute;
    }
    const fs::path current = dataHome / FOLDER_NAME;
    const fs::path legacy = LegacyFolder(dataHome);
    // The legacy folder is used only while the current one does not exist; as soon as that
    // appears, even empty, it wins.
    if (!fs::exists(current, ec) && fs::is_directory(legacy, ec)) return legacy;
    return current;
}

fs::path DataFolder::FromEnvironment(const std::string& given) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return Choose(given, DataHome(xdg ? xdg : "", home ? home : ""));
}
