// The player aids without a window: the board check before hints and what it puts right, the
// mistakes shown, digit first, the digits left on the keys and a tapped given lighting its digit.
#include "session_fixture.h"

#include "engine/sudoku_utils.h"
#include "model/board_check.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "platform/memory_preference_store.h"
#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using GameMode = GameManager::GameMode;
using CellState = Puzzle::CellState;
using Assist = PuzzleSession::Assist;
using Kind = BoardCheck::Kind;

// The session of SessionTest, with the board check on as it starts.
class PlayerAidsTest : public SessionTest {
protected:
    std::vector<int> Empty() const {
        std::vector<int> cells;
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i)
            if (session.puzzle->cellValues[i] == 0) cells.push_back(i);
        return cells;
    }
    // A digit for `cell` that is not its solution and clashes with no digit on the board.
    int QuietWrongDigit(int cell) const {
        const Puzzle& p = *session.puzzle;
        for (int d = 1; d <= 9; ++d) {
            if (d == p.solution[cell]) continue;
            const bool seen = std::any_of(SudokuUtils::linkCells[cell].begin(), SudokuUtils::linkCells[cell].end(),
                                          [&](uint8_t peer) { return p.cellValues[peer] == d; });
            if (!seen) return d;
        }
        return 0;
    }
    // A player's entry the way the keys make it.
    void Put(int cell, int digit, bool note = false) {
        ASSERT_TRUE(session.Select(cell));
        ASSERT_TRUE(session.Enter(digit, note).has_value());
        session.Select(-1);
    }
};

TEST_F(PlayerAidsTest, NothingIsFoundOnABoardThatAgreesWithTheSolution) {
    const std::vector<int> empty = Empty();
    Put(empty[0], P().solution[empty[0]]);
    Put(empty[1], P().solution[empty[1]], true);
    EXPECT_FALSE(BoardCheck::Find(P()).has_value());
    GameManager::hintPoints = 3;
    EXPECT_EQ(session.PlayAssist().what, Assist::GiveHint);
    EXPECT_EQ(session.checkCell, -1);
}

// A wrong digit is named and costs nothing, with no points too; undoing to before it brings back
// the board as it was, later correct entries and notes undone as well.
TEST_F(PlayerAidsTest, AWrongDigitIsNamedFreeAndUndoneToTheBoardBeforeIt) {
    GameManager::hintPoints = 0;
    const std::vector<int> empty = Empty();
    Put(empty[0], P().solution[empty[0]]);
    Put(empty[3], P().solution[empty[3]], true);
    const std::array<int, 81> valuesBefore = P().cellValues;
    const std::array<int, 81> notesBefore = P().noteMasks;
    const int wrongCell = empty[1];
    const int wrong = QuietWrongDigit(wrongCell);
    ASSERT_GT(wrong, 0);
    Put(wrongCell, wrong);
    Put(empty[2], P().solution[empty[2]]);
    Put(empty[4], P().solution[empty[4]] % 9 + 1, true);

    const PuzzleSession::AssistStep step = session.PlayAssist();
    ASSERT_EQ(step.what, Assist::BoardCheck);
    ASSERT_TRUE(step.finding.has_value());
    EXPECT_EQ(step.finding->cell, wrongCell);
    EXPECT_EQ(step.finding->kind, Kind::WrongDigit);
    EXPECT_EQ(step.finding->digit, wrong);
    EXPECT_TRUE(step.finding->Undoes());
    EXPECT_EQ(step.finding->undoSteps, 3);
    EXPECT_EQ(session.checkCell, wrongCell);
    EXPECT_EQ(GameManager::hintPoints, 0);
    EXPECT_EQ(session.hintLevel, 0);

    const PuzzleSession::Shown shown = session.FixFinding();
    EXPECT_TRUE(shown.digits);
    EXPECT_EQ(P().cellValues, valuesBefore);
    EXPECT_EQ(P().noteMasks, notesBefore);
    EXPECT_EQ(session.checkCell, -1);
    EXPECT_FALSE(BoardCheck::Find(P()).has_value());
}

