// Playing on the puzzle screen: a whole game to the congratulation, selection, key entry with
// notes, and the highlights with their options.
#include "puzzle_fixture.h"

#include "engine/sudoku_utils.h"
#include "model/game_options.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "screen/cell_controller.h"
#include "screen/keypad_controller.h"
#include "platform/scene.h"
#include "dialogs/message_box_controller.h"

#include <gmock/gmock.h>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using GameMode = GameManager::GameMode;
using Highlight = CellController::Highlight;
using Tool = ToolbarController::Tool;

// A Medium puzzle (seed 12347) for tests that need a known grid.
Puzzle KnownPuzzle() { return Puzzle(int32_t{12347}); }

// In Qt Quick isVisible() is also false while a parent is hidden, so this counts cells hidden
// through their parent as well as those hidden one by one.
int CountHidden(PuzzleController* screen) {
    int hidden = 0;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) hidden += screen->CellView(i)->isVisible() ? 0 : 1;
    return hidden;
}

// ---- A whole game -----------------------------------------------------------------------------

class WholeGame : public PuzzleScreenTest, public ::testing::WithParamInterface<bool> {};

// Plays one game through a single chain of states, where each block relies on what the one before
// it left: an undone entry, a note, the full solution, the two message boxes and the new puzzle in
// the same slot.
TEST_P(WholeGame, FromNewPuzzleToTheCongratulationAndTheNextPuzzle) {
    const bool winAnim = GetParam();
    ASSERT_NE(Start(GameMode::Plain, 3), nullptr);
    GameOptions::winAnim = winAnim;
    ASSERT_EQ(Current().clueInfo.level, SudokuInfo::Level::Medium);
    // Seeds of Medium puzzles leave remainder 2 when divided by 5, as the one in KnownPuzzle()
    // does: 12347 = 5 * 2469 + 2.
    EXPECT_EQ(Current().seed % 5, 2);
    ASSERT_TRUE(Stored().has_value()) << "a new puzzle is stored at once";
    EXPECT_EQ(Stored()->seed, Current().seed);

    // The list is taken once, before any entry, because EmptyCells() shrinks as digits go in. The
    // loop below needs the original list to reach the undone and the noted cell too.
    std::vector<int> empty = EmptyCells();
    ASSERT_GE(empty.size(), 3u);

    // A wrong entry, taken back with Undo.
    const int first = empty[0];
    ASSERT_TRUE(TapCell(first));
    EXPECT_EQ(screen->Selected(), first);
    const int wrong = WrongDigit(first);
    PressDigit(wrong);
    // A wrong digit is accepted and kept. It also counts as the start of the game, so the start
    // statistics are checked right after it.
    EXPECT_EQ(Current().cellValues[first], wrong);
    EXPECT_TRUE(Current().started);
    EXPECT_EQ(Statistics::GetStats(Current()).numStarts, 1);
    EXPECT_TRUE(GameManager::showAdvert);
    EXPECT_TRUE(screen->CanUndo());
    TapTool(Tool::Undo);
    EXPECT_EQ(Current().cellValues[first], 0);
    EXPECT_EQ(screen->Selected(), first);

    // A note on another cell, then back to digits.
    const int noted = empty[1];
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(noted));
    PressDigit(4);
    // Bit d - 1 of the mask stands for the note d, so a note of 4 is 1 << 3 = 8. The puzzle and
    // the cell's view must agree on it.
    EXPECT_EQ(Current().noteMasks[noted], 1 << 3);
    EXPECT_EQ(screen->CellView(noted)->NoteMask(), 1 << 3);
    // Without leaving note mode the digits of the solution would be entered as notes and the cells
    // would stay empty.
    ToggleNoteMode();

    // The solution, cell by cell; the last entry solves the puzzle.
    for (const int cell : empty) {
        // Checked before each entry, so the test fails if the puzzle counts as solved while cells
        // are still open.
        ASSERT_FALSE(Current().solved);
        // Every cell needs its own tap, because entering a digit clears the selection.
        ASSERT_TRUE(TapCell(cell)) << cell;
        PressDigit(Current().solution[cell]);
        ASSERT_EQ(Current().cellValues[cell], Current().solution[cell]) << cell;
    }
    ASSERT_TRUE(Current().solved);
    ASSERT_TRUE(Stored().has_value());
    EXPECT_TRUE(Stored()->solved) << "a win is stored at once";
    EXPECT_EQ(Statistics::GetStats(Current()).numSolves, 1);
    EXPECT_FALSE(screen->CanUndo());

    // The timer stands still and keys do nothing on the solved grid.
    const int secs = Current().secs;
    const int someCell = empty[2];
    ASSERT_TRUE(TapCell(someCell));
    PressDigit(0);
    EXPECT_EQ(Current().cellValues[someCell], Current().solution[someCell]);

    // The congratulation comes after one frame, the animation (54 steps of 0.05 s) and 0.7 s.
    const double before = winAnim ? 3.3 : 0.6;
    // With the animation the box is due after 54 * 0.05 + 0.7 = 3.4 s, without it after 0.7 s. The
    // test looks just before that, at 3.3 or 0.6 s, and again 0.2 s later. The animated run stops
    // at 1.5 s on the way to catch the cells while they are hidden.
    harness.Advance(winAnim ? 1.5 : 0.0);
    if (winAnim) {
        EXPECT_GT(CountHidden(screen), 0) << "cells are hidden during the animation";
    }
    harness.Advance(before - (winAnim ? 1.5 : 0.0));
    EXPECT_EQ(Message(), nullptr);
    harness.Advance(0.2);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(MessageText(), "Congratulations.\n\nPuzzle successfully solved.");
    EXPECT_EQ(CountHidden(screen), 0);
    EXPECT_EQ(Current().secs, secs);

    // OK: the question about another puzzle comes a second later.
    Answer(Message()->NumButtons() == 1 ? 2 : 1);
    // The answer closes the first box at once. The next one must not replace it in the same frame,
    // only after the delay, which 1.05 s just covers.
    EXPECT_EQ(Message(), nullptr);
    harness.Advance(1.05);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(MessageText(), "Do you wish to do\nanother medium puzzle?");
    // Copied out because Current() refers to the new puzzle once "Yes" is pressed.
    const int32_t solvedSeed = Current().seed;
    Answer(1);  // Yes
    EXPECT_NE(Current().seed, solvedSeed);
    EXPECT_FALSE(Current().solved);
    EXPECT_EQ(Current().clueInfo.level, SudokuInfo::Level::Medium);
    EXPECT_EQ(Stored()->seed, Current().seed);
    harness.Advance(2.0);
    // The new puzzle starts from zero, so two simulated seconds must read as exactly 2, with
    // nothing carried over from the solved one.
    EXPECT_EQ(Current().secs, 2) << "the new puzzle's timer runs";
}

