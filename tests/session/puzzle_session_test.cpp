// The rules of play without a window: digits and notes, the start counted once, the hint ladder
// and its points, the wait for the hint advert and its reward, solve tickets, recording a win,
// resuming and leaving, the Clear tool, the board's marks, the keyboard's moves and saving a
// typed-in puzzle.
#include "session_fixture.h"

#include "engine/process_state.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/last_solved.h"
#include "platform/failing_preference_store.h"
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "platform/wall_clock.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"
#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

using GameMode = GameManager::GameMode;
using CellState = Puzzle::CellState;
using Assist = PuzzleSession::Assist;
using Ticket = PuzzleSession::Ticket;

// The day number given to daily puzzles in the tests that win one. The wheel is earned once for a
// day number, so a test that needs a second day has to use another value.
constexpr int32_t DAY = 20445;

// Walks the achievement table and lets the first item with this type and goal decide. A pair that
// is not in the table also gives false, so an expectation of false proves something only for a
// pair that exists.
bool AchievementDone(Achievements::AchType type, int goal) {
    for (const Achievements::Item& item : Achievements::allItems) {
        if (item.type == type && item.goal == goal) return item.state == Achievements::AchState::Done;
    }
    return false;
}

// Helpers for reading and filling the session's board directly. What they write bypasses Enter, so
// it leaves no undo step, counts no start and does not set needSave. Tests rely on this to set up
// a nearly finished board and then watch a single real entry.
class PuzzleSessionTest : public SessionTest {
protected:
    // Gives the empty cell that comes after `skip` other empty ones, in reading order, or -1 when
    // there are too few. The order of the condition matters: skip is compared and lowered on empty
    // cells alone. With cells 2, 5 and 7 empty and skip 1, cell 2 lowers it to 0 and cell 5 is
    // returned.
    int FirstEmpty(int skip = 0) {
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i)
            if (P().cellValues[i] == 0 && skip-- == 0) return i;
        return -1;
    }
    // Every empty cell but the first filled with its solution.
    void FillAllButOne() {
        // FirstEmpty(1) names the second empty cell. Filling it makes the next empty one second,
        // so the loop runs until a single empty cell is left and -1 ends it. The first empty cell
        // is passed over each time and stays free for the test's own entry.
        for (int i = FirstEmpty(1); i >= 0; i = FirstEmpty(1)) P().cellValues[i] = P().solution[i];
        // The digits were written straight into the array, so the puzzle's own check has to be run
        // by hand to bring its derived marks, such as the clashes, up to date.
        P().Check(false);
    }
    // The puzzle stored for the mode and slot, read as the screen reads it on coming back.
    static std::optional<Puzzle> Stored() {
        // Resume loads a stored puzzle when the level is 0 and then sets the level to that
        // puzzle's. The level is therefore set to 0 for the read and put back afterwards, so that
        // looking at the store does not disturb the test.
        const int level = GameManager::puzzleLevel;
        GameManager::puzzleLevel = 0;
        // A second session does the reading, so the board under test stays as it is and the result
        // comes from the store, not from memory. The result is empty when nothing is stored for
        // the current mode and slot.
        PuzzleSession other;
        other.Resume();
        GameManager::puzzleLevel = level;
        return other.puzzle;
    }
};

TEST_F(PuzzleSessionTest, DigitsNotesAndErasing) {
    const int cell = FirstEmpty();
    // Taking the solution modulo 9 and adding 1 gives the next digit, with 9 going round to 1: 4
    // becomes 5 and 9 becomes 1. The result is in 1 to 9 and differs from the solution, though it
    // may clash with a digit on the board.
    const int digit = P().solution[cell] % 9 + 1;  // a wrong digit: the puzzle stays unsolved

    // Nothing selected: a digit is only highlighted, erase does nothing.
    EXPECT_FALSE(session.Enter(0, false).has_value());
    // A returned value means there is something new to show, here the highlight alone. The puzzle
    // itself is unchanged, which is why needSave has to stay false.
    ASSERT_TRUE(session.Enter(digit, false).has_value());
    EXPECT_EQ(session.showDigit, digit);
    EXPECT_FALSE(session.needSave);

    // A given cell cannot be selected nor changed.
    EXPECT_FALSE(session.Select(FirstClue()));

    // Notes toggle on an empty cell; erasing in note mode leaves an empty cell alone.
    ASSERT_TRUE(session.Select(cell));
    // Selecting a cell drops the highlight that the digit key set above.
    EXPECT_EQ(session.showDigit, -1);
    ASSERT_TRUE(session.Enter(4, true).has_value());
    // The note for digit d is bit d - 1, so a 4 gives 1 << 3, which is 8.
    EXPECT_EQ(P().noteMasks[cell], 1 << 3);
    EXPECT_EQ(session.selected, cell);
    // The note 4 is still in the cell here. The next Enter toggles it off and the mask becomes 0;
    // had this erase removed it, that Enter would set it again and the mask would be 8.
    EXPECT_FALSE(session.Enter(0, true).has_value());
    ASSERT_TRUE(session.Enter(4, true).has_value());
    EXPECT_EQ(P().noteMasks[cell], 0);

    // A digit fills the cell, drops the selection, highlights the digit and waits to be saved.
    session.needSave = false;
    const std::optional<PuzzleSession::Shown> shown = session.Enter(digit, false);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->digits);
    // Another empty cell would not matter here: the digit is wrong, so even a full board would not
    // count as solved.
    EXPECT_FALSE(shown->solved);
    EXPECT_EQ(P().cellValues[cell], digit);
    EXPECT_EQ(session.selected, -1);
    EXPECT_EQ(session.showDigit, digit);
    // The flag was cleared just before the entry, so it can come from this digit and not from the
    // notes toggled earlier.
    EXPECT_TRUE(session.needSave);

    // A filled cell takes no note; undo empties it again and selects it.
    ASSERT_TRUE(session.Select(cell));
    EXPECT_FALSE(session.Enter(5, true).has_value());
    // The refused note must leave no step in the history. Otherwise this one undo would take back
    // nothing visible and the digit would still be in the cell.
    session.Undo();
    EXPECT_EQ(P().cellValues[cell], 0);
    EXPECT_EQ(session.selected, cell);
}

TEST_F(PuzzleSessionTest, GivensAndRevealedDigitsCannotBeSelectedAPlayersWrongDigitCan) {
    const int revealed = FirstEmpty();
    const int wrong = FirstEmpty(1);
    // Reveal gives the cell the Reveal state, which fixes it like a clue. The wrong digit on the
    // next line is written with the cell's state left alone, so the cell remains the player's to
    // change.
    P().Reveal(revealed);
    P().cellValues[wrong] = P().solution[wrong] % 9 + 1;
    ASSERT_TRUE(session.Select(wrong));
    // A refused Select has to leave the earlier selection untouched, for a clue and for a revealed
    // cell alike. That is why the wrong cell is selected before the loop.
    for (const int fixed : {FirstClue(), revealed}) {
        SCOPED_TRACE(fixed);
        EXPECT_TRUE(session.IsFixedCell(fixed));
        EXPECT_FALSE(session.Select(fixed));
        EXPECT_EQ(session.selected, wrong) << "the selection stays";
    }
    EXPECT_FALSE(session.IsFixedCell(wrong));
}