// Where the history does not reach (a loaded board, a wrong note), the answer removes what is
// wrong and can itself be undone.
TEST_F(PlayerAidsTest, WithoutHistoryTheWrongDigitOrNotesAreRemoved) {
    const std::vector<int> empty = Empty();
    struct Case {
        const char* name;
        bool digit;
    };
    const Case cases[] = {
        {"digit without history", true},
        {"notes leaving out the solution", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.puzzle.emplace(int32_t{12347});
        const int cell = empty[5];
        const int wrong = QuietWrongDigit(cell);
        if (c.digit) {
            P().cellValues[cell] = wrong;
        } else {
            Put(cell, wrong, true);
            Put(cell, P().solution[cell] % 9 + 1 == wrong ? wrong % 9 + 1 : P().solution[cell] % 9 + 1, true);
        }
        // A correct note elsewhere is no finding.
        Put(empty[0], P().solution[empty[0]], true);
        const std::array<int, 81> values = P().cellValues;
        const std::array<int, 81> notes = P().noteMasks;

        const PuzzleSession::AssistStep step = session.PlayAssist();
        ASSERT_EQ(step.what, Assist::BoardCheck);
        EXPECT_EQ(step.finding->cell, cell);
        EXPECT_EQ(step.finding->kind, c.digit ? Kind::WrongDigit : Kind::WrongNotes);
        EXPECT_FALSE(step.finding->Undoes());

        session.FixFinding();
        EXPECT_EQ(P().cellValues[cell], 0);
        EXPECT_EQ(P().noteMasks[cell], c.digit ? notes[cell] : 0);
        EXPECT_EQ(P().noteMasks[empty[0]], notes[empty[0]]);
        EXPECT_FALSE(BoardCheck::Find(P()).has_value());
        session.Undo();
        EXPECT_EQ(P().cellValues, values);
        EXPECT_EQ(P().noteMasks, notes);
    }
}

// The first wrong digit in reading order comes before any wrong notes.
TEST_F(PlayerAidsTest, TheFirstWrongDigitComesBeforeWrongNotes) {
    const std::vector<int> empty = Empty();
    Put(empty[0], P().solution[empty[0]] % 9 + 1, true);
    const int late = empty.back();
    const int early = empty[10];
    P().cellValues[late] = QuietWrongDigit(late);
    P().cellValues[early] = QuietWrongDigit(early);
    EXPECT_EQ(BoardCheck::Find(P())->cell, early);
    P().cellValues[early] = 0;
    EXPECT_EQ(BoardCheck::Find(P())->cell, late);
    P().cellValues[late] = 0;
    EXPECT_EQ(BoardCheck::Find(P())->cell, empty[0]);
}

// With the check off the same board gets today's ladder: asked first, then the hint.
TEST_F(PlayerAidsTest, WithTheCheckOffAWrongDigitGetsTheHintLadder) {
    GameOptions::boardCheck = false;
    GameManager::hintPoints = 3;
    const int cell = Empty()[0];
    Put(cell, QuietWrongDigit(cell));
    EXPECT_EQ(session.PlayAssist().what, Assist::GiveHint);
    EXPECT_EQ(session.checkCell, -1);
    GameManager::hintPoints = 0;
    EXPECT_EQ(session.PlayAssist().what, Assist::NoHintPoints);
}

// A typed-in puzzle is checked against its one solution.
TEST_F(PlayerAidsTest, ATypedInPuzzleIsCheckedAgainstItsSolution) {
    const Puzzle generated(int32_t{12347});
    Puzzle typed(SudokuInfo::Level::None);
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (generated.cellStates[i] == CellState::Clue) typed.cellValues[i] = generated.cellValues[i];
    }
    typed.SolveAgain();
    typed.SetClueStates();
    ASSERT_EQ(typed.clueInfo.numSolutions, 1);
    session.puzzle = typed;
    const int cell = Empty()[0];
    Put(cell, QuietWrongDigit(cell));
    const PuzzleSession::AssistStep step = session.PlayAssist();
    ASSERT_EQ(step.what, Assist::BoardCheck);
    EXPECT_EQ(step.finding->cell, cell);
}

