/*
 * Checks how puzzles are generated from a seed, a level or a day, how reveals, notes and undo
 * change them, and how the save string is written and read back. The tests set public fields such
 * as cellValues and noteMasks directly, then call Check, Reveal, PerformUndo or Pack and look at
 * the outcome. A direct change can be taken back only if RecordUndo was called before it. Puzzle
 * also depends on process-wide settings, so the fixture sets them before each test and resets them
 * after it.
 */
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/puzzle.h"
#include "model/stored_text.h"
#include "platform/random.h"
#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using L = SudokuInfo::Level;
using CS = Puzzle::CellState;

// A complete valid grid in row order: cell c lies in row c / 9 and column c % 9, both counted from
// 0.
const std::string kSolution =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Process-wide state as at start, so each test sees the defaults.
class PuzzleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::ResetAll();
        // Automatic notes depend on these three settings, so a test that needs them switches them
        // on itself, before the call that reads them.
        GameManager::mode = GameManager::GameMode::Plain;
        GameOptions::autoFillNotes = false;
        GameOptions::autoClearNotes = false;
    }
    void TearDown() override { ProcessState::ResetAll(); }

    // A puzzle read from a save string whose givens are the cells of `clues` in kSolution.
    static std::string SaveString(const std::string& values, const std::string& states,
                                  const std::string& tail = ";0;;False;0;False;False") {
        // The 81 colons are 81 empty note fields, as each cell's notes end in a colon. The default
        // tail holds seconds, undo list, started, day number and the two flags usedAutoFill and
        // usedTicket; it must begin with its own semicolon.
        return "77;" + kSolution + ";" + values + ";" + states + ";" + std::string(81, ':') + tail;
    }
    // Returns the first empty player cell at or after `from`, or -1 if there is none. Callers pass
    // the previous result plus 1 to get distinct cells, and index with the result unchecked, so
    // they need a puzzle with enough empty cells.
    static int EmptyNormalCell(const Puzzle& p, int from = 0) {
        for (int c = from; c < 81; ++c)
            if (p.cellStates[c] == CS::Normal && p.cellValues[c] == 0) return c;
        return -1;
    }
};

TEST_F(PuzzleTest, EmptyPuzzleForTypingIn) {
    Puzzle p(L::None);
    EXPECT_EQ(p.seed, -1);
    EXPECT_EQ(p.clueInfo.numSolutions, 100);
    for (int c = 0; c < 81; ++c) {
        EXPECT_EQ(p.cellStates[c], CS::Normal);
        EXPECT_EQ(p.cellValues[c], 0);
    }
    EXPECT_FALSE(p.solved);
}

struct SeedCase {
    int32_t seed;
    L target;
};

// Deriving from PuzzleTest gives each seed the same reset of process-wide state as the plain
// tests.
class SeedLevels : public PuzzleTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedLevels, SeedCodesItsTargetLevel) {
    const auto& c = GetParam();
    EXPECT_EQ(Puzzle::SeedLevel(c.seed), c.target);
    Puzzle p(c.seed);
    EXPECT_EQ(p.seed, c.seed);
    // The seed codes a target, not a promise: the generated puzzle may grade easier, but not
    // harder.
    EXPECT_LE(p.clueInfo.level, c.target);
    EXPECT_EQ(p.clueInfo.numSolutions, 1);
    for (int i = 0; i < 81; ++i) {
        EXPECT_GE(p.solution[i], 1);
        if (p.cellValues[i] > 0) {
            EXPECT_EQ(p.cellValues[i], p.solution[i]);
            EXPECT_EQ(p.cellStates[i], CS::Clue);
        } else {
            EXPECT_EQ(p.cellStates[i], CS::Normal);
        }
    }
    // The same seed always makes the same puzzle.
    Puzzle again(c.seed);
    EXPECT_EQ(again.cellValues, p.cellValues);
    EXPECT_EQ(again.solution, p.solution);
}