INSTANTIATE_TEST_SUITE_P(WinAnimation, WholeGame, ::testing::Bool(),
                         [](const auto& paramInfo) { return paramInfo.param ? "Animated" : "NotAnimated"; });

// ---- What a win records, by mode --------------------------------------------------------------

constexpr int32_t DAY = 20000;

// The first item with this type and goal decides. A pair that is not in the list also gives false,
// so a mistyped goal looks like an achievement that was not reached.
bool AchievementDone(Achievements::AchType type, int goal) {
    for (const Achievements::Item& item : Achievements::allItems) {
        if (item.type == type && item.goal == goal) return item.state == Achievements::AchState::Done;
    }
    return false;
}

// One way of winning and what must follow from it. `kind` is the word in the question about
// another puzzle, `advert` the expected GameManager::showAdvert after the win, and `dailyReward`
// tells whether the reward wheel comes between the congratulation and that question.
struct WinCase {
    const char* name;
    GameMode mode;
    int slot;
    // Sets the mode's fields and what was recorded before.
    std::function<void(Puzzle&)> before;
    const char* kind;
    bool advert, dailyReward;
    std::function<void(const Puzzle&)> check;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class WinByMode : public PuzzleScreenTest, public ::testing::WithParamInterface<WinCase> {};

// Stores a puzzle that lacks a single digit, resumes it in the case's mode and enters that digit,
// so each mode's win is reached with one key press. The records are checked at once, the dialogs
// after it by advancing the time.
TEST_P(WinByMode, RecordsTheWinAndOffersAnotherPuzzleOfItsKind) {
    const WinCase& c = GetParam();
    Puzzle almost = KnownPuzzle();
    almost.dayNum = DAY;
    // `last` becomes the first empty cell in index order and stays empty, while every later empty
    // cell gets its solution digit.
    int last = -1;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (almost.cellValues[i] != 0) continue;
        if (last < 0) last = i;
        else almost.cellValues[i] = almost.solution[i];
    }
    // Resume() sets the mode as well, but `before` runs ahead of it and should already find the
    // case's mode in place.
    GameManager::mode = c.mode;
    c.before(almost);
    ASSERT_NE(Resume(almost, c.mode, c.slot), nullptr);
    // Without the animation the congratulation is due after 0.7 s, so the single second advanced
    // below is enough in every case.
    GameOptions::winAnim = false;
    ASSERT_TRUE(TapCell(last));
    PressDigit(almost.solution[last]);
    ASSERT_TRUE(Current().solved);
    EXPECT_EQ(GameManager::showAdvert, c.advert);
    c.check(Current());
    EXPECT_EQ(screen->GiveDailyReward(), c.dailyReward);