TEST_F(PuzzleSessionTest, TheLastDigitSolvesAndASolvedPuzzleTakesNoKeys) {
    // With one empty cell left, its solution is the entry that completes the board, so both the
    // returned value and the puzzle must report the win.
    FillAllButOne();
    const int cell = FirstEmpty();
    ASSERT_TRUE(session.Select(cell));
    const std::optional<PuzzleSession::Shown> shown = session.Enter(P().solution[cell], false);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->solved);
    EXPECT_TRUE(P().solved);
    // The winning entry dropped the selection. On an unsolved puzzle a digit with nothing selected
    // still returns a value for its highlight; on a solved one even that is refused.
    EXPECT_FALSE(session.Enter(1, false).has_value());
}

TEST_F(PuzzleSessionTest, TheFirstEntryCountsTheStartOnce) {
    // The counting of starts and the advert are separate rules: a daily start is counted but makes
    // no advert due, while a custom start makes one due but is not counted.
    struct Case {
        GameMode mode;
        int starts;       // starts counted in the mode's record
        bool showAdvert;  // an interstitial is due afterwards
    };
    for (const Case& c :
         {Case{GameMode::Plain, 1, true}, Case{GameMode::Daily, 1, false}, Case{GameMode::Custom, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Statistics, the advert flag and the puzzle are all renewed for each mode, since a start
        // left from the previous case would hide a missing one or add to the count.
        Statistics::Reset();
        GameManager::mode = c.mode;
        GameManager::showAdvert = false;
        session.puzzle.emplace(int32_t{12347});
        // A note leaves the cell empty, so both rounds pick the same cell: the first sets the note
        // 1 and the second takes it off. A note is thus enough to start the puzzle, and the second
        // entry must not count another start.
        for (int entry = 0; entry < 2; ++entry) {
            ASSERT_TRUE(session.Select(FirstEmpty()));
            ASSERT_TRUE(session.Enter(1, true).has_value());
        }
        EXPECT_TRUE(P().started);
        // The table is indexed by mode and by level less one. An entry stays empty until something
        // is recorded for it, which the next check reads as no starts.
        const std::optional<Statistics::Stats>& stats =
            Statistics::allStats[static_cast<int>(c.mode)][static_cast<int>(P().clueInfo.level) - 1];
        EXPECT_EQ(stats ? stats->numStarts : 0, c.starts);
        EXPECT_EQ(GameManager::showAdvert, c.showAdvert);
    }
}

TEST_F(PuzzleSessionTest, TheHintLadderCostsAPointAStepAndRevealsOnTheThird) {
    // Two points for a ladder of three steps: the count goes 2, 1, 0 and must then stay at 0
    // instead of turning negative.
    GameManager::hintPoints = 2;
    EXPECT_EQ(session.PlayAssist().what, Assist::GiveHint);

    const PuzzleSession::HintStep where = session.TakeHint();
    EXPECT_TRUE(where.given);
    EXPECT_EQ(where.level, 1);
    // The first step stores its cell in the puzzle's hint. The last step has to reveal this same
    // cell, so it is kept here to compare with.
    const int cell = P().hint;
    ASSERT_GE(cell, 0);
    EXPECT_EQ(GameManager::hintPoints, 1);

    const PuzzleSession::HintStep what = session.TakeHint();
    EXPECT_EQ(what.level, 2);
    EXPECT_FALSE(what.message.empty());
    EXPECT_EQ(GameManager::hintPoints, 0);

    // The last point is gone: the Assist tool turns to the advert, the ladder still goes on.
    EXPECT_EQ(session.PlayAssist().what, Assist::NoHintPoints);
    // The lack of points is judged by PlayAssist; TakeHint does not refuse at zero. A caller that
    // must not give a free step therefore has to ask PlayAssist first.
    const PuzzleSession::HintStep reveal = session.TakeHint();
    EXPECT_EQ(reveal.level, 3);
    EXPECT_TRUE(reveal.shown.digits);
    EXPECT_EQ(P().cellValues[cell], P().solution[cell]);
    // The state Reveal, unlike a player's digit, makes the cell fixed, so it can no longer be
    // selected or changed.
    EXPECT_EQ(P().cellStates[cell], CellState::Reveal);
    EXPECT_EQ(GameManager::hintPoints, 0);
    EXPECT_TRUE(session.needSave);
}

TEST_F(PuzzleSessionTest, AskingFirstNamesTheStepAndNoHintsForAClashOrASolvedPuzzle) {
    GameOptions::confirmHints = true;
    GameManager::hintPoints = 5;
    // The question names the step: where to look, what to look for, the number.
    for (int level = 0; level < 3; ++level) {
        // The level tells how many steps have been taken, so the question sees 0, 1 and 2 before
        // the three steps. PlayAssist itself moves nothing on; the level rises with TakeHint.
        EXPECT_EQ(session.hintLevel, level);
        EXPECT_EQ(session.PlayAssist().what, Assist::AskHint);
        session.TakeHint();
    }

    // An empty cell given the digit of a clue in its row: a notice, and no point spent.
    const int hintPoints = GameManager::hintPoints;
    const int cell = FirstEmpty();
    for (int col = 0; col < 9; ++col) {
        // Dividing by 9 and multiplying again gives the first cell of the row: for cell 14 that is
        // 9, so the loop visits cells 9 to 17.
        const int other = cell / 9 * 9 + col;
        // Each clue in the row overwrites the digit before it, so the last one stays. One clue in
        // the row is enough; with none the assertion on the clash stops the test.
        if (P().cellStates[other] == CellState::Clue) P().cellValues[cell] = P().cellValues[other];
    }
    P().Check(false);
    ASSERT_TRUE(P().cellClashes[cell]);
    const PuzzleSession::AssistStep clash = session.PlayAssist();
    EXPECT_EQ(clash.what, Assist::Notice);
    EXPECT_EQ(clash.notice, PuzzleSession::Notice::Clash);
    EXPECT_EQ(GameManager::hintPoints, hintPoints);
    // The clash is still on the board when the puzzle is marked solved by hand, so the answer also
    // shows that a solved puzzle is noticed before a clash.
    P().solved = true;
    const PuzzleSession::AssistStep solved = session.PlayAssist();
    EXPECT_EQ(solved.what, Assist::Notice);
    EXPECT_EQ(solved.notice, PuzzleSession::Notice::Solved);
}

TEST_F(PuzzleSessionTest, ADeadEndGetsANoticeAndCostsNoPoint) {
    // Row 0 holds 1-8 and column 0 a 9: the corner has no digit left, with no clash.
    const auto deadEnd = [this](bool givens) {
        // Cell 0 sees 1 to 8 along its row and the 9 of cell 9 below it, so each of the nine
        // digits is ruled out. The 9 shares no row, column or box with another 9, hence no clash.
        session.puzzle.emplace(SudokuInfo::Level::None);
        for (int c = 1; c < 9; ++c) P().cellValues[c] = c;
        P().cellValues[9] = 9;
        // As givens the digits become clues and the solutions are counted anew, which finds none.
        // Without this step the puzzle still has the solution count of an empty grid, and the dead
        // end shows up later, when a hint is sought.
        if (givens) {
            P().SetClueStates();
            P().SolveAgain();
        }
        P().Check(false);
    };
    GameManager::hintPoints = 3;

    // Given so, the puzzle has no solution: a notice before the ladder.
    deadEnd(true);
    const PuzzleSession::AssistStep step = session.PlayAssist();
    EXPECT_EQ(step.what, Assist::Notice);
    EXPECT_EQ(step.notice, PuzzleSession::Notice::NoSolution);

    // Made by the player's digits the givens still have solutions, but there is no step to take.
    deadEnd(false);
    ASSERT_EQ(session.PlayAssist().what, Assist::GiveHint);
    // A step that cannot be given must leave everything as it was: the ladder at its start, no
    // hinted cell and the point unspent. Charging before the search succeeds would break this.
    EXPECT_FALSE(session.TakeHint().given);
    EXPECT_EQ(session.hintLevel, 0);
    EXPECT_EQ(P().hint, -1);
    EXPECT_EQ(GameManager::hintPoints, 3);
}

TEST_F(PuzzleSessionTest, TheFirstStepSelectsNothingAndKeepsAChosenDigit) {
    GameManager::hintPoints = 2;
    ASSERT_TRUE(session.Select(FirstEmpty()));
    // Selecting a cell has just cleared the highlight, so one is set by hand to show that the
    // hint's first step removes it.
    session.showDigit = 3;
    EXPECT_EQ(session.TakeHint().level, 1);
    EXPECT_EQ(session.selected, -1);
    EXPECT_EQ(session.showDigit, -1);

    // With digit first the chosen digit stays chosen and lit.
    session.puzzle.emplace(int32_t{12347});
    // Replacing the puzzle directly does not reset the session's ladder, which stands at 1 after
    // the step above. Without this line the next step would be the second.
    session.hintLevel = 0;
    GameOptions::digitFirst = true;
    ASSERT_TRUE(session.Enter(5, false).has_value());
    ASSERT_EQ(session.chosenDigit, 5);
    EXPECT_EQ(session.TakeHint().level, 1);
    EXPECT_EQ(session.chosenDigit, 5);
    EXPECT_EQ(session.showDigit, 5);
    EXPECT_EQ(session.selected, -1);
}

TEST_F(PuzzleSessionTest, AnEntryElsewhereStartsTheLadderAgain) {
    GameManager::hintPoints = 10;
    ASSERT_EQ(session.PlayAssist().what, Assist::GiveHint);
    ASSERT_EQ(session.TakeHint().level, 1);
    ASSERT_EQ(session.TakeHint().level, 2);
    const int hinted = P().hint;
    ASSERT_GE(hinted, 0);
    int other = FirstEmpty();
    // The entry has to go to a cell other than the hinted one, so the next empty cell is taken if
    // the first is the hint itself.
    if (other == hinted) other = FirstEmpty(1);
    ASSERT_TRUE(session.Select(other));
    // The digit is the right one, so that with the board check on the Assist tool goes on to a
    // hint instead of naming a wrong digit.
    ASSERT_TRUE(session.Enter(P().solution[other], false).has_value());
    // A hint belongs to the board it was worked out for, so a change elsewhere drops it. The next
    // step starts at level 1 and is paid for again: 10 points less two steps and then one more
    // leaves 7.
    EXPECT_EQ(P().hint, -1);
    ASSERT_EQ(session.PlayAssist().what, Assist::GiveHint);
    EXPECT_EQ(session.TakeHint().level, 1) << "from the first step, for a point";
    EXPECT_EQ(GameManager::hintPoints, 7);
}

TEST_F(PuzzleSessionTest, TheAdvertWaitIsToldInSecondsOrMinutes) {
    // Up to 90 seconds the wait is told in seconds, rounded up to the next ten: 1 gives 10 and 11
    // gives 20. Above that it is told in whole minutes, with halves going to the even number: 150
    // seconds are 2.5 minutes and give 2, 210 are 3.5 and give 4.
    struct Case {
        int64_t secondsLeft;
        bool offer;
        int64_t amount;      // the wait told, when no offer
        bool minutes;        // in minutes, else seconds
        int64_t storedLeft;  // hintAdTime afterwards, from now
    };
    const Case cases[] = {
        {-1000, true, 0, false, -1000}, {0, true, 0, false, 0},      {1, false, 10, false, 1},
        {11, false, 20, false, 11},     {90, false, 90, false, 90},  {91, false, 2, true, 91},
        {150, false, 2, true, 150},     {210, false, 4, true, 210},  {300, false, 5, true, 300},
        // A time far ahead (the clock was put back) is pulled back to one delay.
        {86400, false, 5, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        GameManager::hintAdTime = NOW_SECS + c.secondsLeft;
        const PuzzleSession::AdvertWait wait = session.HintAdvertWait(NOW_SECS);
        EXPECT_EQ(wait.offer, c.offer);
        // With an offer there is no wait to tell, so amount and minutes are compared just for the
        // cases without one.
        if (!c.offer) {
            EXPECT_EQ(wait.amount, c.amount);
            EXPECT_EQ(wait.minutes, c.minutes);
        }
        // The call may also change the stored time. A time in the past stays as it is, and one
        // within the delay too; the case a day ahead is cut to 300 seconds from now, which keeps a
        // changed clock from locking the advert away.
        EXPECT_EQ(GameManager::hintAdTime, NOW_SECS + c.storedLeft);
    }
}

TEST_F(PuzzleSessionTest, AWatchedOrFailedAdvertPaysPointsAndStartsTheWait) {
    using Result = AdManager::Result;
    using Reward = PuzzleSession::Reward;
    struct Case {
        // The result is held as a plain int so that the last case can pass a number that is none
        // of the three results above. It has to pay nothing and start no wait.
        int result;
        Reward reward;
        int points;
    };
    const Case cases[] = {
        {static_cast<int>(Result::Skipped), Reward::Skipped, 0},
        {static_cast<int>(Result::Finished), Reward::Points, 3},
        {static_cast<int>(Result::Failed), Reward::Points, 3},
        {7, Reward::Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        GameManager::hintPoints = 0;
        // Starting from 0 makes an untouched time visible: a skipped advert must leave it at 0,
        // while a paid one, the failed advert included, sets it to now plus the delay.
        GameManager::hintAdTime = 0;
        EXPECT_EQ(session.RewardAd(c.result, NOW_SECS), c.reward);
        EXPECT_EQ(GameManager::hintPoints, c.points);
        EXPECT_EQ(GameManager::hintAdTime, c.points > 0 ? NOW_SECS + AdManager::AD_HINT_DELAY : 0);
    }
}

TEST_F(PuzzleSessionTest, TheSolverSpendsOneTicketAPuzzle) {
    GameManager::mode = GameMode::Solver;
    GameManager::solveTickets = 0;
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::NoTickets);
    GameManager::solveTickets = 2;
    // Having a ticket leads to a question first; checking alone spends nothing. The ticket goes
    // when Solve runs, so the count falls from 2 to 1 below.
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::Ask);
    session.Solve();
    EXPECT_EQ(GameManager::solveTickets, 1);
    EXPECT_TRUE(P().solved);
    EXPECT_EQ(P().cellValues, P().solution);
    // The puzzle has been paid for, so it is solved without a further question although a ticket
    // is left.
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::Solve);

    // Outside the Solver mode the solution costs nothing.
    GameManager::mode = GameMode::Plain;
    // A new puzzle carries no ticket paid earlier, so the free solution here comes from the mode
    // and not from the ticket spent above. The count has to stay at 1.
    session.puzzle.emplace(int32_t{12347});
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::Solve);
    session.Solve();
    EXPECT_EQ(GameManager::solveTickets, 1);
}

