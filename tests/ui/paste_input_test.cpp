/*
 * Drives the paste dialog from the main menu to the puzzle screen, with text from the clipboard or
 * typed key by key. `OpenPaste` enters through the Custom or Solver menu, `Type` replaces the
 * field's content, and after a confirm `PuzzleScreen` returns the puzzle's controller, or null if
 * the main menu is still active. Grids and codes open in the editor, a reference number opens for
 * play, and refused text leaves a message in the dialog. Mode, edit flag and preferences are
 * process-wide, so the fixture resets them before and after each test.
 */
#include "harness/app_harness.h"
#include "harness/looks_checks.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "model/puzzle_code.h"
#include "platform/preference_store.h"
#include "platform/scene.h"
#include "screen/puzzle_controller.h"
#include "menus/main_menu_controller.h"
#include "dialogs/paste_input_controller.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// 81 cells, nine to a row, with '.' for an empty one. It has a single solution, which the first
// test checks through `numSolutions`.
const std::string kSeed0 =
    "4..512..9.816.452..92.7.61.92..4..51.159.874.84..2..63.38.5.29..643.917.1..267..8";

// The main menu in each window shape, with the Custom or Solver menu shown and its paste
// dialog opened by its button.
class PasteInputTest : public ::testing::TestWithParam<QSize> {
protected:
    PasteInputTest() : harness(GetParam()) {
        ProcessState::ResetAll();
        PreferenceStore::Install(nullptr);
        // Set after ResetAll, so that the reset can't undo it.
        GameManager::lastPlayDay = 1;  // not a first run: no welcome message
    }
    // This body runs before the members are destroyed, so the reset happens while `harness` still
    // exists.
    ~PasteInputTest() override {
        PreferenceStore::Install(nullptr);
        ProcessState::ResetAll();
    }