    harness.Advance(1.0);
    Answer(2);  // OK
    if (c.dailyReward) {
        // The question waits for the reward wheel: spun once, its prize told, it closes.
        harness.Advance(1.05);
        // More than the usual second has passed since OK, so a question that ignored the wheel
        // would be on screen by now.
        EXPECT_EQ(Message(), nullptr);
        ASSERT_TRUE(harness.Tap("SpinButton"));
        harness.Advance(10.0);
        ASSERT_NE(Message(), nullptr);
        Answer(Message()->NumButtons() > 1 ? 3 : 2);  // "No" to a second spin, or "OK"
    }
    // The delay counts from the box closed last: the congratulation, or the prize message when the
    // wheel was shown.
    harness.Advance(1.05);
    EXPECT_EQ(MessageText(), QString("Do you wish to do\nanother ") + c.kind + " puzzle?");
    Answer(1);  // Yes: a new puzzle in the Plain mode, else back to the menus
    EXPECT_EQ(harness.ActiveScene()->SceneName(), c.mode == GameMode::Plain ? "Puzzle" : "MainMenu");
}

const WinCase WIN_CASES[] = {
    {"Plain", GameMode::Plain, 1, [](Puzzle&) {}, "medium", true, false,
     [](const Puzzle& p) { EXPECT_EQ(Statistics::GetStats(p).numSolves, 1); }},
    {"DailyFirstSolve", GameMode::Daily, 3, [](Puzzle&) {}, "daily", false, true,
     [](const Puzzle& p) {
         EXPECT_EQ(Statistics::GetStats(p).numSolves, 1);
         // The win leaves its day here. The next case puts the same day in beforehand, and its win
         // then adds no solve and brings no reward.
         EXPECT_EQ(Statistics::GetStats(p).latestDayNum, DAY);
     }},
    {"DailyAgainOnTheSameDay", GameMode::Daily, 3, [](Puzzle& p) { Statistics::GetStats(p).latestDayNum = DAY; },
     "daily", false, false, [](const Puzzle& p) { EXPECT_EQ(Statistics::GetStats(p).numSolves, 0); }},
    {"DailyOfYesterday", GameMode::Daily, 8, [](Puzzle&) { GameManager::yesterday = true; }, "daily", false, false,
     [](const Puzzle& p) { EXPECT_EQ(Statistics::GetStats(p).numSolves, 0); }},
    {"PyramidBrick", GameMode::Sagas, 205,
     [](Puzzle&) {
         GameManager::sagaTower = 2;
         GameManager::sagaLevel = 1;
     },
     "pyramid", true, false, [](const Puzzle&) { EXPECT_TRUE(SagaState::bricksDone[1][5]); }},
    {"SavedCustomPuzzle", GameMode::Custom, 2, [](Puzzle&) {}, "custom", true, false,
     [](const Puzzle&) {
         EXPECT_TRUE(AchievementDone(Achievements::AchType::Custom, 2)) << "playing it";
         EXPECT_TRUE(AchievementDone(Achievements::AchType::Custom, 3)) << "completing it";
     }},
};