// The expected levels follow the remainder of the seed by five: 10 and 15 leave 0 for Simple, 21
// leaves 1 for Easy, 123457 leaves 2 for Medium, 14 and 999999999 leave 4 for Master.
INSTANTIATE_TEST_SUITE_P(Cases, SeedLevels,
                         ::testing::Values(SeedCase{10, L::Simple}, SeedCase{15, L::Simple},
                                           SeedCase{21, L::Easy}, SeedCase{123457, L::Medium},
                                           SeedCase{14, L::Master}, SeedCase{999999999, L::Master}));

TEST_F(PuzzleTest, GenerationLeavesTheRandomGeneratorAsItWas) {
    Random& rng = Random::Instance();
    rng.Seed(4242);
    // The generator is shared by the whole process, so comparing its full state shows whether
    // building a puzzle disturbed the numbers that later callers draw.
    const Random::State before = rng.GetState();
    Puzzle p(1234);
    EXPECT_EQ(rng.GetState(), before);
}

TEST_F(PuzzleTest, TryGenerateStepsByFiveAndWrapsRound) {
    Puzzle p(0);
    // No generated puzzle grades as None, so all tries run: 999 999 998, then 3, then 8.
    p.TryGenerate(L::None, 999999998, 1);
    EXPECT_EQ(p.seed, 999999998);
    // The last argument limits the tries. 999999998 + 5 = 1000000003 wraps at 1000000000 to 3, and
    // the remainder by five stays 3, so the wrap does not change the level that the seed codes.
    p.TryGenerate(L::None, 999999998, 3);
    EXPECT_EQ(p.seed, 8);
}

TEST_F(PuzzleTest, StartSeedConstructorStartsAtTheLevelsSeed) {
    // The start seed is moved to the Easy one in its group of five: 12345 + 1 = 12346.
    Puzzle p(12347, L::Easy);
    EXPECT_GE(p.seed, 12346);
    EXPECT_EQ((p.seed - 12346) % 5, 0);
    // With at most twenty tries the highest seed reached is 12346 + 19 * 5 = 12441.
    EXPECT_LT(p.seed, 12346 + 5 * 20);
    if (p.seed != 12346) {
        // Every try before the last missed the level.
        EXPECT_NE(Puzzle(12346).clueInfo.level, L::Easy);
    }
}

// These values are pinned because a changed formula would give other puzzles for the same day.
// Each also codes its level: 724152322 leaves 2 by five for Medium, 780873703 leaves 3 for Hard.
TEST_F(PuzzleTest, SeedFormulas) {
    EXPECT_EQ(Puzzle::ClockSeed(1700000000000, 0, L::Medium), 724152322);
    EXPECT_EQ(Puzzle::ClockSeed(1700000000000, 7, L::Master), 726446119);
    EXPECT_EQ(Puzzle::ClockSeed(1766448000123, 0, L::Simple), 340001895);
    EXPECT_EQ(Puzzle::DailySeed(L::Simple, 20000), 609482190);
    EXPECT_EQ(Puzzle::DailySeed(L::Master, 20000), 30472909);
    EXPECT_EQ(Puzzle::DailySeed(L::Medium, 0), 176847832);
    EXPECT_EQ(Puzzle::DailySeed(L::Hard, 20444), 780873703);
    // Days before 1970 still give a seed of the level.
    EXPECT_EQ(Puzzle::SeedLevel(Puzzle::DailySeed(L::Easy, -3)), L::Easy);
    // In C++ the remainder of a negative number can be negative, so a day such as -3 needs its own
    // check that the seed stays in range.
    EXPECT_GE(Puzzle::DailySeed(L::Easy, -3), 0);
}