TEST_F(PuzzleSessionTest, AChangedPuzzleNeedsANewTicketAndASolvedOneIsNotSolvedAgain) {
    GameManager::mode = GameMode::Solver;
    GameManager::solveOnly = true;
    GameManager::solveTickets = 1;
    // Solve returns whether it changed the board. The second call finds the solution already
    // there, so it must return false and not try to spend another ticket.
    ASSERT_TRUE(session.Solve());
    EXPECT_EQ(GameManager::solveTickets, 0);
    EXPECT_FALSE(session.Solve()) << "shown already: nothing changes";
    EXPECT_EQ(GameManager::solveTickets, 0);

    // Undone, the unchanged puzzle is solved again for nothing; after an entry it costs a ticket.
    session.Undo();
    // The whole solution is taken back by one undo. What was paid stays with the unchanged puzzle,
    // so the next check answers Solve even with no tickets left.
    ASSERT_FALSE(P().solved);
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::Solve);
    const int cell = FirstEmpty();
    ASSERT_TRUE(session.Select(cell));
    ASSERT_TRUE(session.Enter(P().solution[cell], false).has_value());
    // Even a correct digit makes this a different puzzle from the one paid for. With the last
    // ticket spent, the answer is NoTickets and not Ask.
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::NoTickets);
}

