/*
 * Drives a KeypadController on a ScreenStage and checks both its answers and the scene built from
 * it. Input goes in by direct KeySelected calls, by taps on named items and by hardware keys; what
 * the keypad passes on lands in the stage's recorder as text such as "KeyPressed(5)", in order.
 * Game state reaches the keypad two ways: through static members of GameManager and GameOptions,
 * and through a Puzzle handed to UpdateKeys, ShowStatus or ShowPuzzleId. The tests therefore set
 * the statics first, then make that call, then read the result.
 */
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/puzzle.h"
#include "screen/keypad_controller.h"
#include "color_match.h"
#include "screen_stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using GameMode = GameManager::GameMode;
using VisibleKeys = KeypadController::VisibleKeys;

namespace {

// An empty puzzle to fill in by hand.
Puzzle BlankPuzzle() { return Puzzle(SudokuInfo::Level::None); }

// A keypad of the right-handed portrait layout under the stage's recorder.
class KeypadTest : public ::testing::Test {
protected:
    // Assigned in the body, once the stage member exists. GoogleTest's ASSERT macros cannot be
    // used in a constructor, so the null check is left to a test body.
    KeypadTest() { keypad = stage.MakeAs<KeypadController>("KeypadRightPort"); }

    // Returned by reference, so that a test can clear the recorder's own list between two steps.
    std::vector<std::string>& Calls() { return stage.recorder->calls; }

    ScreenStage stage;
    KeypadController* keypad = nullptr;
};

TEST_F(KeypadTest, KeysSendTheirNumberAndTheNoteKeySwitchesNoteMode) {
    // A fatal check: the lines after it dereference the pointer.
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->KeyLabelSize(), 40);
    for (int key = 0; key <= 9; ++key) keypad->KeySelected(key);
    // ElementsAre compares count and order too, so a doubled, missing or stray call fails the
    // test.
    EXPECT_THAT(Calls(), ElementsAre("KeyPressed(0)", "KeyPressed(1)", "KeyPressed(2)", "KeyPressed(3)",
                                     "KeyPressed(4)", "KeyPressed(5)", "KeyPressed(6)", "KeyPressed(7)",
                                     "KeyPressed(8)", "KeyPressed(9)"));
    // None of the keys 0 to 9 may touch note mode; that is left to key 10.
    EXPECT_FALSE(keypad->noteMode);

    Calls().clear();
    // Tapping goes through the scene's item, unlike the direct calls above, so this also covers
    // the link from the template to KeySelected.
    ASSERT_TRUE(stage.harness.Tap("Key10"));
    EXPECT_TRUE(keypad->noteMode);
    EXPECT_TRUE(SameColor(keypad->KeyColor(10), {0.4, 1, 0.4}));
    // The label size follows note mode: 24 while it is on, back to 40 once the second tap turns it
    // off.
    EXPECT_EQ(keypad->KeyLabelSize(), 24);
    ASSERT_TRUE(stage.harness.Tap("Key10"));
    EXPECT_FALSE(keypad->noteMode);
    EXPECT_TRUE(SameColor(keypad->KeyColor(10), {1, 1, 1}));
    EXPECT_EQ(keypad->KeyLabelSize(), 40);
    ASSERT_TRUE(stage.harness.Tap("Key7"));
    // The note key does two things at once: it switches the keypad's own mode and is still passed
    // on, once for each tap.
    EXPECT_THAT(Calls(), ElementsAre("KeyPressed(10)", "KeyPressed(10)", "KeyPressed(7)"));
}

// With editMode set, key 10 is still reported, but the keypad's own mode and label size stay as
// they were.
TEST_F(KeypadTest, TheNoteKeyIsOnlyPassedOnInEditMode) {
    GameManager::editMode = true;
    keypad->KeySelected(10);
    EXPECT_FALSE(keypad->noteMode);
    EXPECT_EQ(keypad->KeyLabelSize(), 40);
    EXPECT_THAT(Calls(), ElementsAre("KeyPressed(10)"));
}