TEST_F(PuzzleTest, ClockSeededPuzzleTakesTheNextOffsetForEachGeneration) {
    const int64_t now = 1766448000123;
    // Install returns the clock it replaces; the last line of the test puts it back so that the
    // fixed time does not reach later tests.
    auto previous = WallClock::Install(std::make_shared<FixedWallClock>(now, 3600000));
    Puzzle::seedOffset = 40;
    Puzzle p(L::Medium);
    // Each generation uses up one offset, so the growth of seedOffset counts the tries, and the
    // last one used is seedOffset - 1.
    const int generations = Puzzle::seedOffset - 40;
    EXPECT_GE(generations, 1);
    EXPECT_LE(generations, 20);
    EXPECT_EQ(p.seed, Puzzle::ClockSeed(now, Puzzle::seedOffset - 1, L::Medium));
    // Fewer than twenty generations means the search stopped because the level was met; after the
    // twentieth the last puzzle is kept whatever its grade.
    if (generations < 20) {
        EXPECT_EQ(p.clueInfo.level, L::Medium);
    }
    // Within the same millisecond the next puzzle still differs.
    Puzzle q(L::Medium);
    EXPECT_NE(q.seed, p.seed);
    WallClock::Install(previous);
}

TEST_F(PuzzleTest, DailyPuzzleIsTheSameEverywhere) {
    // Built one after the other, the two may differ in nothing, so the seed must not depend on
    // anything that moves between them, such as seedOffset.
    Puzzle a(L::Hard, 20000), b(L::Hard, 20000);
    EXPECT_EQ(a.dayNum, 20000);
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.cellValues, b.cellValues);
    EXPECT_EQ(Puzzle::SeedLevel(a.seed), L::Hard);
}

TEST_F(PuzzleTest, RevealFillsOnlyPlayerCells) {
    Puzzle p(123457);
    int clue = 0;
    while (p.cellStates[clue] != CS::Clue) ++clue;
    const int cell = EmptyNormalCell(p);
    p.hint = cell;
    // The whole save string is compared, so a refused reveal must leave digits, states, notes and
    // undo list as they were.
    const std::string before = p.Pack();
    EXPECT_EQ(p.Reveal(clue), -1);
    EXPECT_EQ(p.Pack(), before);
    EXPECT_EQ(p.Reveal(cell), cell);
    EXPECT_EQ(p.cellValues[cell], p.solution[cell]);
    EXPECT_EQ(p.cellStates[cell], CS::Reveal);
    EXPECT_EQ(p.hint, -1);
    const std::string revealed = p.Pack();
    // A revealed cell is no longer a player cell, so a second reveal is refused, and so is index
    // 81, one past the last cell.
    EXPECT_EQ(p.Reveal(cell), -1);
    EXPECT_EQ(p.Reveal(81), -1);
    EXPECT_EQ(p.Pack(), revealed);
}

TEST_F(PuzzleTest, FilledGridWithoutClashesIsSolvedEvenIfItDiffers) {
    Puzzle p(L::None);
    p.cellValues = SudokuUtils::Unpack(kSolution);
    // With an empty solution to compare against, the grid can count as solved only by being full
    // and free of clashes.
    p.solution = Grid{};
    p.hint = 4;
    p.Check(false);
    EXPECT_TRUE(p.solved);
    EXPECT_EQ(p.hint, -1);
    // Swapping 5 and 3 keeps row and box valid, but the first column now has a second 3 and the
    // second column a second 5, so both cells clash.
    std::swap(p.cellValues[0], p.cellValues[1]);
    p.Check(false);
    EXPECT_FALSE(p.solved);
    EXPECT_TRUE(p.cellClashes[0]);
    EXPECT_TRUE(p.cellClashes[1]);
}

TEST_F(PuzzleTest, UndoTakesBackAnEntryWithTheNotesItClearedAutomatically) {
    GameOptions::autoClearNotes = true;
    Puzzle p(123457);
    const int cell = EmptyNormalCell(p);
    const int digit = p.solution[cell];
    // Three empty peers noting the digit lose it when it is placed.
    std::vector<int> peers;
    for (int q : SudokuUtils::linkCells[cell])
        if (p.cellValues[q] == 0 && peers.size() < 3) peers.push_back(q);
    ASSERT_EQ(peers.size(), 3u);
    // Bit digit - 1 stands for a digit. Each peer also notes the following digit, with 9 going
    // round to 1: for digit 4 bits 3 and 4 are set, for 9 bits 8 and 0. That second note must
    // survive the clearing.
    for (int q : peers) p.noteMasks[q] = (1 << (digit - 1)) | 1 << ((digit % 9));
    const auto notesBefore = p.noteMasks;

    // RecordUndo stores what the cell holds at that moment, so it has to come before the new
    // digit.
    p.RecordUndo(cell, true);
    p.cellValues[cell] = digit;
    p.Check(true);
    for (int q : peers) EXPECT_FALSE(p.noteMasks[q] & (1 << (digit - 1)));
    // One manual entry for the digit and one automatic entry for each of the three peers.
    EXPECT_EQ(p.undoList.size(), 4u);

    // A single undo takes entries from the end, through the automatic ones, up to and including
    // the manual one, and returns that one's cell.
    EXPECT_EQ(p.PerformUndo(), cell);
    EXPECT_EQ(p.cellValues[cell], 0);
    EXPECT_EQ(p.noteMasks, notesBefore);
    EXPECT_TRUE(p.undoList.empty());
    EXPECT_EQ(p.PerformUndo(), -1);
}