TEST_F(PlayerAidsTest, MistakesShowOnlyWhenAskedAndNeverForNotesOrGivens) {
    const std::vector<int> empty = Empty();
    const int wrongCell = empty[0];
    Put(wrongCell, P().solution[wrongCell] % 9 + 1);
    Put(empty[1], P().solution[empty[1]]);
    Put(empty[2], P().solution[empty[2]] % 9 + 1, true);
    EXPECT_FALSE(session.ShowsMistake(wrongCell)) << "off by default";
    GameOptions::showMistakes = true;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) EXPECT_EQ(session.ShowsMistake(i), i == wrongCell) << i;
    GameManager::editMode = true;
    EXPECT_FALSE(session.ShowsMistake(wrongCell)) << "not while typing in";
}

// Digit first: a key chosen with no cell selected places its digit on each tapped empty cell,
// takes it off a cell holding it, toggles it as a note in note mode; undo works as for
// cell-first entry, and the chosen key again ends it.
TEST_F(PlayerAidsTest, DigitFirstPlacesRemovesNotesAndUndoes) {
    GameOptions::digitFirst = true;
    const std::vector<int> empty = Empty();
    const int digit = P().solution[empty[0]];
    ASSERT_TRUE(session.Enter(digit, false).has_value());
    EXPECT_EQ(session.chosenDigit, digit);
    EXPECT_EQ(session.showDigit, digit);

    ASSERT_TRUE(session.Tap(empty[0], false).has_value());
    EXPECT_EQ(P().cellValues[empty[0]], digit);
    EXPECT_TRUE(session.needSave);
    EXPECT_EQ(session.selected, -1);
    EXPECT_EQ(session.chosenDigit, digit) << "the digit stays chosen";
    EXPECT_EQ(session.showDigit, digit);

    // A given, a cell with another digit and a tap beside the grid change nothing.
    EXPECT_FALSE(session.Tap(FirstClue(), false).has_value());
    P().cellValues[empty[1]] = digit % 9 + 1;
    EXPECT_FALSE(session.Tap(empty[1], false).has_value());
    P().cellValues[empty[1]] = 0;
    EXPECT_FALSE(session.Tap(-1, false).has_value());
    EXPECT_EQ(session.chosenDigit, digit);

    ASSERT_TRUE(session.Tap(empty[0], false).has_value());
    EXPECT_EQ(P().cellValues[empty[0]], 0) << "a tap on the chosen digit removes it";
    ASSERT_TRUE(session.Tap(empty[2], true).has_value());
    EXPECT_EQ(P().noteMasks[empty[2]], 1 << (digit - 1));
    ASSERT_TRUE(session.Tap(empty[2], true).has_value());
    EXPECT_EQ(P().noteMasks[empty[2]], 0);

    session.Undo();
    EXPECT_EQ(P().noteMasks[empty[2]], 1 << (digit - 1));
    EXPECT_EQ(session.selected, -1) << "undo selects no cell while a digit is chosen";
    EXPECT_EQ(session.showDigit, digit);
    session.Undo();
    EXPECT_EQ(P().noteMasks[empty[2]], 0);
    session.Undo();
    EXPECT_EQ(P().cellValues[empty[0]], digit);
    session.Undo();
    EXPECT_EQ(P().cellValues[empty[0]], 0);

    // Another key chooses its digit; the chosen one again ends the mode, as does Escape.
    ASSERT_TRUE(session.Enter(digit % 9 + 1, false).has_value());
    EXPECT_EQ(session.chosenDigit, digit % 9 + 1);
    session.Enter(digit % 9 + 1, false);
    EXPECT_EQ(session.chosenDigit, -1);
    EXPECT_EQ(session.showDigit, -1);
    session.Enter(digit, false);
    EXPECT_TRUE(session.EndDigitFirst());
    EXPECT_FALSE(session.EndDigitFirst());

    // Off, a digit with nothing selected only lights its cells.
    GameOptions::digitFirst = false;
    session.Enter(digit, false);
    EXPECT_EQ(session.chosenDigit, -1);
    EXPECT_EQ(session.showDigit, digit);
}