// GoogleTest takes only letters, digits and underscores in these names and wants each one unique,
// so the `name` of a new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Modes, WinByMode, ::testing::ValuesIn(WIN_CASES),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ---- Selection and keys -------------------------------------------------------------------------

using SelectionAndKeys = PuzzleScreenTest;

TEST_F(SelectionAndKeys, CluesAndRevealedCellsCannotBeSelected) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    // The search has no bound of its own and relies on the grid holding at least one clue.
    int clue = 0;
    while (Current().cellStates[clue] != Puzzle::CellState::Clue) ++clue;
    const int revealed = empty[0];
    Current().Reveal(revealed);
    // Reveal() was called on the puzzle directly and not through the screen, so the display is
    // brought up to date by hand.
    screen->UpdateDisplay(true);

    ASSERT_TRUE(TapCell(empty[1]));
    EXPECT_EQ(screen->Selected(), empty[1]);
    for (const int fixed : {clue, revealed}) {
        ASSERT_TRUE(TapCell(fixed));
        // A tap on a fixed cell must neither move the selection nor clear it, so the earlier cell
        // is expected here and not -1.
        EXPECT_EQ(screen->Selected(), empty[1]) << fixed;
    }
    // A player's digit can be selected again, also a wrong one.
    const int wrong = WrongDigit(empty[2]);
    ASSERT_TRUE(TapCell(empty[2]));
    PressDigit(wrong);
    EXPECT_EQ(screen->Selected(), -1) << "a digit entry deselects";
    ASSERT_TRUE(TapCell(empty[2]));
    EXPECT_EQ(screen->Selected(), empty[2]);
}

// The grid hands a tap to the cell under it; a hidden cell (while the win animation runs) takes
// none.
TEST_F(SelectionAndKeys, ATapGoesToTheCellUnderItAndHiddenCellsTakeNone) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    // Clicks a point of the window instead of asking the harness for a cell by name, so the grid
    // itself has to work out which cell lies there.
    const auto tapAt = [&](QPointF scenePoint) {
        QTest::mouseClick(harness.Window(), Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
        harness.Frame();
    };
    const auto centre = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); };

    tapAt(centre(screen->CellView(empty[0])));
    EXPECT_EQ(screen->Selected(), empty[0]);
    tapAt(centre(screen->CellView(empty[1])));
    EXPECT_EQ(screen->Selected(), empty[1]);

    CellController* hidden = screen->CellView(empty[2]);
    // Hides one cell by hand, as the win animation would. Its position stays known, so the click
    // still lands where the cell was.
    hidden->setVisible(false);
    tapAt(centre(hidden));
    EXPECT_EQ(screen->Selected(), empty[1]);
    hidden->setVisible(true);

}

TEST_F(SelectionAndKeys, NoteModeTogglesNotesOnEmptyCellsAndEraseOnlyRemovesDigits) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    const int a = empty[0];
    const int b = empty[1];

    ToggleNoteMode();
    ASSERT_TRUE(screen->Keypad()->noteMode);
    ASSERT_TRUE(TapCell(a));
    PressDigit(2);
    PressDigit(7);
    PressDigit(2);
    // The second press of 2 takes that note away again, so only 7 is left: 1 << 6 = 64.
    EXPECT_EQ(Current().noteMasks[a], 1 << 6);
    EXPECT_EQ(screen->Selected(), a) << "notes keep the selection";
    // The number of undo steps is kept to show that an erase with no effect adds none. Otherwise a
    // later Undo would seem to do nothing.
    const size_t undoSteps = Current().undoList.size();
    PressDigit(0);
    EXPECT_EQ(Current().noteMasks[a], 1 << 6) << "erase on an empty cell does nothing";
    EXPECT_EQ(Current().undoList.size(), undoSteps);

    // A digit placed outside note mode: in note mode a digit key leaves it, erase removes it.
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(b));
    PressDigit(Current().solution[b]);
    ToggleNoteMode();
    // Tapped again because entering the digit outside note mode cleared the selection.
    ASSERT_TRUE(TapCell(b));
    // `% 9 + 1` gives a valid digit that is never the cell's own: 5 becomes 6, and 9 becomes 1.
    // The cell must keep its digit and gain no note.
    PressDigit(Current().solution[b] % 9 + 1);
    EXPECT_EQ(Current().cellValues[b], Current().solution[b]);
    EXPECT_EQ(Current().noteMasks[b], 0);
    PressDigit(0);
    EXPECT_EQ(Current().cellValues[b], 0);
    EXPECT_EQ(screen->Selected(), b) << "in note mode erasing keeps the selection";

    // Undo takes the steps back one by one.
    TapTool(Tool::Undo);
    // A single Undo reverts just the latest step, the erase, so the digit is back.
    EXPECT_EQ(Current().cellValues[b], Current().solution[b]);
}