TEST_F(PuzzleTest, UndoNeverTouchesCellsThatBecameFixed) {
    Puzzle p(123457);
    const int a = EmptyNormalCell(p), b = EmptyNormalCell(p, a + 1), c = EmptyNormalCell(p, b + 1);
    p.RecordUndo(a, true);
    p.cellValues[a] = 1;
    p.RecordUndo(b, true);
    p.noteMasks[b] = 6;
    p.undoList.emplace_back(c, 0, 0, false);  // an automatic change following b's entry
    p.cellStates[c] = CS::Reveal;
    p.cellValues[c] = p.solution[c];
    p.Reveal(b);

    // The last entry (c) and then b are dropped from the end; a's entry remains.
    EXPECT_TRUE(p.CheckCanUndo());
    // Asking whether an undo is possible may shorten the list, so its size and references into it
    // should not be kept across CheckCanUndo.
    ASSERT_EQ(p.undoList.size(), 1u);
    EXPECT_EQ(p.undoList.back().cell, a);

    // Inside a chain, fixed cells are skipped but the chain goes on to its manual entry.
    p.undoList.emplace_back(c, 0, 0, false);
    EXPECT_EQ(p.PerformUndo(), a);
    EXPECT_EQ(p.cellValues[a], 0);
    EXPECT_EQ(p.cellValues[c], p.solution[c]);
}

TEST_F(PuzzleTest, WholeGridUndoClearsPlayerCellsAndInEditModeFreesClues) {
    Puzzle p(123457);
    const Grid givens = p.cellValues;
    p.RecordUndo(Puzzle::UNDO_SOLVE, true);
    p.cellValues = p.solution;
    // A whole-grid entry has no single cell to return, so -1 comes back although the grid did
    // change; the result alone does not tell this from an empty list.
    EXPECT_EQ(p.PerformUndo(), -1);
    EXPECT_EQ(p.cellValues, givens);

    GameManager::editMode = true;
    p.RecordUndo(Puzzle::UNDO_SOLVE, true);
    p.cellValues = p.solution;
    p.PerformUndo();
    EXPECT_EQ(p.cellValues, givens);
    // In edit mode the former clues keep their digits but become ordinary cells that can be
    // changed.
    for (CS s : p.cellStates) EXPECT_EQ(s, CS::Normal);
}

TEST_F(PuzzleTest, AutomaticChangesAfterAWholeGridEntryLeaveItForTheNextUndo) {
    Puzzle p(123457);
    const int cell = EmptyNormalCell(p);
    p.RecordUndo(Puzzle::UNDO_SOLVE, true);
    p.noteMasks[cell] = 0;
    // The notes value 5 is binary 101, the digits 1 and 3.
    p.undoList.emplace_back(cell, 0, 5, false);
    EXPECT_EQ(p.PerformUndo(), cell);
    EXPECT_EQ(p.noteMasks[cell], 5);
    // The whole-grid entry ends the chain of automatic changes without being taken back itself,
    // unlike a manual entry for one cell.
    ASSERT_EQ(p.undoList.size(), 1u);
    EXPECT_EQ(p.undoList.back().cell, Puzzle::UNDO_SOLVE);
}