TEST_F(PuzzleSessionTest, TheKeysCountDigitsLeftOnlyWithTheOptionInPlay) {
    // The counts need the option on, typing in off and no puzzle opened just for its solution.
    // Each case after the first breaks one of these conditions and keeps the other two.
    struct Case {
        bool option;
        bool editMode;
        bool solveOnly;
        bool shown;
    };
    for (const Case& c : {Case{true, false, false, true}, Case{false, false, false, false}, Case{true, true, false, false},
                          Case{true, false, true, false}}) {
        // Packs the three flags into one number for the failure message: the option and solveOnly
        // without typing in read as 101.
        SCOPED_TRACE(c.option * 100 + c.editMode * 10 + c.solveOnly);
        GameOptions::digitsLeft = c.option;
        GameManager::editMode = c.editMode;
        GameManager::solveOnly = c.solveOnly;
        const std::optional<std::array<int, 10>> counts = session.ShownDigitsLeft();
        // The assertion guards the dereference below: when nothing is to be shown the counts are
        // an empty optional, not an array of zeros.
        ASSERT_EQ(counts.has_value(), c.shown);
        if (counts) {
            EXPECT_EQ(*counts, PuzzleSession::DigitsLeft(P()));
        }
    }
}

TEST_F(PuzzleSessionTest, ADailyWinEarnsTheWheelOnceADay) {
    GameManager::mode = GameMode::Daily;
    P().dayNum = 20445;
    // The return value tells whether this win earns the wheel. The second call has the same day
    // number and must give false.
    EXPECT_TRUE(session.RecordWin());
    EXPECT_FALSE(session.RecordWin());
    P().dayNum = 20446;
    GameManager::yesterday = true;
    // Yesterday's puzzle earns nothing and must not use up its day either: the same day number,
    // 20446, still earns the wheel two lines below once the flag is off.
    EXPECT_FALSE(session.RecordWin());
    GameManager::yesterday = false;
    EXPECT_TRUE(session.RecordWin());
}

// ---- Resuming, leaving and the win's records --------------------------------------------------

