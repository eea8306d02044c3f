/*
 * Prints a sheet through the Plain menu's button and inspects the PDF with command-line tools,
 * which must be installed: pdfinfo counts the pages, pdftoppm draws page one and zbarimg reads its
 * codes. The printer is steered by static settings that outlive the harness, so the test sets them
 * before opening the scene and puts them back at the end.
 */
#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "platform/preference_store.h"
#include "dialogs/game_manager_controller.h"
#include "menus/main_menu_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/sheet_printer.h"

#include "../platform/temp_folder.h"
#include "support/shell.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

// "Print" in the Plain menu: a sheet of one new puzzle of each level with their solutions, its
// path shown; every QR code on it reads back as a code.
TEST(SheetPrinter, PlainMenusPrintWritesOnePuzzleOfEachLevelAndSaysWhere) {
    ProcessState::ResetAll();
    PreferenceStore::Install(nullptr);
    GameManager::lastPlayDay = 1;
    // Declared outside the harness block, so the folder outlives the harness that prints into it.
    TempFolder folder;
    SheetPrinter::folderOverride = QString::fromStdString(folder.Path().string());
    SheetPrinter::openWithViewer = false;
    {
        AppHarness harness;
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        auto* main = harness.FindAs<MainMenuController>("Canvas");
        ASSERT_NE(main, nullptr);
        main->ShowMenu(1);
        harness.Frame();
        harness.Settle();
        ASSERT_TRUE(harness.Tap("PrintButton"));
        harness.Settle();
        ASSERT_NE(GameManagerController::msgBox, nullptr);
        const QString text = GameManagerController::msgBox->Message();
        ASSERT_TRUE(text.startsWith("Sheet written to\n")) << text.toStdString();
        // The prefix "Sheet written to" and its line break are 17 characters; the rest is the
        // path.
        const std::string pdf = text.mid(17).toStdString();
        EXPECT_NE(ShellOut("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
        ShellOut("pdftoppm -r 150 -png -f 1 -l 1 '" + pdf + "' '" + (folder.Path() / "page").string() + "'");
        std::istringstream read(ShellOut("zbarimg --quiet --raw '" + (folder.Path() / "page-1.png").string() + "'"));
        // A set drops repeats, so five entries mean five different codes, one for each level.
        std::set<std::string> links;
        for (std::string link; std::getline(read, link);) links.insert(link);
        EXPECT_EQ(links.size(), 5u);
        // With a start position of 0, rfind matches at the very beginning or not at all.
        for (const std::string& link : links) EXPECT_EQ(link.rfind("https://numerella.app/p/A", 0), 0u) << link;
    }
    SheetPrinter::folderOverride.clear();
    SheetPrinter::openWithViewer = true;
    PreferenceStore::Install(nullptr);
    ProcessState::ResetAll();
}

}  // namespace