TEST_F(PlayerAidsTest, DigitFirstWinsThePuzzleAndThenEnds) {
    GameOptions::digitFirst = true;
    bool solved = false;
    for (int digit = 1; digit <= 9 && !solved; ++digit) {
        session.Enter(digit, false);
        ASSERT_EQ(session.chosenDigit, digit);
        for (const int cell : Empty()) {
            if (P().solution[cell] != digit) continue;
            const std::optional<PuzzleSession::Shown> shown = session.Tap(cell, false);
            ASSERT_TRUE(shown.has_value());
            solved = shown->solved;
        }
        if (!solved) session.Enter(digit, false);
    }
    EXPECT_TRUE(solved);
    EXPECT_TRUE(P().solved);
    EXPECT_EQ(session.chosenDigit, -1);
}

// Nine of each digit less those on the board, through entries, notes, undo and clear.
TEST_F(PlayerAidsTest, DigitsLeftFollowEntriesUndoAndClear) {
    const std::array<int, 10> start = PuzzleSession::DigitsLeft(P());
    int givens = 0;
    for (int d = 1; d <= 9; ++d) givens += 9 - start[d];
    EXPECT_EQ(givens, P().clueInfo.numClues);
    EXPECT_EQ(start[0], 0);

    const std::vector<int> empty = Empty();
    const int digit = P().solution[empty[0]];
    Put(empty[0], digit);
    EXPECT_EQ(PuzzleSession::DigitsLeft(P())[digit], start[digit] - 1);
    Put(empty[1], digit, true);
    EXPECT_EQ(PuzzleSession::DigitsLeft(P())[digit], start[digit] - 1) << "notes do not count";
    session.Undo();
    session.Undo();
    EXPECT_EQ(PuzzleSession::DigitsLeft(P()), start);
    Put(empty[0], digit);
    session.Clear();
    EXPECT_EQ(PuzzleSession::DigitsLeft(P()), start);

    // A digit placed more than nine times never counts below nothing.
    for (int i = 0; i < 12; ++i) P().cellValues[empty[i]] = 5;
    EXPECT_EQ(PuzzleSession::DigitsLeft(P())[5], 0);
}

// A tapped given lights its digit across the grid and leaves the selection for entry alone.
TEST_F(PlayerAidsTest, ATappedGivenLightsItsDigitWithoutBeingSelected) {
    const int clue = FirstClue();
    const int cell = Empty()[0];
    ASSERT_TRUE(session.Select(cell));
    ASSERT_TRUE(session.Tap(clue, false).has_value());
    EXPECT_EQ(session.showDigit, P().cellValues[clue]);
    EXPECT_EQ(session.selected, cell);
    GameManager::editMode = true;
    EXPECT_FALSE(session.Tap(clue, false).has_value()) << "typing in, a given is edited, not lit";
}

