#include "platform/data_folder.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(DataFolder, DataHomeFollowsTheBaseDirectoryRules) {
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg"},
        {"", "/home/p", "/home/p/.local/share"},
        {"relative/xdg", "/home/p", "/home/p/.local/share"},  // relative values are ignored
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg) + " | " + c.home);
        EXPECT_EQ(DataFolder::DataHome(c.xdg, c.home), c.expected);
    }
}

TEST(DataFolder, TheGivenFolderWinsAndIsMadeAbsolute) {
    TempFolder home;
    fs::create_directories(DataFolder::LegacyFolder(home.Path()));
    EXPECT_EQ(DataFolder::Choose("/srv/player", home.Path()), "/srv/player");
    EXPECT_EQ(DataFolder::Choose("player", home.Path()), fs::current_path() / "player");
}

// A fresh player gets the new folder; a player of an earlier build, who has only the old folder,
// keeps it; once the new folder exists it is the one used.
TEST(DataFolder, KeepsTheEarlierBuildsFolderUntilTheNewOneExists) {
    TempFolder home;
    const fs::path current = home.Path() / "numerella";
    const fs::path legacy = DataFolder::LegacyFolder(home.Path());
    EXPECT_EQ(DataFolder::Choose("", home.Path()), current);

    fs::create_directories(legacy);
    std::ofstream(legacy / "prefs.sqlite") << "stored";
    EXPECT_EQ(DataFolder::Choose("", home.Path()), legacy);

    fs::create_directories(current);
    EXPECT_EQ(DataFolder::Choose("", home.Path()), current);
}

}  // namespace