TEST_F(KeypadTest, WhilePausedOnlyThePauseButtonWorks) {
    QQuickItem* pause = stage.harness.Find("PauseButton");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->isVisible());
    EXPECT_EQ(keypad->PauseImage(), QUrl("qrc:/assets/puzzle/pause.svg"));

    ASSERT_TRUE(stage.harness.Tap("PauseButton"));
    EXPECT_TRUE(GameManager::manualPause);
    EXPECT_EQ(keypad->PauseImage(), QUrl("qrc:/assets/puzzle/resume.svg"));
    // Runs up to 10, so the note key is tried as well. Neither these calls nor the hardware key
    // below may reach the recorder; the list at the end of the test proves it by holding the two
    // pause changes alone.
    for (int key = 0; key <= 10; ++key) keypad->KeySelected(key);
    stage.harness.PressKey(Qt::Key_3);
    EXPECT_FALSE(keypad->noteMode);

    ASSERT_TRUE(stage.harness.Tap("PauseButton"));
    EXPECT_FALSE(GameManager::manualPause);
    EXPECT_EQ(keypad->PauseImage(), QUrl("qrc:/assets/puzzle/pause.svg"));
    EXPECT_THAT(Calls(), ElementsAre("PauseChanged()", "PauseChanged()"));
}

TEST_F(KeypadTest, ThereIsNoPauseButtonWhenEditingOrOnlySolving) {
    // Each flag alone, then both together: either one is enough to remove the button.
    for (auto [edit, solve] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        GameManager::editMode = edit;
        GameManager::solveOnly = solve;
        // A new keypad is made in each pass after the flags are set, so it starts out under them;
        // it is destroyed before the next pass.
        auto* other = stage.MakeAs<KeypadController>("KeypadLeftLand");
        ASSERT_NE(other, nullptr);
        EXPECT_FALSE(other->PauseVisible());
        View::Destroy(other);
    }
}

// Hardware keys: digits of the top row and the numeric keypad; Delete, Backspace and Space erase;
// N is the note key.
TEST_F(KeypadTest, HardwareKeysActLikeTheKeypad) {
    stage.harness.PressKey(Qt::Key_5);
    stage.harness.PressKey(Qt::Key_0);
    stage.harness.PressKey(Qt::Key_8, Qt::KeypadModifier);
    stage.harness.PressKey(Qt::Key_Delete);
    stage.harness.PressKey(Qt::Key_Backspace);
    stage.harness.PressKey(Qt::Key_Space);
    stage.harness.PressKey(Qt::Key_N);
    // Return stands for a key with no meaning here: eight presses go in, but seven calls are
    // expected.
    stage.harness.PressKey(Qt::Key_Return);
    EXPECT_THAT(Calls(), ElementsAre("KeyPressed(5)", "KeyPressed(0)", "KeyPressed(8)", "KeyPressed(0)",
                                     "KeyPressed(0)", "KeyPressed(0)", "KeyPressed(10)"));
    // The N key switches the mode as well as being reported, just as a tap on Key10 does.
    EXPECT_TRUE(keypad->noteMode);
}

TEST_F(KeypadTest, ShowKeysChoosesWhichKeysAreThere) {
    struct Case {
        VisibleKeys vis;
        bool digits;
        bool note;
    };
    // All comes last, after None, so the pass also shows that hidden keys come back.
    for (const Case& c : {Case{VisibleKeys::WithoutNote, true, false}, Case{VisibleKeys::None, false, false},
                          Case{VisibleKeys::All, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.vis));
        keypad->ShowKeys(c.vis);
        stage.harness.Settle();
        for (int key = 0; key <= 9; ++key) {
            EXPECT_EQ(keypad->KeyVisible(key), c.digits);
            // KeyVisible is the controller's answer, isVisible the item's state in the scene;
            // checking both catches a template that does not follow the controller.
            EXPECT_EQ(stage.harness.Find("Key" + QString::number(key))->isVisible(), c.digits);
        }
        EXPECT_EQ(keypad->KeyVisible(10), c.note);
        EXPECT_EQ(stage.harness.Find("Key10")->isVisible(), c.note);
    }
}