    // Shows menu `menuNum` (2 Custom, 5 Solver) and taps its "Paste a Puzzle".
    PasteInputController* OpenPaste(int menuNum) {
        EXPECT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        auto* main = harness.FindAs<MainMenuController>("Canvas");
        // Null here or from the last lookup means the dialog didn't open, so callers assert on the
        // result before they go on.
        if (!main) return nullptr;
        main->ShowMenu(menuNum);
        harness.Frame();
        harness.Settle();
        EXPECT_TRUE(harness.Tap("PasteButton"));
        harness.Settle();
        return harness.FindAs<PasteInputController>("PasteInput");
    }
    // Types `text` into the field as the player does: a tap on it, then the keys.
    void Type(const QString& text) {
        ASSERT_TRUE(harness.Tap("PasteField"));
        // Select all and delete first, so a second text replaces the first and isn't added to it.
        // The tap before gives the field the keyboard focus.
        QTest::keyClick(harness.Window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(harness.Window(), Qt::Key_Backspace);
        // toLatin1 gives 0 for a character outside Latin-1, so `text` has to stay within that set.
        for (const QChar ch : text) QTest::keyClick(harness.Window(), ch.toLatin1());
        harness.Frame();
    }
    // The puzzle screen after the dialog opened a puzzle, or nullptr.
    PuzzleController* PuzzleScreen() {
        harness.Frame();
        harness.Frame();
        // After a refused confirm the main menu is still the active scene, and the caller gets
        // null.
        if (harness.ActiveScene()->SceneName() != "Puzzle") return nullptr;
        return harness.FindAs<PuzzleController>("PuzzleScreen");
    }

    AppHarness harness;
};

TEST_P(PasteInputTest, PastedTextThatIsNoPuzzleIsRefusedWithTheReasonThenATypedCodeOpensInTheEditor) {
    QPointer<PasteInputController> dialog = OpenPaste(2);
    ASSERT_TRUE(dialog);
    // Without its first character the grid has 80 cells, the number the refusal must name.
    QGuiApplication::clipboard()->setText(QString::fromStdString(kSeed0.substr(1)));
    ASSERT_TRUE(harness.Tap("PasteFromClipboard"));
    EXPECT_EQ(harness.Find("PasteField")->property("text").toString().toStdString(), kSeed0.substr(1));
    ASSERT_TRUE(harness.Tap("ConfirmButton"));
    EXPECT_TRUE(harness.Text("PasteProblem").startsWith("Wrong length: 80 cells")) << harness.Text("PasteProblem").toStdString();
    EXPECT_TRUE(harness.Find("PasteProblem")->isVisible());
    // Checked while the message is showing, since it takes room that the controls must still fit
    // around.
    ExpectControlsFit(harness, GetParam());
    SaveLooks(harness, "paste-error", GetParam());

    // Typing clears the message; a typed code opens the puzzle in the editor, to play or solve.
    const std::string code = PuzzleCode::Encode(SudokuUtils::Unpack(kSeed0));
    Type(QString::fromStdString(code));
    EXPECT_FALSE(harness.Find("PasteProblem")->isVisible());
    EXPECT_EQ(dialog->Text().toStdString(), code);
    ASSERT_TRUE(harness.Tap("ConfirmButton"));
    PuzzleController* screen = PuzzleScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(GameManager::editMode);
    EXPECT_EQ(GameManager::mode, GameManager::GameMode::Custom);
    ASSERT_NE(screen->CurrentPuzzle(), nullptr);
    // Full circle: the grid was packed into a code, typed, and read back from the opened puzzle,
    // so every one of the 81 cells must match.
    EXPECT_EQ(SudokuUtils::Pack(screen->CurrentPuzzle()->cellValues), kSeed0);
    EXPECT_EQ(screen->CurrentPuzzle()->clueInfo.numSolutions, 1);
}

TEST_P(PasteInputTest, APuzzleWithSeveralSolutionsIsRefusedOnceThenOpensInTheEditor) {
    std::string many = kSeed0;
    // Takes out all five clues of the first row (cells 0, 3, 4, 5 and 8) and four of the second,
    // which leaves it only 5 and 2. That is loose enough for more than one solution.
    for (int cell : {0, 3, 4, 5, 8, 10, 11, 12, 14}) many[static_cast<size_t>(cell)] = '.';
    ASSERT_TRUE(OpenPaste(5));
    Type(QString::fromStdString(many));
    ASSERT_TRUE(harness.Tap("ConfirmButton"));
    EXPECT_TRUE(harness.Text("PasteProblem").contains("more than one solution"));
    EXPECT_EQ(harness.Text("ConfirmButton").toStdString(), "Edit");
    // The first confirm only warned and renamed the button to "Edit"; the same button with the
    // text unchanged now opens the puzzle.
    ASSERT_TRUE(harness.Tap("ConfirmButton"));
    PuzzleController* screen = PuzzleScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(GameManager::editMode);
    // The mode follows the menu the dialog was opened from: 5 gives Solver, where the first test
    // came through 2 and got Custom.
    EXPECT_EQ(GameManager::mode, GameManager::GameMode::Solver);
    EXPECT_EQ(SudokuUtils::Pack(screen->CurrentPuzzle()->cellValues), many);
}

TEST_P(PasteInputTest, AReferenceNumberPlaysThatPuzzleAndCancelChangesNothing) {
    ASSERT_TRUE(OpenPaste(2));
    ASSERT_TRUE(harness.Tap("CancelButton"));
    harness.Settle();
    EXPECT_EQ(harness.Find("PasteInput"), nullptr);
    EXPECT_EQ(harness.ActiveScene()->SceneName().toStdString(), "MainMenu");

    // Cancelling left the menu in place, so its button opens the dialog again without a new scene.
    ASSERT_TRUE(harness.Tap("PasteButton"));
    harness.Settle();
    // The space is dropped, so this is puzzle 123457. Seven characters can't be taken for a grid
    // of 81 cells.
    Type(QStringLiteral("123 457"));
    ASSERT_TRUE(harness.Tap("ConfirmButton"));
    PuzzleController* screen = PuzzleScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(GameManager::editMode);
    EXPECT_EQ(screen->CurrentPuzzle()->seed, 123457);
}

INSTANTIATE_TEST_SUITE_P(Windows, PasteInputTest,
                         ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             // Gives names such as "390x844". gtest needs them unique and made of
                             // letters, digits and underscores, so the same size can't be listed
                             // twice.
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