TEST_F(SelectionAndKeys, HardwareDigitsAndTheEraseKeys) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    // Each round enters a digit and erases it again, so the same cell is empty for the next key.
    const int cell = EmptyCells()[0];
    const int digit = Current().solution[cell];
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Case& c : {Case{"Delete", Qt::Key_Delete, Qt::NoModifier},
                          Case{"Backspace", Qt::Key_Backspace, Qt::NoModifier},
                          Case{"Space", Qt::Key_Space, Qt::NoModifier},
                          Case{"keypad 0", Qt::Key_0, Qt::KeypadModifier}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TapCell(cell));
        harness.PressKey(static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::KeypadModifier);
        EXPECT_EQ(Current().cellValues[cell], digit);
        // The entry cleared the selection, and the erase key needs a selected cell to work on.
        ASSERT_TRUE(TapCell(cell));
        harness.PressKey(c.key, c.modifiers);
        EXPECT_EQ(Current().cellValues[cell], 0);
    }
}

TEST_F(SelectionAndKeys, KeysAndToolsWaitWhilePaused) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int entered = EmptyCells()[0];
    ASSERT_TRUE(TapCell(entered));
    PressDigit(Current().solution[entered]);
    // Clear must be available before the pause. If it were not, the missing message box below
    // would prove nothing about pausing.
    ASSERT_TRUE(screen->CanClear());
    // EmptyCells() is read again and now starts with another cell, as the first one has been
    // filled.
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    ASSERT_TRUE(harness.Tap("PauseButton"));
    ASSERT_TRUE(GameManager::manualPause);
    EXPECT_FALSE(harness.Find("CellParent")->isVisible());
    EXPECT_TRUE(harness.Find("PausedLabel")->isVisible());

    PressDigit(Current().solution[cell]);
    EXPECT_EQ(Current().cellValues[cell], 0);
    TapTool(Tool::Clear);
    EXPECT_EQ(Message(), nullptr) << "only Settings and Exit work while paused";
    const int secs = Current().secs;
    harness.Advance(3.0);
    EXPECT_EQ(Current().secs, secs);

    ASSERT_TRUE(harness.Tap("PauseButton"));
    EXPECT_TRUE(harness.Find("CellParent")->isVisible());
    EXPECT_FALSE(harness.Find("PausedLabel")->isVisible());
    // No new tap comes first: the cell selected before the pause must still be selected, and the
    // digit refused while paused now goes in.
    PressDigit(Current().solution[cell]);
    EXPECT_EQ(Current().cellValues[cell], Current().solution[cell]);
    harness.Advance(3.0);
    EXPECT_EQ(Current().secs, secs + 3);
}

// ---- Highlights -----------------------------------------------------------------------------------

struct HighlightCase {
    const char* name;
    // The option that switches it; none: always shown.
    bool* option;
    // Sets the scene up and returns the cells expected to show `expected` with the option on.
    std::function<std::set<int>(PuzzleScreenTest&)> act;
    // The highlight under test. Cells outside the set returned by `act` may show other highlights,
    // but not this one.
    Highlight expected;
};