TEST_F(KeypadTest, DoneDigitsHideOutsideNoteMode) {
    GameOptions::hideDoneDigits = true;
    Puzzle puzzle = BlankPuzzle();
    // Places nine 4s, one in each row, column and box. The column is (row * 3 + row / 3) % 9,
    // giving 0, 3, 6, 1, 4, 7, 2, 5, 8; row 3, for example, gives (9 + 1) % 9 = 1, so index 28.
    for (int row = 0; row < 9; ++row) puzzle.cellValues[row * 9 + (row * 3 + row / 3) % 9] = 4;
    // Row 0 has its 4 in column 0, so index 1 is free. A single 6 leaves that digit unfinished,
    // and its key must stay.
    puzzle.cellValues[1] = 6;
    keypad->UpdateKeys(&puzzle, -1);
    EXPECT_FALSE(keypad->KeyVisible(4));
    EXPECT_TRUE(keypad->KeyVisible(6));

    // The key only changes the mode here; UpdateKeys is called again after each switch, before
    // visibility is checked.
    keypad->KeySelected(10);
    keypad->UpdateKeys(&puzzle, -1);
    EXPECT_TRUE(keypad->KeyVisible(4));
    keypad->KeySelected(10);
    keypad->UpdateKeys(&puzzle, -1);
    EXPECT_FALSE(keypad->KeyVisible(4));

    GameOptions::hideDoneDigits = false;
    keypad->UpdateKeys(&puzzle, -1);
    EXPECT_TRUE(keypad->KeyVisible(4));

    // Without keys, nothing changes; without a puzzle, nothing happens.
    GameOptions::hideDoneDigits = true;
    // Digit 1 is not done, so hideDoneDigits would not hide its key; it must stay hidden because
    // ShowKeys(None) outranks UpdateKeys.
    keypad->ShowKeys(VisibleKeys::None);
    keypad->UpdateKeys(&puzzle, -1);
    EXPECT_FALSE(keypad->KeyVisible(1));
    keypad->ShowKeys(VisibleKeys::All);
    // ShowKeys(All) has brought key 4 back. The null puzzle must leave it so, although the option
    // to hide done digits is on.
    keypad->UpdateKeys(nullptr, 3);
    EXPECT_TRUE(keypad->KeyVisible(4));
}