TEST_F(PuzzleSessionTest, TheMenusLevelZeroResumesTheStoredPuzzleElseANewOneIsMade) {
    // A level of 0 asks to resume, and any other level asks for a new puzzle even if one is
    // stored. When there is nothing to resume, 0 turns into Easy, except while typing in, where it
    // stays 0 and the new puzzle has no level.
    struct Case {
        const char* name;
        bool stored;     // a puzzle is stored for the mode and slot
        int level;       // the level the menu asked for; 0 resumes
        bool editMode;
        bool resumed;
        int levelAfter;  // the level of the new puzzle when none is resumed
    };
    const int easy = static_cast<int>(SudokuInfo::Level::Easy);
    const int hard = static_cast<int>(SudokuInfo::Level::Hard);
    const Case cases[] = {
        {"stored", true, 0, false, true, 0},
        {"nothing stored", false, 0, false, false, easy},
        {"a level asked for", true, hard, false, false, hard},
        {"typing in, nothing stored", false, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty store, or the puzzle saved by the first would be resumed by the
        // case that has nothing stored.
        PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
        ProcessState::ResetAll();
        // The reset puts the game manager's fields back too, so mode, editMode, slot and level
        // have to be set after it. The fixture's session is a separate object and keeps its
        // puzzle, which is the one stored here.
        GameManager::mode = GameMode::Plain;
        GameManager::editMode = c.editMode;
        if (c.stored) GameManager::SavePuzzle(P());
        GameManager::puzzleLevel = c.level;
        PuzzleSession opened;
        EXPECT_EQ(opened.Resume(), c.resumed);
        if (c.resumed) {
            ASSERT_TRUE(opened.puzzle.has_value());
            EXPECT_EQ(opened.puzzle->cellValues, P().cellValues);
            // Resuming replaces the 0 with the stored puzzle's own level, so code that wants to
            // resume again must set 0 anew.
            EXPECT_EQ(GameManager::puzzleLevel, static_cast<int>(P().clueInfo.level));
            continue;
        }
        EXPECT_FALSE(opened.puzzle.has_value());
        EXPECT_EQ(GameManager::puzzleLevel, c.levelAfter);
        // These stand for leftovers of an earlier board. NewPuzzle has to clear them, since the
        // selected cell and the check's cell would otherwise point into a board they were not made
        // for.
        opened.selected = 4;
        opened.chosenDigit = 3;
        opened.checkCell = 7;
        opened.NewPuzzle();
        ASSERT_TRUE(opened.puzzle.has_value());
        EXPECT_EQ(static_cast<int>(opened.puzzle->clueInfo.level), c.levelAfter);
        EXPECT_EQ(opened.selected, -1);
        EXPECT_EQ(opened.chosenDigit, -1);
        EXPECT_EQ(opened.checkCell, -1);
        EXPECT_TRUE(GameManager::HavePuzzle()) << "a new puzzle is stored at once";
    }
}

TEST_F(PuzzleSessionTest, ADailyWinEndedBeforeTheWheelStillOwesItOnResumingAndLeaving) {
    GameManager::mode = GameMode::Daily;
    P().dayNum = DAY;
    FillAllButOne();
    ASSERT_TRUE(session.Select(FirstEmpty()));
    ASSERT_TRUE(session.Enter(P().solution[session.selected], false)->solved);
    // Win records the result, stores the solved puzzle and notes in the store that the wheel is
    // owed. That stored note is what lets a later session find the debt.
    session.Win();
    EXPECT_TRUE(session.owesWheel);
    EXPECT_FALSE(session.needSave) << "the win stored the solved puzzle";

    // The game ended before the wheel: the next opening owes it, also on leaving at once.
    for (const bool yesterday : {true, false}) {
        SCOPED_TRACE(yesterday);
        // The case of yesterday comes first on purpose: it shows no debt, and the following case
        // must still find one, so looking at yesterday's puzzle must not use up the claim.
        GameManager::yesterday = yesterday;
        GameManager::puzzleLevel = 0;
        PuzzleSession again;
        ASSERT_TRUE(again.Resume());
        EXPECT_TRUE(again.puzzle->solved);
        EXPECT_EQ(again.owesWheel, !yesterday);
        // Leave returns whether the wheel has to be shown before going. It does not remove the
        // stored claim, as the sessions opened after this one still owe it.
        EXPECT_EQ(again.Leave(), !yesterday);
    }
    // Spun, it is owed no longer; the wheel itself ends the stored claim.
    PuzzleSession again;
    GameManager::puzzleLevel = 0;
    ASSERT_TRUE(again.Resume());
    // GiveWheel settles the debt for this session, so Leave returns false afterwards. The stored
    // claim is a separate value, and the line below ends it the way the wheel would.
    again.GiveWheel();
    EXPECT_FALSE(again.Leave());
    PreferenceStore::Instance().SetInt(GameManager::DAILY_WHEEL_KEY, -1);
    GameManager::puzzleLevel = 0;
    PuzzleSession afterSpin;
    ASSERT_TRUE(afterSpin.Resume());
    EXPECT_FALSE(afterSpin.owesWheel);
}

TEST_F(PuzzleSessionTest, AWinStoresThePuzzleItsRecordAndWhatItCountsInItsMode) {
    // `before` runs after the reset and sets what the mode needs on top of its slot; `check` runs
    // after the win with the solved puzzle and looks at what that mode should have counted.
    struct Case {
        const char* name;
        GameMode mode;
        int slot;
        std::function<void()> before;
        std::function<void(const Puzzle&)> check;
    };
    const Case cases[] = {
        {"Plain", GameMode::Plain, 1, [] {}, [](const Puzzle& p) { EXPECT_EQ(Statistics::GetStats(p).numSolves, 1); }},
        {"pyramid brick", GameMode::Sagas, 205,
         [] {
             // With tower 2 and slot 205 the win marks bricksDone[1][5]: towers count from one and
             // the table from zero, and the last part of the slot number is the brick.
             GameManager::sagaTower = 2;
             GameManager::sagaLevel = 1;
         },
         [](const Puzzle&) { EXPECT_TRUE(SagaState::bricksDone[1][5]); }},
        {"saved custom", GameMode::Custom, 2, [] {},
         [](const Puzzle& p) {
             // A custom win counts towards its achievement but not towards the solves in the
             // statistics, so both are checked.
             EXPECT_TRUE(AchievementDone(Achievements::AchType::Custom, 3));
             EXPECT_EQ(Statistics::GetStats(p).numSolves, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
        ProcessState::ResetAll();
        GameManager::mode = c.mode;
        GameManager::puzzleSlot = c.slot;
        // Called after the reset, which would otherwise put the saga's tower and level back to
        // their defaults.
        c.before();
        session.puzzle.emplace(int32_t{12347});
        // A recognisable time, set before the win, so that the record read back below can be told
        // from an empty or older one.
        P().secs = 321;
        FillAllButOne();
        ASSERT_TRUE(session.Select(FirstEmpty()));
        ASSERT_TRUE(session.Enter(P().solution[session.selected], false)->solved);
        session.Win();
        EXPECT_FALSE(session.owesWheel);
        EXPECT_FALSE(session.needSave);
        const std::optional<Puzzle> stored = Stored();
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(stored->solved);
        // The last win is kept under the number of its mode, so each case reads its own record.
        const std::optional<LastSolved::Entry> last = LastSolved::Load(static_cast<int32_t>(c.mode));
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->secs, 321);
        c.check(P());
    }
}

TEST_F(PuzzleSessionTest, TheWinIsStoredInOneTransaction) {
    struct Case {
        const char* name;
        GameMode mode;
        int slot;
        bool wheel;  // the owed wheel is stored with it
    };
    for (const Case& c : {Case{"Plain", GameMode::Plain, 1, false}, Case{"daily", GameMode::Daily, 3, true},
                          Case{"pyramid brick", GameMode::Sagas, 205, false}}) {
        SCOPED_TRACE(c.name);
        // This store counts its flushes and keeps what has reached the disk apart from what is
        // merely set, so a test can tell one write from several.
        const auto store = std::make_shared<FailingPreferenceStore>();
        PreferenceStore::Install(store);
        ProcessState::ResetAll();
        GameManager::mode = c.mode;
        GameManager::puzzleSlot = c.slot;
        GameManager::sagaTower = 2;
        GameManager::sagaLevel = 1;
        session.puzzle.emplace(int32_t{12347});
        P().dayNum = DAY;
        // The first entry of an unstarted puzzle counts the start and stores it at once. Marking
        // it started keeps that flush out, so the count is still 0 before the win.
        P().started = true;
        FillAllButOne();
        ASSERT_TRUE(session.Select(FirstEmpty()));
        ASSERT_TRUE(session.Enter(P().solution[session.selected], false)->solved);
        ASSERT_EQ(store->flushes, 0) << "the entry waits for the autosave or the win";

        session.Win();
        // Puzzle, counted win, last record and owed wheel must go out together. With several
        // flushes a game ended in between could keep a solved puzzle whose win was not counted, or
        // a win without its wheel.
        EXPECT_EQ(store->flushes, 1);
        // The checks read the disk and not the store, since a value that was set but not yet
        // flushed would also be found in the store itself.
        const MemoryPreferenceStore& disk = store->disk;
        EXPECT_TRUE(disk.HasKey(GameManager::StoreKey())) << "the solved puzzle";
        EXPECT_TRUE(disk.HasKey(GameManager::STATE_KEY)) << "the win counted";
        EXPECT_TRUE(disk.HasKey(LastSolved::Key(static_cast<int32_t>(c.mode))));
        EXPECT_EQ(disk.HasKey(GameManager::DAILY_WHEEL_KEY), c.wheel);
    }
}

TEST_F(PuzzleSessionTest, LeavingStoresThePuzzleButNotAShownSolution) {
    for (const bool solveOnly : {false, true}) {
        SCOPED_TRACE(solveOnly);
        ProcessState::ResetAll();
        GameManager::mode = solveOnly ? GameMode::Solver : GameMode::Plain;
        GameManager::solveOnly = solveOnly;
        session.puzzle.emplace(int32_t{12347});
        // The untouched puzzle is stored before the entry, so that there is something to read back
        // in both cases: leaving either replaces it with the new digit or, for a puzzle opened for
        // its solution, leaves the 0 in that cell.
        GameManager::SavePuzzle(P());
        const int cell = FirstEmpty();
        ASSERT_TRUE(session.Select(cell));
        ASSERT_TRUE(session.Enter(P().solution[cell], false).has_value());
        EXPECT_FALSE(session.Leave());
        const std::optional<Puzzle> stored = Stored();
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->cellValues[cell], solveOnly ? 0 : P().solution[cell]);
    }
}

TEST_F(PuzzleSessionTest, PendingMovesAreStoredOnceWhenAsked) {
    const auto store = std::make_shared<FailingPreferenceStore>();
    PreferenceStore::Install(store);
    // With no move pending the call returns false and must not flush.
    EXPECT_FALSE(session.SavePending()) << "nothing to store";
    EXPECT_EQ(store->flushes, 0);
    P().started = true;  // the start, counted and stored at once, is not this test's
    const int cell = FirstEmpty();
    ASSERT_TRUE(session.Select(cell));
    // A wrong digit keeps the puzzle unsolved, and the entry itself just marks the move as
    // pending; the write is left to SavePending.
    ASSERT_TRUE(session.Enter(P().solution[cell] % 9 + 1, false).has_value());
    ASSERT_TRUE(session.needSave);
    EXPECT_TRUE(session.SavePending());
    EXPECT_FALSE(session.needSave);
    EXPECT_EQ(store->flushes, 1);
    EXPECT_FALSE(store->Unsaved());
    EXPECT_TRUE(store->disk.HasKey(GameManager::StoreKey()));
    // Read through another session, so the digit is known to come from the store and not from the
    // board in memory.
    EXPECT_EQ(Stored()->cellValues[cell], P().cellValues[cell]);
    // The first call cleared needSave, so asking again finds nothing to do and the flush count
    // stays at 1.
    EXPECT_FALSE(session.SavePending());
    EXPECT_EQ(store->flushes, 1);
}

TEST_F(PuzzleSessionTest, OpeningASavedCustomPuzzleCountsAndTheDailyAnswerShowsAtOnce) {
    struct Case {
        GameMode mode;
        int slot;
        bool editMode;
        bool solveOnly;
        bool custom2;     // the achievement for playing a saved custom puzzle
        bool showAnswer;  // the solution is shown at once
    };
    const Case cases[] = {
        {GameMode::Custom, 2, false, false, true, false},
        {GameMode::Custom, 2, true, false, false, false},  // typing in is not playing it
        {GameMode::Daily, 1, false, true, false, true},
        {GameMode::Daily, 1, false, false, false, false},
        {GameMode::Solver, 1, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.editMode * 10 + c.solveOnly);
        // Puts the achievements back as well. Without it the first case's completed achievement
        // would still be done in the next one, which expects it not to be.
        ProcessState::ResetAll();
        GameManager::mode = c.mode;
        GameManager::puzzleSlot = c.slot;
        GameManager::editMode = c.editMode;
        GameManager::solveOnly = c.solveOnly;
        // Opened returns whether the caller has to show the solution straight away. That takes the
        // daily mode together with solveOnly; the solver with solveOnly opens without it.
        EXPECT_EQ(session.Opened(), c.showAnswer);
        EXPECT_EQ(AchievementDone(Achievements::AchType::Custom, 2), c.custom2);
    }
}

// ---- The tools and the board's marks ------------------------------------------------------------

TEST_F(PuzzleSessionTest, TheClearToolAsksFirstOffersANewPuzzleOrClearsAShownSolution) {
    using Clearing = PuzzleSession::Clearing;
    // The board function runs on a new puzzle in each case, so the clues are all there is unless
    // it adds something. While typing in, the clues count as entered digits and can be cleared,
    // and this also takes precedence over solveOnly, as the last case shows.
    struct Case {
        const char* name;
        GameMode mode;
        bool solveOnly;
        bool editMode;
        std::function<void()> board;
        Clearing clearing;
    };
    const auto digit = [this] { P().cellValues[FirstEmpty()] = 1; };
    const auto note = [this] { P().noteMasks[FirstEmpty()] = 1 << 4; };
    // Both the digits and the flag are set by hand, because filling the array alone does not mark
    // the puzzle as solved.
    const auto solved = [this] {
        P().cellValues = P().solution;
        P().solved = true;
    };
    const Case cases[] = {
        {"only clues", GameMode::Plain, false, false, [] {}, Clearing::Nothing},
        {"a digit", GameMode::Plain, false, false, digit, Clearing::AskClear},
        {"a note", GameMode::Daily, false, false, note, Clearing::AskClear},
        {"solved Plain", GameMode::Plain, false, false, solved, Clearing::AskNewPuzzle},
        {"solved daily", GameMode::Daily, false, false, solved, Clearing::AskClear},
        {"shown solution", GameMode::Solver, true, false, solved, Clearing::ClearNow},
        {"daily answer", GameMode::Daily, true, false, solved, Clearing::Nothing},
        {"clues while typing in", GameMode::Custom, false, true, [] {}, Clearing::AskClear},
        {"typing in for the solver", GameMode::Solver, true, true, digit, Clearing::AskClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::mode = c.mode;
        GameManager::solveOnly = c.solveOnly;
        GameManager::editMode = c.editMode;
        session.puzzle.emplace(int32_t{12347});
        c.board();
        EXPECT_EQ(session.ClearTool(), c.clearing);
        // CanClear must agree with the tool in each case: whenever the tool would do nothing it
        // has to be off, and on otherwise.
        EXPECT_EQ(session.CanClear(), c.clearing != Clearing::Nothing);
    }
}

TEST_F(PuzzleSessionTest, UndoIsOffOnASolvedPuzzleUnlessItsSolutionIsOnlyShown) {
    EXPECT_FALSE(session.CanUndo());
    ASSERT_TRUE(session.Select(FirstEmpty()));
    ASSERT_TRUE(session.Enter(4, true).has_value());
    EXPECT_TRUE(session.CanUndo());
    session.Undo();
    // The note was the one step in the history, so after its undo there is nothing left to take
    // back.
    EXPECT_FALSE(session.CanUndo());
    FillAllButOne();
    ASSERT_TRUE(session.Select(FirstEmpty()));
    ASSERT_TRUE(session.Enter(P().solution[session.selected], false)->solved);
    // The winning entry did leave a step, so it is the solved state that turns undo off here, not
    // an empty history. Below, a solution that is merely shown is solved too, and there undo stays
    // on.
    EXPECT_FALSE(session.CanUndo());

    GameManager::mode = GameMode::Solver;
    GameManager::solveOnly = true;
    session.puzzle.emplace(int32_t{12347});
    session.Solve();
    EXPECT_TRUE(session.CanUndo());
}

// The order checked here is the selection, then the hint, then a clash, then the shown digit, then
// the selection's group. The check's mark comes above the shown digit and the group and below the
// selection.
TEST_F(PuzzleSessionTest, EachCellShowsTheStrongestOfItsMarks) {
    using Mark = PuzzleSession::Mark;
    // Row 0 holds the clues 1..9 and there are two more 5s: 13 (row 1, under the 5 of cell 4)
    // clashes, 46 (row 5, column 1) does not. Everything else is empty.
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        P().cellValues[i] = i < 9 ? i + 1 : 0;
        P().cellStates[i] = i < 9 ? CellState::Clue : CellState::Normal;
        P().noteMasks[i] = 0;
    }
    // Cell 13 is in row 1, column 4, directly under the clue 5 of cell 4, so both cells of that
    // pair are marked as clashing.
    P().cellValues[13] = 5;
    P().cellValues[46] = 5;
    P().Check(false);
    ASSERT_TRUE(P().cellClashes[13]);
    ASSERT_FALSE(P().cellClashes[46]);
    GameOptions::highlightDigits = true;
    GameOptions::highlightClash = true;
    GameOptions::highlightGroup = true;
    GameOptions::showMistakes = false;
    session.showDigit = 5;
    P().hint = 22;
    session.checkCell = 31;
    // Cell 10 is in row 1, column 1. Its group therefore takes in cell 13 by the row and cell 46
    // by the column, so those two carry several marks at once. Cells 4, 22 and 31 lie outside it.
    session.selected = 10;

    const std::array<Mark, PuzzleSession::NUM_CELLS> marks = session.Marks();
    EXPECT_EQ(marks[10], Mark::Selected);
    EXPECT_EQ(marks[46], Mark::Same) << "the shown digit over the selection's group";
    EXPECT_EQ(marks[13], Mark::Clash) << "a clash over the shown digit and the group";
    EXPECT_EQ(marks[4], Mark::Clash);
    EXPECT_EQ(marks[22], Mark::Hint);
    EXPECT_EQ(marks[31], Mark::Check);
    for (const int peer : {0, 1, 2, 9, 11, 17, 19, 28, 73}) EXPECT_EQ(marks[peer], Mark::Group) << peer;
    for (const int other : {3, 40, 50}) EXPECT_EQ(marks[other], Mark::Normal) << other;

    // The hint and the check mark over the selection's group, the selection over all.
    P().hint = 11;
    session.checkCell = 12;
    EXPECT_EQ(session.Marks()[11], Mark::Hint);
    EXPECT_EQ(session.Marks()[12], Mark::Check);
    // The check's mark is still on cell 12, so selecting that cell puts two marks on it, and the
    // selection must win.
    session.selected = 12;
    EXPECT_EQ(session.Marks()[12], Mark::Selected);
    // The hint over a clash, the check's mark over the highlighted digit.
    P().hint = 13;
    // Cell 46 holds a 5, which is the shown digit, so it would be marked Same without the check.
    session.checkCell = 46;
    EXPECT_EQ(session.Marks()[13], Mark::Hint);
    EXPECT_EQ(session.Marks()[46], Mark::Check);

    // Each option off takes its marks away; typing in has no group.
    GameOptions::highlightDigits = false;
    GameOptions::highlightClash = false;
    GameManager::editMode = true;
    // The hint and the check still sit on cells 13 and 46 and would cover what the switched-off
    // options leave there, so both are taken away first.
    P().hint = -1;
    session.checkCell = -1;
    const std::array<Mark, PuzzleSession::NUM_CELLS> plain = session.Marks();
    EXPECT_EQ(plain[46], Mark::Normal);
    EXPECT_EQ(plain[13], Mark::Normal);
    // Cell 9 shares row 1 with the selected cell 12, and highlightGroup is still on. It is typing
    // in that keeps the group from being marked.
    EXPECT_EQ(plain[9], Mark::Normal);
    EXPECT_EQ(plain[12], Mark::Selected);
}

// ---- The keyboard's moves ----------------------------------------------------------------------

TEST_F(PuzzleSessionTest, KeyboardMovesWrapAtTheEdgesAndPassOverFixedCells) {
    // Fixed: cells 0, 1 and 8 of row 0, cell 36 (row 4, column 0), cell 76 (row 8, column 4) and
    // all of row 1 but cell 13.
    std::set<int> fixed{0, 1, 8, 36, 76};
    // Cells 9 to 17 make up row 1; leaving out 13 gives a row with a single free cell, the case in
    // which a sideways move has nowhere to go.
    for (int cell = 9; cell < 18; ++cell) {
        if (cell != 13) fixed.insert(cell);
    }
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        const bool isFixed = fixed.count(i) > 0;
        P().cellStates[i] = isFixed ? CellState::Clue : CellState::Normal;
        P().cellValues[i] = isFixed ? P().solution[i] : 0;
    }
    // A step of 1 or -1 goes round within the row and one of 9 or -9 within the column. From cell
    // 4, up leads round to cell 76 in the bottom row; that one is fixed, so the move goes on to
    // 67. Coming back to the start without finding a free cell gives -1.
    struct Move {
        int from;
        int step;
        int to;  // -1: nowhere to go
    };
    const Move moves[] = {
        {-1, 1, 2},   {-1, -9, 2},  // from no selection, the first free cell
        {2, -1, 7},                 // left over two fixed cells, around the edge, over 8
        {7, 1, 2},                  // right past the edge over 8, 0 and 1
        {4, -9, 67},                // up from the top row, over 76 at the bottom
        {67, 9, 4},                 // down past the bottom, over 76
        {45, -9, 27},               // up over 36
        {3, 9, 21},                 // down over row 1
        {4, 9, 13},                 // down into row 1's one free cell
        {13, 1, -1},  {13, -1, -1},  // row 1 has no other free cell
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.from) + " by " + std::to_string(m.step));
        session.selected = m.from;
        EXPECT_EQ(session.MoveTarget(m.step), m.to);
    }
    // Home gives the first free cell of the selection's row and End the last: row 0 has 2 to 7
    // free, and row 4 starts at 37 because 36 is fixed. In row 1 the lone free cell is its own
    // answer, where MoveTarget gives -1, and with no selection the result is -1.
    struct End {
        int from;
        bool home;
        int to;
    };
    for (const End& e : {End{5, true, 2}, End{5, false, 7}, End{40, true, 37}, End{40, false, 44}, End{13, true, 13},
                         End{-1, true, -1}}) {
        SCOPED_TRACE(std::to_string(e.from) + (e.home ? " home" : " end"));
        session.selected = e.from;
        EXPECT_EQ(session.RowEnd(e.home), e.to);
    }
}