TEST_F(PuzzleTest, AutoFillNotesOnlyInPlainMode) {
    GameOptions::autoFillNotes = true;
    Puzzle p(123457);
    const int cell = EmptyNormalCell(p);
    EXPECT_FALSE(p.usedAutoFill);
    p.Check(false);
    EXPECT_FALSE(p.usedAutoFill);
    int used = 0;
    for (int q : SudokuUtils::linkCells[cell])
        if (p.cellValues[q] > 0) used |= 1 << (p.cellValues[q] - 1);
    p.Check(true);
    EXPECT_TRUE(p.usedAutoFill);
    // 511 has all nine note bits set, and the digits held by the cell's peers are taken out. If
    // the peers held just 1 and 9, used would be 257 and the notes 254.
    EXPECT_EQ(p.noteMasks[cell], 511 & ~used);

    GameManager::mode = GameManager::GameMode::Daily;
    Puzzle daily(123457);
    daily.Clear(false);
    EXPECT_FALSE(daily.usedAutoFill);
    EXPECT_EQ(daily.noteMasks[cell], 0);
}

TEST_F(PuzzleTest, SaveStringIsWrittenExactly) {
    // The documented example: seed 1234, one move putting 7 into the empty cell 2, 95 seconds.
    std::string values = kSolution;
    values[2] = '.';
    std::string states(81, 'c');
    states[2] = '.';
    Puzzle p(SaveString(values, states));
    p.seed = 1234;
    p.RecordUndo(2, true);
    p.cellValues[2] = 7;
    p.secs = 95;
    p.started = true;
    values[2] = '7';
    // The undo entry 2:0:0:1 reads as cell 2, earlier value 0, earlier notes 0, manual. It holds
    // the state before the move, while the 7 itself stands in the values field.
    EXPECT_EQ(p.Pack(), "1234;" + kSolution + ";" + values + ";" + states + ";" + std::string(81, ':') +
                            ";95;2:0:0:1,;True;0;False;False");
}

TEST_F(PuzzleTest, SaveStringRoundTrips) {
    GameOptions::autoClearNotes = true;
    Puzzle p(123457);
    const int a = EmptyNormalCell(p), b = EmptyNormalCell(p, a + 1);
    p.noteMasks[b] = 0b101;
    p.RecordUndo(a, true);
    p.cellValues[a] = p.solution[a];
    p.Check(true);
    p.Reveal(b);
    p.secs = 321;
    p.started = true;
    p.dayNum = 20001;
    p.usedTicket = true;
    const std::string saved = p.Pack();

    Puzzle q(saved);
    EXPECT_EQ(q.Pack(), saved);
    // Equal strings would not reveal something that Pack leaves out, so the fields are compared as
    // well.
    EXPECT_EQ(q.cellStates, p.cellStates);
    EXPECT_EQ(q.noteMasks, p.noteMasks);
    EXPECT_EQ(q.undoList.size(), p.undoList.size());
    // Level and number of solutions have no field in the save string; loading works them out again
    // from the clue cells.
    EXPECT_EQ(q.clueInfo.level, p.clueInfo.level);
    EXPECT_EQ(q.clueInfo.numSolutions, 1);
    EXPECT_TRUE(q.usedTicket);
}