// Key colours: the filled-cell colour of the style; in note mode the selected cell's notes stand
// out against the empty-cell colour.
TEST_F(KeypadTest, KeyColoursFollowTheStyleAndTheSelectedCellsNotes) {
    Puzzle puzzle = BlankPuzzle();
    const int cell = 40;
    // Bit n - 1 stands for note n, so the mask is 2 + 64 = 66.
    puzzle.noteMasks[cell] = (1 << 1) | (1 << 6);  // notes 2 and 7
    struct Case {
        int style;
        bool noteMode;
        int selected;
        Rgb noted;   // keys 2 and 7
        Rgb others;  // the rest, shown by key 5
        Rgb label;
    };
    // In style 1 filled and empty cells are both white, so noted keys need a colour of their own.
    // In style 4 they take the filled-cell pink. With no cell selected (-1) no key is noted, and
    // all show the empty-cell colour.
    const Case cases[] = {
        {1, true, cell, {0.4, 0.4, 1}, {1, 1, 1}, {0, 0, 0}},
        {4, true, cell, {1, 0.7, 1}, {1, 1, 1}, {0, 0, 0}},
        {1, false, cell, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
        {4, false, cell, {1, 0.7, 1}, {1, 0.7, 1}, {0, 0, 0}},
        {4, true, -1, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
        {11, true, cell, {0.3, 0.3, 0.3}, {0.1, 0.1, 0.1}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << (c.noteMode ? " notes" : "") << " cell " << c.selected);
        GameOptions::cellsNum = c.style;
        // Key 10 toggles, so it is pressed only when the mode differs from the one the case wants.
        if (keypad->noteMode != c.noteMode) keypad->KeySelected(10);
        keypad->UpdateKeys(&puzzle, c.selected);
        EXPECT_TRUE(SameColor(keypad->KeyColor(2), c.noted));
        EXPECT_TRUE(SameColor(keypad->KeyColor(7), c.noted));
        EXPECT_TRUE(SameColor(keypad->KeyColor(5), c.others));
        EXPECT_TRUE(SameColor(keypad->KeyLabelColor(), c.label));
    }
    // Digit-coloured styles colour each key with its digit's colour.
    GameOptions::cellsNum = 2;
    // The last case left note mode on; this press turns it off, so the keys show the filled-cell
    // colours.
    keypad->KeySelected(10);
    keypad->UpdateKeys(&puzzle, cell);
    EXPECT_TRUE(SameColor(keypad->KeyColor(5), {0.9, 0.6, 0.9}));
    EXPECT_TRUE(SameColor(keypad->KeyColor(1), {1, 0.8, 0.4}));
    // The template shows them.
    stage.harness.Settle();
    EXPECT_TRUE(SameColor(stage.harness.Find("Key5")->property("face").value<QColor>(), {0.9, 0.6, 0.9}));
}

// Adds one puzzle shared by all cases of a test, so each case must set every field its expected
// text depends on.
class KeypadTextTest : public KeypadTest {
protected:
    KeypadTextTest() : puzzle(BlankPuzzle()) {}
    Puzzle puzzle;
};

TEST_F(KeypadTextTest, StatusLineSaysWhereThePuzzleStands) {
    struct Case {
        bool edit;
        bool solveOnly;
        int32_t solutions;
        int32_t clues;
        SudokuInfo::Level level;
        bool solved;
        bool timer;
        int32_t secs;
        const char* status;
    };
    using L = SudokuInfo::Level;
    // While editing, the solution count decides first: 0 and 2 give their own messages, and 1
    // gives the level unless all 81 cells are clues. With solveOnly the level shows even for a
    // solved puzzle with the timer on. Otherwise the timer adds the time: 245 s is 4:05, and 3725
    // s is 3600 + 2 * 60 + 5, so 1:02:05.
    const Case cases[] = {
        {true, false, 2, 20, L::Easy, false, true, 10, "Add More Clues"},
        {true, true, 0, 20, L::Easy, false, true, 10, "No Valid Solution!"},
        {true, false, 1, 81, L::Simple, false, true, 10, "Already Completed!"},
        {true, false, 1, 30, L::Hard, false, true, 10, "Hard Puzzle"},
        {false, true, 1, 30, L::Master, true, true, 10, "Master Puzzle"},
        {false, false, 1, 30, L::Medium, false, true, 245, "Medium  4:05"},
        {false, false, 1, 30, L::Simple, false, false, 245, "Gentle Puzzle"},
        {false, false, 1, 30, L::Medium, true, true, 3725, "Solved  1:02:05"},
        {false, false, 1, 30, L::Medium, true, false, 3725, "Solved Puzzle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        GameManager::editMode = c.edit;
        GameManager::solveOnly = c.solveOnly;
        GameOptions::showTimer = c.timer;
        puzzle.clueInfo.numSolutions = c.solutions;
        puzzle.clueInfo.numClues = c.clues;
        puzzle.clueInfo.level = c.level;
        puzzle.solved = c.solved;
        puzzle.secs = c.secs;
        keypad->ShowStatus(&puzzle);
        EXPECT_EQ(keypad->Status(), QString::fromUtf8(c.status));
        EXPECT_EQ(stage.harness.Text("Status"), QString::fromUtf8(c.status));
    }
    // A null puzzle leaves the line alone, so the text of the last case above is still there.
    keypad->ShowStatus(nullptr);
    EXPECT_EQ(keypad->Status(), "Solved Puzzle");
}

TEST_F(KeypadTextTest, IdentityNamesThePuzzle) {
    struct Case {
        GameMode mode;
        bool yesterday;
        int32_t slot;
        int32_t tower;
        int32_t level;
        bool edit;
        int32_t seed;
        const char* id;
        int32_t lastId;  // remembered puzzle number afterwards (-1: none)
    };
    // The seed is remembered exactly in the cases whose text shows it after "#". A custom puzzle
    // with slot 3 is named by that slot, but not while it is being edited; with slot -1 the seed
    // names it, and with seed -1 as well no number is left to show.
    const Case cases[] = {
        {GameMode::Sagas, false, 10105, 2, 2, false, 123, "Ocean\nPuzzle 67", -1},
        {GameMode::Daily, false, 7, 0, 0, false, 123, "Daily\nPuzzle 2", -1},
        {GameMode::Daily, true, 7, 0, 0, false, 555, "Puzzle\n#555", 555},
        {GameMode::Plain, false, 1, 0, 0, false, 987654321, "Puzzle\n#987654321", 987654321},
        {GameMode::Custom, false, -1, 0, 0, false, 42, "Puzzle\n#42", 42},
        {GameMode::Custom, false, 3, 0, 0, true, -1, "Custom\nPuzzle", -1},
        {GameMode::Solver, false, -1, 0, 0, false, -1, "Custom\nPuzzle", -1},
        {GameMode::Custom, false, 3, 0, 0, false, 77, "Custom\nPuzzle 3", -1},
        {GameMode::Solver, false, 2, 0, 0, false, 77, "Custom\nPuzzle 2", -1},
        // A tower number that is not one (damaged state) still names the puzzle.
        {GameMode::Sagas, false, 10101, 0, 1, false, 5, "Pyramid\nPuzzle 35", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Clears the number kept by the previous case; otherwise 555 could still be there when a
        // case expects -1.
        GameManager::SaveLastPuzzleId(-1);
        GameManager::mode = c.mode;
        GameManager::yesterday = c.yesterday;
        GameManager::puzzleSlot = c.slot;
        GameManager::sagaTower = c.tower;
        GameManager::sagaLevel = c.level;
        GameManager::editMode = c.edit;
        puzzle.seed = c.seed;
        keypad->ShowPuzzleId(&puzzle);
        EXPECT_EQ(keypad->PuzzleId(), QString::fromUtf8(c.id));
        EXPECT_EQ(stage.harness.Text("PuzzleId"), QString::fromUtf8(c.id));
        EXPECT_EQ(GameManager::GetLastPuzzleId(), c.lastId);
    }
}

}  // namespace