// ---- Typing in a puzzle ----------------------------------------------------------------------------

TEST_F(PuzzleSessionTest, TypingInMovesTheSelectionOnWhileTheEntryHasASolution) {
    GameManager::mode = GameMode::Custom;
    GameManager::editMode = true;
    session.puzzle.emplace(SudokuInfo::Level::None);
    session.selected = 0;
    ASSERT_TRUE(session.Select(80));
    ASSERT_TRUE(session.Enter(5, false).has_value());
    EXPECT_EQ(P().cellValues[80], 5);
    EXPECT_EQ(session.selected, 0) << "on past the last cell to the first";
    // Moving on asks for some solution, not for a single one: with two digits on the board there
    // are many, and the selection still goes on to cell 1.
    ASSERT_TRUE(session.Enter(6, false).has_value());
    EXPECT_EQ(session.selected, 1);
    // A clash leaves no solution: the selection stays for the correction.
    ASSERT_TRUE(session.Enter(6, false).has_value());
    EXPECT_EQ(session.selected, 1);
    // Cells 0 and 1 now both hold a 6 in row 0. The count of solutions is renewed with the entry,
    // and its 0 is what holds the selection in place.
    EXPECT_EQ(P().clueInfo.numSolutions, 0);
    EXPECT_FALSE(P().started) << "typing in is not playing";
}