TEST_F(PuzzleTest, PartialAndDamagedSaveStrings) {
    // Fields 0-5 only.
    Puzzle six(SaveString(std::string(81, '.'), std::string(81, '.'), ";12"));
    EXPECT_TRUE(six.undoList.empty());
    EXPECT_FALSE(six.started);
    EXPECT_EQ(six.dayNum, 0);
    EXPECT_EQ(six.secs, 12);
    // An empty grid has far more than two solutions, so 2 here means more than one.
    EXPECT_EQ(six.clueInfo.numSolutions, 2);
    EXPECT_EQ(six.clueInfo.level, L::None);

    // A seed only: everything else stays empty.
    Puzzle seedOnly(std::string_view("abc"));
    EXPECT_EQ(seedOnly.seed, 0);
    EXPECT_EQ(seedOnly.cellValues, Grid{});

    // Short digit strings are the one error.
    EXPECT_THROW(Puzzle(std::string_view("5;123")), std::invalid_argument);
    EXPECT_THROW(Puzzle("5;" + kSolution + ";12345"), std::invalid_argument);

    // Short states, odd notes, booleans in any case, unreadable numbers.
    const std::string notes = "5:abc:" + std::string(79, ':') + "99999";
    // The states field covers two cells, and the rest become Normal. The notes hold 82 parts: 5,
    // abc, 79 empty ones and 99999, which would belong to cell 81.
    Puzzle odd("-3;" + kSolution + ";" + std::string(81, '.') + ";.c;" + notes +
               ";x;4:2:0:0,abc,;TRUE;1e3;true;yes");
    EXPECT_EQ(odd.seed, -3);
    EXPECT_EQ(odd.cellStates[0], CS::Normal);
    EXPECT_EQ(odd.cellStates[1], CS::Clue);
    EXPECT_EQ(odd.cellStates[80], CS::Normal);
    EXPECT_EQ(odd.noteMasks[0], 5);
    EXPECT_EQ(odd.noteMasks[1], 0);
    EXPECT_EQ(odd.noteMasks[80], 0);  // an 82nd part is not read
    EXPECT_EQ(odd.secs, 0);
    ASSERT_EQ(odd.undoList.size(), 2u);
    EXPECT_FALSE(odd.undoList[0].manual);
    EXPECT_EQ(odd.undoList[1].cell, 0);  // "abc" reads as cell 0
    EXPECT_TRUE(odd.undoList[1].manual);
    EXPECT_TRUE(odd.started);
    // 1e3 gives 0 rather than 1, so a number followed by other text is not read in part.
    EXPECT_EQ(odd.dayNum, 0);
    EXPECT_TRUE(odd.usedAutoFill);
    EXPECT_FALSE(odd.usedTicket);

    // Entries that point outside the grid are dropped instead of reaching outside it.
    Puzzle bad(SaveString(std::string(81, '.'), std::string(81, '.'), ";0;500:1:1:1,-7:0:0:1,3:99:4096:1,;False"));
    // Cells 500 and -7 lie outside the grid and their entries go. Cell 3 stays, but 99 is no digit
    // and 4096 lies above the nine note bits, so both become 0.
    ASSERT_EQ(bad.undoList.size(), 1u);
    EXPECT_EQ(bad.undoList[0].cell, 3);
    EXPECT_EQ(bad.undoList[0].value, 0);
    EXPECT_EQ(bad.undoList[0].notes, 0);
    EXPECT_EQ(bad.PerformUndo(), 3);
}

TEST_F(PuzzleTest, DamagedStringWithAnEmptyFixedCellSavesAndLoadsBackTheSame) {
    // A revealed cell without a digit: the automatic notes change it too, and that undo entry
    // can never be taken back. It must not survive into the next save only to vanish on the
    // load after it.
    GameOptions::autoFillNotes = true;
    Puzzle p(SaveString(std::string(81, '.'), std::string(80, '.') + "r", ";0;0:0:0:1,;False;0;False;False"));
    ASSERT_FALSE(p.undoList.empty());
    // The entry for the fixed cell 80 must be gone from the end of the list before the puzzle is
    // saved.
    EXPECT_NE(p.undoList.back().cell, 80);
    const std::string saved = p.Pack();
    EXPECT_EQ(Puzzle(std::string_view(saved)).Pack(), saved);
}

TEST_F(PuzzleTest, UndoEntryText) {
    struct Case { const char* text; int cell, value, notes; bool manual; };
    // Missing numbers read as 0 and a missing last part as manual, but a last part that is present
    // and not 1, such as x, reads as automatic.
    for (const Case& c : {Case{"3:4:5:1", 3, 4, 5, true}, Case{"3:4:5:0", 3, 4, 5, false},
                          Case{"3:4:5:x", 3, 4, 5, false}, Case{"3:4:5", 3, 4, 5, true},
                          Case{"-1:0:0:1", -1, 0, 0, true}, Case{"7", 7, 0, 0, true}}) {
        Puzzle::UndoAction u{std::string_view(c.text)};
        EXPECT_EQ(u.cell, c.cell) << c.text;
        EXPECT_EQ(u.value, c.value) << c.text;
        EXPECT_EQ(u.notes, c.notes) << c.text;
        EXPECT_EQ(u.manual, c.manual) << c.text;
        std::string text;
        u.Pack(text);
        ASSERT_EQ(text.back(), ',');
        // Pack ends each entry with the comma that separates it in the list, while the constructor
        // takes one entry without it.
        text.pop_back();
        EXPECT_EQ(Puzzle::UndoAction(std::string_view(text)).manual, c.manual);
    }
}