// The digit a hint implies for its cell on `digits`: a naked single's one candidate, a hidden
// single's digit with one place in the group; 0 for a guess.
int ImpliedDigit(const Hinter::HintInfo& info, const Grid& digits) {
    const auto candidates = [&](int cell) {
        int mask = 0x1ff;
        for (const uint8_t peer : SudokuUtils::linkCells[cell])
            if (digits[peer] >= 1 && digits[peer] <= 9) mask &= ~(1 << (digits[peer] - 1));
        return mask;
    };
    const int own = candidates(info.cell);
    switch (info.reason) {
        case Hinter::Reason::NakedSingle:
            for (int d = 1; d <= 9; ++d)
                if (own == 1 << (d - 1)) return d;
            return -1;
        case Hinter::Reason::HiddenSingle:
            for (int d = 1; d <= 9; ++d) {
                if (!(own & (1 << (d - 1)))) continue;
                int places = 0;
                for (const uint8_t c : SudokuUtils::grpCells[info.extra])
                    if (digits[c] == 0 && (candidates(c) & (1 << (d - 1)))) ++places;
                if (places == 1) return d;
            }
            return -1;
        case Hinter::Reason::BestGuess: return 0;
    }
    return -1;
}

// Over 2,000 partial boards of generated puzzles with one to three wrong digits (none clashing
// with another digit) the first step of a hint names the first wrong cell; over 2,000 correct
// ones every hint's digit is the solution's.
TEST_F(PlayerAidsTest, OnRandomBoardsTheCheckNamesAWrongCellAndHintsOnCorrectBoardsAreRight) {
    constexpr int PUZZLES = 50;
    constexpr int BOARDS = 40;  // of each kind, for each puzzle
    std::mt19937 random(20261225);
    GameManager::hintPoints = 1000000;
    int wrongBoards = 0;
    int correctHints = 0;
    for (int p = 0; p < PUZZLES; ++p) {
        const Puzzle generated(static_cast<int32_t>(1000 + p * 7919));
        int wrongHere = 0;
        for (int b = 0; b < 2 * BOARDS || wrongHere < BOARDS; ++b) {
            session.puzzle = generated;
            session.hintLevel = 0;
            std::vector<int> empty = Empty();
            std::shuffle(empty.begin(), empty.end(), random);
            const int filled = std::uniform_int_distribution<int>(0, static_cast<int>(empty.size()) - 4)(random);
            for (int i = 0; i < filled; ++i) P().cellValues[empty[i]] = P().solution[empty[i]];

            if (b < BOARDS) {
                // Correct: the hint's digit is the solution's.
                P().Check(false);
                ASSERT_EQ(session.PlayAssist().what, Assist::GiveHint);
                ASSERT_TRUE(session.TakeHint().given);
                const int implied = ImpliedDigit(*session.hintInfo, P().cellValues);
                ASSERT_GE(implied, 0) << "puzzle " << p << " board " << b;
                if (implied > 0) {
                    EXPECT_EQ(implied, P().solution[session.hintInfo->cell]) << "puzzle " << p << " board " << b;
                    ++correctHints;
                }
                continue;
            }
            if (wrongHere == BOARDS) break;
            const int wrongs = std::uniform_int_distribution<int>(1, 3)(random);
            std::vector<int> wrongCells;
            for (int i = filled; i < static_cast<int>(empty.size()) && static_cast<int>(wrongCells.size()) < wrongs;
                 ++i) {
                const int digit = QuietWrongDigit(empty[i]);
                if (digit == 0) continue;
                P().cellValues[empty[i]] = digit;
                wrongCells.push_back(empty[i]);
            }
            // A board so full that every wrong digit would clash shows the clash itself.
            if (wrongCells.empty()) continue;
            P().Check(false);
            ++wrongHere;
            const PuzzleSession::AssistStep step = session.PlayAssist();
            ASSERT_EQ(step.what, Assist::BoardCheck) << "puzzle " << p << " board " << b;
            EXPECT_EQ(step.finding->cell, *std::min_element(wrongCells.begin(), wrongCells.end()));
        }
        wrongBoards += wrongHere;
    }
    EXPECT_EQ(wrongBoards, PUZZLES * BOARDS);
    // Most correct boards have a single to show (the rest a cell to guess in).
    EXPECT_GT(correctHints, PUZZLES * BOARDS / 2);
}

}  // namespace