class Highlights : public PuzzleScreenTest, public ::testing::WithParamInterface<std::tuple<HighlightCase, bool>> {};

TEST_P(Highlights, FollowTheirOption) {
    const auto& [c, on] = GetParam();
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    if (c.option) *c.option = on;
    // A case without an option expects its highlight in both runs, so "HintOptionOff" checks the
    // same as "HintOptionOn".
    const bool shown = on || !c.option;
    // The option is already set when `act` runs, so the checks inside `act` have to hold with the
    // option on and off alike.
    const std::set<int> cells = c.act(*this);
    // An empty set would leave only the checks that the highlight is absent, and the test could
    // pass without ever seeing it.
    ASSERT_FALSE(cells.empty());
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        const bool marked = cells.count(i) > 0;
        if (marked && shown) {
            EXPECT_EQ(screen->CellHighlight(i), c.expected) << "cell " << i;
        } else {
            // Covers two things: cells outside the set never show the highlight, and with the
            // option off the marked ones do not either.
            EXPECT_NE(screen->CellHighlight(i), c.expected) << "cell " << i;
        }
    }
}

std::set<int> CellsHolding(Puzzle& puzzle, int digit) {
    std::set<int> cells;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (puzzle.cellValues[i] == digit) cells.insert(i);
    }
    return cells;
}

const HighlightCase HIGHLIGHT_CASES[] = {
    {"Digit", &GameOptions::highlightDigits,
     [](PuzzleScreenTest& t) {
         t.PressDigit(5);  // no cell selected: the cells holding 5 light up
         EXPECT_EQ(t.screen->ShowDigit(), 5);
         return CellsHolding(t.Current(), 5);
     },
     Highlight::Same},
    {"Clash", &GameOptions::highlightClash,
     [](PuzzleScreenTest& t) {
         // Enter the digit of a clue in a peer of the clue.
         for (int cell : t.EmptyCells()) {
             for (int peer : SudokuUtils::linkCells[cell]) {
                 if (t.Current().cellStates[peer] != Puzzle::CellState::Clue) continue;
                 const int digit = t.Current().cellValues[peer];
                 EXPECT_TRUE(t.TapCell(cell));
                 t.PressDigit(digit);
                 // Gathered after the entry from all peers, since the digit may stand in more than
                 // one of them, for example once in the row and once in the column. The entered
                 // cell clashes too and is added last.
                 std::set<int> clashing;
                 for (int p : SudokuUtils::linkCells[cell]) {
                     if (t.Current().cellValues[p] == digit) clashing.insert(p);
                 }
                 clashing.insert(cell);
                 return clashing;
             }
         }
         // Reached only if no empty cell has a clue among its peers. The empty set then fails the
         // test.
         return std::set<int>{};
     },
     Highlight::Clash},
    {"Hint", nullptr,
     [](PuzzleScreenTest& t) {
         t.Current().hint = t.EmptyCells()[3];
         // The hint was written straight into the puzzle, so the screen has to be told to show it.
         t.screen->UpdateDisplay(false);
         return std::set<int>{t.Current().hint};
     },
     Highlight::Hint},
    {"Group", &GameOptions::highlightGroup,
     [](PuzzleScreenTest& t) {
         const int cell = t.EmptyCells()[0];
         EXPECT_TRUE(t.TapCell(cell));
         // The tapped cell shows Selected in place of Group, so it is left out of the expected
         // set, with the option on or off.
         EXPECT_EQ(t.screen->CellHighlight(cell), Highlight::Selected);
         std::set<int> peers;
         for (int p : SudokuUtils::linkCells[cell]) peers.insert(p);
         return peers;
     },
     Highlight::Group},
};

// Combine pairs each of the four cases with both option values, which makes eight tests with names
// such as "ClashOptionOff".
INSTANTIATE_TEST_SUITE_P(Cases, Highlights, ::testing::Combine(::testing::ValuesIn(HIGHLIGHT_CASES), ::testing::Bool()),
                         [](const auto& paramInfo) {
                             return std::string(std::get<0>(paramInfo.param).name) +
                                    (std::get<1>(paramInfo.param) ? "OptionOn" : "OptionOff");
                         });

}  // namespace