TEST_F(PuzzleTest, EditModeReadsEveryCellAsTyped) {
    GameManager::editMode = true;
    std::string values = kSolution.substr(0, 30) + std::string(51, '.');
    Puzzle p(SaveString(values, "c" + std::string(80, '.')));
    for (CS s : p.cellStates) EXPECT_EQ(s, CS::Normal);
    // The grading counts every typed cell as a given.
    EXPECT_EQ(p.clueInfo.numClues, 30);
}

TEST_F(PuzzleTest, AGivenPlayContextDecidesInsteadOfTheGame) {
    // The game says: playing, no automatic notes; the context given says otherwise.
    const PlayContext typing{.editMode = true};
    std::string values = kSolution.substr(0, 30) + std::string(51, '.');
    Puzzle typed(SaveString(values, "c" + std::string(80, '.')), typing);
    EXPECT_EQ(typed.cellStates[0], CS::Normal);
    EXPECT_EQ(typed.clueInfo.numClues, 30);
    // Without a context the same string follows the process-wide settings, where editMode is off,
    // and the c is honoured.
    EXPECT_EQ(Puzzle(SaveString(values, "c" + std::string(80, '.'))).cellStates[0], CS::Clue);

    Puzzle p(123457);
    const int cell = EmptyNormalCell(p);
    p.Check(true, PlayContext{.autoFillNotes = true});
    EXPECT_TRUE(p.usedAutoFill);
    EXPECT_NE(p.noteMasks[cell], 0);
    // A default PlayContext has automatic notes off, so clearing leaves the notes empty instead of
    // filling them again.
    p.Clear(false, PlayContext{});
    EXPECT_EQ(p.noteMasks[cell], 0);
}

TEST_F(PuzzleTest, EmptyUndoListWritesTwoSeparatorsInARow) {
    Puzzle p(10);
    const std::string s = p.Pack();
    const auto fields = StoredText::Split(s, ';');
    // An empty undo list still takes up field 6; if the split dropped empty fields, started and
    // the fields after it would each move down by one.
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_TRUE(fields[6].empty());
    EXPECT_NE(s.find(";0;;False;0;False;False"), std::string::npos) << s;
}

TEST_F(PuzzleTest, SolveAgainTakesTheValuesAsGivens) {
    Puzzle p(123457);
    const Grid solution = p.solution;
    p.solution = Grid{};
    p.SolveAgain();
    EXPECT_EQ(p.solution, solution);
    EXPECT_EQ(p.clueInfo.numSolutions, 1);

    // Two 9s in the first row cannot be solved, so the count is 0 and the solution becomes a copy
    // of the values as they stand.
    p.cellValues[0] = 9;
    p.cellValues[1] = 9;
    p.SolveAgain();
    EXPECT_EQ(p.clueInfo.numSolutions, 0);
    EXPECT_EQ(p.solution, p.cellValues);
}

TEST_F(PuzzleTest, HintPointsAtItsCell) {
    Puzzle p(123457);
    auto h = p.Hint();
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(p.hint, h->cell);
    // A hint points at an empty cell and leaves it empty; placing the digit is a separate step.
    EXPECT_EQ(p.cellValues[h->cell], 0);
    p.cellValues = p.solution;
    EXPECT_FALSE(p.Hint().has_value());
    // A full grid has no cell to hint at, and the earlier hint is cleared rather than left
    // pointing at a filled cell.
    EXPECT_EQ(p.hint, -1);
}

}  // namespace
