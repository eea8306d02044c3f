#pragma once

#include <filesystem>
#include <string>

// Where the player's data lives: the folder given at start-up, else "numerella" in the XDG data
// folder ($XDG_DATA_HOME, or ~/.local/share). Earlier builds kept the data in
// "Numerella/Numerella" there; a player who has only that folder keeps playing from it.
class DataFolder {
public:
    static constexpr const char* FOLDER_NAME = "numerella";

    // The XDG data folder from the environment's values: XDG_DATA_HOME when it is an absolute
    // path, else HOME/.local/share; empty when neither is usable.
    static std::filesystem::path DataHome(const std::string& xdgDataHome, const std::string& home);
    // The folder the earlier builds used inside the data home.
    static std::filesystem::path LegacyFolder(const std::filesystem::path& dataHome);
    // The player's data folder: `given` (made absolute) when not empty, else the folder above.
    static std::filesystem::path Choose(const std::string& given, const std::filesystem::path& dataHome);
    // Choose with the process's environment.
    static std::filesystem::path FromEnvironment(const std::string& given);
};