TEST_F(PuzzleSessionTest, OnlyAUniqueEntryGoesToTheSlotsOrTheTicketAndASlotIsChosenBeforeSaving) {
    using EditStep = PuzzleSession::EditStep;
    using SlotChoice = PuzzleSession::SlotChoice;
    const Puzzle known(int32_t{12347});
    // Writes the digits directly, as the clues of a known puzzle or as its whole solution, and
    // then has EditSolver count the solutions again. The pending flag is set last, so that a test
    // can see whether EditAssist stored the entry.
    const auto typeIn = [&](bool whole) {
        session.puzzle.emplace(SudokuInfo::Level::None);
        P().cellValues = whole ? known.solution : known.cellValues;
        session.EditSolver();
        session.needSave = true;
    };
    GameManager::mode = GameMode::Custom;
    GameManager::editMode = true;

    session.puzzle.emplace(SudokuInfo::Level::None);
    EXPECT_EQ(session.EditAssist(), EditStep::NotUnique) << "an empty entry";
    typeIn(true);
    EXPECT_EQ(session.EditAssist(), EditStep::NotUnique) << "a whole grid";
    // A refused entry is not stored, so the pending flag must survive the call.
    EXPECT_TRUE(session.needSave);

    typeIn(false);
    // The clues of a generated puzzle have one solution and leave cells to fill, which is what an
    // entry needs to be accepted.
    EXPECT_EQ(session.EditAssist(), EditStep::ChooseSlot);
    EXPECT_FALSE(session.needSave) << "the entry is stored first";
    const std::optional<Puzzle> entry = Stored();
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->cellValues, known.cellValues);

    // Slot 3 holds a puzzle: asked first; slot 4 is free: saved at once. Either becomes the slot.
    GameManager::editMode = false;
    // Typing in is switched off and the slot set to 3 just to store another puzzle there. Both are
    // put back before the slot is chosen, so the choice starts from slot 1 with an entry under
    // way.
    GameManager::puzzleSlot = 3;
    Puzzle other(int32_t{55555});
    GameManager::SavePuzzle(other);
    GameManager::puzzleSlot = 1;
    GameManager::editMode = true;
    EXPECT_TRUE(PuzzleSession::CustomSlotTaken(3));
    EXPECT_FALSE(PuzzleSession::CustomSlotTaken(4));
    // These numbers lie just outside the slots 1 to 5. They must be ignored and leave the current
    // slot alone.
    for (const int outOfRange : {0, 6}) EXPECT_EQ(session.ChooseSlot(outOfRange), SlotChoice::Nothing);
    EXPECT_EQ(GameManager::puzzleSlot, 1);
    EXPECT_EQ(session.ChooseSlot(3), SlotChoice::AskOverwrite);
    // The slot is taken over before the overwrite is confirmed, so the save after a yes needs no
    // slot of its own. Choosing 4 afterwards simply replaces it.
    EXPECT_EQ(GameManager::puzzleSlot, 3);
    EXPECT_EQ(session.ChooseSlot(4), SlotChoice::Save);
    EXPECT_EQ(GameManager::puzzleSlot, 4);

    ASSERT_TRUE(session.SaveCustom());
    // Saving ends typing in, so Stored below reads the saved puzzle in slot 4 and not the entry. A
    // second save and a further choice of slot are refused for the same reason.
    EXPECT_FALSE(GameManager::editMode);
    EXPECT_TRUE(AchievementDone(Achievements::AchType::Custom, 1));
    const std::optional<Puzzle> saved = Stored();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->cellValues, known.cellValues);
    EXPECT_EQ(saved->cellStates, known.cellStates) << "the typed digits are its clues";
    EXPECT_FALSE(session.SaveCustom()) << "saved once, typing in has ended";
    EXPECT_EQ(session.ChooseSlot(5), SlotChoice::Nothing);

    // For the solver a unique entry goes on to the solve ticket.
    GameManager::mode = GameMode::Solver;
    GameManager::solveOnly = true;
    GameManager::editMode = true;
    // The same unique entry as before, so the different answer below comes from the Solver mode
    // with solveOnly and not from the digits.
    typeIn(false);
    EXPECT_EQ(session.EditAssist(), EditStep::SolveTicket);
}

}  // namespace
