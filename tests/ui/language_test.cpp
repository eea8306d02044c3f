#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/analytics.h"
#include "platform/preference_store.h"
#include "screen/puzzle_controller.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// What a short session left behind: the stored keys, the analytics lines without their times
// (the puzzle drawn and the clock differ from run to run), and the label the player read on the
// level button.
struct Session {
    std::vector<std::string> keys;
    std::vector<std::string> events;
    QString levelLabel;
};

// The player opens Random Sudoku, starts a Medium puzzle and solves it by taps and keys, with
// the system language `language`.
Session Play(const char* language) {
    qputenv("NUMERELLA_TEST_LANGUAGE", language);
    QTemporaryDir events;
    Analytics::SetDataDir(events.path().toStdString());
    Analytics::SetCollectionEnabled(true);
    ProcessState::ResetAll();
    GameManager::lastPlayDay = 20000;  // played before: no first-run greeting
    Session session;
    {
        AppHarness harness(QSize(390, 844));
        EXPECT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        EXPECT_TRUE(harness.Tap("ModePlain"));
        harness.Advance(1.0);
        session.levelLabel = harness.Text("Level3");
        EXPECT_TRUE(harness.Tap("Level3"));
        harness.Advance(1.0);
        auto* screen = harness.FindAs<PuzzleController>("PuzzleScreen");
        EXPECT_NE(screen, nullptr);
        if (screen && screen->CurrentPuzzle()) {
            const Puzzle puzzle = *screen->CurrentPuzzle();
            for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell) {
                if (puzzle.cellValues[cell] != 0) continue;
                EXPECT_TRUE(harness.Tap(QStringLiteral("Cell%1").arg(cell)));
                harness.PressKey(static_cast<Qt::Key>(Qt::Key_0 + puzzle.solution[cell]));
            }
            harness.Advance(5.0);
            EXPECT_TRUE(screen->CurrentPuzzle() && screen->CurrentPuzzle()->solved);
        }
        GameManager::SaveState();
        session.keys = PreferenceStore::Instance().Keys();
        std::sort(session.keys.begin(), session.keys.end());
    }
    std::ifstream in(QDir(events.path()).filePath(Analytics::FILE_NAME).toStdString());
    static const std::regex time("\"time\":[0-9]+,");
    for (std::string line; std::getline(in, line);) session.events.push_back(std::regex_replace(line, time, ""));
    Analytics::SetCollectionEnabled(false);
    Analytics::SetDataDir({});
    ProcessState::ResetAll();
    qunsetenv("NUMERELLA_TEST_LANGUAGE");
    return session;
}

// Only what is shown changes with the language: the same taps store under the same keys and log
// the same events with the same parameters (level and mode names stay English).
TEST(LanguageTest, TheSameTapsStoreAndLogTheSameInEveryLanguage) {
    const Session english = Play("en");
    ASSERT_FALSE(english.keys.empty());
    ASSERT_FALSE(english.events.empty());
    EXPECT_EQ(english.levelLabel, "Medium");
    for (const char* language : {"de", "fr", "es", "pt_BR"}) {
        SCOPED_TRACE(language);
        const Session other = Play(language);
        EXPECT_NE(other.levelLabel, english.levelLabel);
        EXPECT_EQ(other.keys, english.keys);
        EXPECT_EQ(other.events, english.events);
    }
}

}  // namespace
