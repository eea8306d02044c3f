// The rules of play without a window: digits and notes, the start counted once, the hint ladder
// and its points, the wait for the hint advert and its reward, solve tickets and recording a win.
#include "session/puzzle_session.h"

#include "model/game_manager.h"
#include "model/game_options.h"
#include "platform/memory_preference_store.h"
#include "platform/wall_clock.h"
#include "progress/statistics.h"
#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using GameMode = GameManager::GameMode;
using CellState = Puzzle::CellState;
using Assist = PuzzleSession::Assist;
using Ticket = PuzzleSession::Ticket;

constexpr int64_t NOW_SECS = 1766448000;

// A fresh store, the game manager at its start values and a Plain session on the Medium puzzle
// of seed 12347, nothing selected.
class PuzzleSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
        previousClock = WallClock::Install(std::make_shared<FixedWallClock>(NOW_SECS * 1000, 0));
        ProcessState::ResetAll();
        GameManager::mode = GameMode::Plain;
        GameOptions::confirmHints = false;
        session.puzzle.emplace(int32_t{12347});
    }
    void TearDown() override {
        ProcessState::ResetAll();
        WallClock::Install(previousClock);
        PreferenceStore::Install(nullptr);
    }

    Puzzle& P() { return *session.puzzle; }
    int FirstEmpty(int skip = 0) {
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i)
            if (P().cellValues[i] == 0 && skip-- == 0) return i;
        return -1;
    }
    int FirstClue() {
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i)
            if (P().cellStates[i] == CellState::Clue) return i;
        return -1;
    }
    // Every empty cell but the first filled with its solution.
    void FillAllButOne() {
        for (int i = FirstEmpty(1); i >= 0; i = FirstEmpty(1)) P().cellValues[i] = P().solution[i];
        P().Check(false);
    }

    PuzzleSession session;
    std::shared_ptr<const WallClock> previousClock;
};

TEST_F(PuzzleSessionTest, DigitsNotesAndErasing) {
    const int cell = FirstEmpty();
    const int digit = P().solution[cell] % 9 + 1;  // a wrong digit: the puzzle stays unsolved

    // Nothing selected: a digit is only highlighted, erase does nothing.
    EXPECT_FALSE(session.Enter(0, false).has_value());
    ASSERT_TRUE(session.Enter(digit, false).has_value());
    EXPECT_EQ(session.showDigit, digit);
    EXPECT_FALSE(session.needSave);

    // A given cell cannot be selected nor changed.
    EXPECT_FALSE(session.Select(FirstClue()));

    // Notes toggle on an empty cell; erasing in note mode leaves an empty cell alone.
    ASSERT_TRUE(session.Select(cell));
    EXPECT_EQ(session.showDigit, -1);
    ASSERT_TRUE(session.Enter(4, true).has_value());
    EXPECT_EQ(P().noteMasks[cell], 1 << 3);
    EXPECT_EQ(session.selected, cell);
    EXPECT_FALSE(session.Enter(0, true).has_value());
    ASSERT_TRUE(session.Enter(4, true).has_value());
    EXPECT_EQ(P().noteMasks[cell], 0);

    // A digit fills the cell, drops the selection, highlights the digit and waits to be saved.
    session.needSave = false;
    const std::optional<PuzzleSession::Shown> shown = session.Enter(digit, false);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->digits);
    EXPECT_FALSE(shown->solved);
    EXPECT_EQ(P().cellValues[cell], digit);
    EXPECT_EQ(session.selected, -1);
    EXPECT_EQ(session.showDigit, digit);
    EXPECT_TRUE(session.needSave);

    // A filled cell takes no note; undo empties it again and selects it.
    ASSERT_TRUE(session.Select(cell));
    EXPECT_FALSE(session.Enter(5, true).has_value());
    session.Undo();
    EXPECT_EQ(P().cellValues[cell], 0);
    EXPECT_EQ(session.selected, cell);
}

TEST_F(PuzzleSessionTest, TheLastDigitSolvesAndASolvedPuzzleTakesNoKeys) {
    FillAllButOne();
    const int cell = FirstEmpty();
    ASSERT_TRUE(session.Select(cell));
    const std::optional<PuzzleSession::Shown> shown = session.Enter(P().solution[cell], false);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->solved);
    EXPECT_TRUE(P().solved);
    EXPECT_FALSE(session.Enter(1, false).has_value());
}

TEST_F(PuzzleSessionTest, TheFirstEntryCountsTheStartOnce) {
    struct Case {
        GameMode mode;
        int starts;       // starts counted in the mode's record
        bool showAdvert;  // an interstitial is due afterwards
    };
    for (const Case& c :
         {Case{GameMode::Plain, 1, true}, Case{GameMode::Daily, 1, false}, Case{GameMode::Custom, 0, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Statistics::Reset();
        GameManager::mode = c.mode;
        GameManager::showAdvert = false;
        session.puzzle.emplace(int32_t{12347});
        for (int entry = 0; entry < 2; ++entry) {
            ASSERT_TRUE(session.Select(FirstEmpty()));
            ASSERT_TRUE(session.Enter(1, true).has_value());
        }
        EXPECT_TRUE(P().started);
        const std::optional<Statistics::Stats>& stats =
            Statistics::allStats[static_cast<int>(c.mode)][static_cast<int>(P().clueInfo.level) - 1];
        EXPECT_EQ(stats ? stats->numStarts : 0, c.starts);
        EXPECT_EQ(GameManager::showAdvert, c.showAdvert);
    }
}

TEST_F(PuzzleSessionTest, TheHintLadderCostsAPointAStepAndRevealsOnTheThird) {
    GameManager::hintPoints = 2;
    EXPECT_EQ(session.PlayAssist().what, Assist::GiveHint);

    const PuzzleSession::HintStep where = session.TakeHint();
    EXPECT_TRUE(where.given);
    EXPECT_EQ(where.level, 1);
    const int cell = P().hint;
    ASSERT_GE(cell, 0);
    EXPECT_EQ(GameManager::hintPoints, 1);

    const PuzzleSession::HintStep what = session.TakeHint();
    EXPECT_EQ(what.level, 2);
    EXPECT_FALSE(what.message.empty());
    EXPECT_EQ(GameManager::hintPoints, 0);

    // The last point is gone: the Assist tool turns to the advert, the ladder still goes on.
    EXPECT_EQ(session.PlayAssist().what, Assist::NoHintPoints);
    const PuzzleSession::HintStep reveal = session.TakeHint();
    EXPECT_EQ(reveal.level, 3);
    EXPECT_TRUE(reveal.shown.digits);
    EXPECT_EQ(P().cellValues[cell], P().solution[cell]);
    EXPECT_EQ(P().cellStates[cell], CellState::Reveal);
    EXPECT_EQ(GameManager::hintPoints, 0);
    EXPECT_TRUE(session.needSave);
}

TEST_F(PuzzleSessionTest, AskingFirstNamesTheStepAndNoHintsForAClashOrASolvedPuzzle) {
    GameOptions::confirmHints = true;
    GameManager::hintPoints = 5;
    // The question names the step: where to look, what to look for, the number.
    for (int level = 0; level < 3; ++level) {
        EXPECT_EQ(session.hintLevel, level);
        EXPECT_EQ(session.PlayAssist().what, Assist::AskHint);
        session.TakeHint();
    }

    // An empty cell given the digit of a clue in its row: a notice, and no point spent.
    const int hintPoints = GameManager::hintPoints;
    const int cell = FirstEmpty();
    for (int col = 0; col < 9; ++col) {
        const int other = cell / 9 * 9 + col;
        if (P().cellStates[other] == CellState::Clue) P().cellValues[cell] = P().cellValues[other];
    }
    P().Check(false);
    ASSERT_TRUE(P().cellClashes[cell]);
    const PuzzleSession::AssistStep clash = session.PlayAssist();
    EXPECT_EQ(clash.what, Assist::Notice);
    EXPECT_EQ(clash.notice, PuzzleSession::Notice::Clash);
    EXPECT_EQ(GameManager::hintPoints, hintPoints);
    P().solved = true;
    const PuzzleSession::AssistStep solved = session.PlayAssist();
    EXPECT_EQ(solved.what, Assist::Notice);
    EXPECT_EQ(solved.notice, PuzzleSession::Notice::Solved);
}

TEST_F(PuzzleSessionTest, TheAdvertWaitIsToldInSecondsOrMinutes) {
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
        if (!c.offer) {
            EXPECT_EQ(wait.amount, c.amount);
            EXPECT_EQ(wait.minutes, c.minutes);
        }
        EXPECT_EQ(GameManager::hintAdTime, NOW_SECS + c.storedLeft);
    }
}

TEST_F(PuzzleSessionTest, AWatchedOrFailedAdvertPaysPointsAndStartsTheWait) {
    using Result = AdManager::Result;
    using Reward = PuzzleSession::Reward;
    struct Case {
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
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::Ask);
    session.Solve();
    EXPECT_EQ(GameManager::solveTickets, 1);
    EXPECT_TRUE(P().solved);
    EXPECT_EQ(P().cellValues, P().solution);
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::Solve);

    // Outside the Solver mode the solution costs nothing.
    GameManager::mode = GameMode::Plain;
    session.puzzle.emplace(int32_t{12347});
    EXPECT_EQ(session.CheckSolveTicket(), Ticket::Solve);
    session.Solve();
    EXPECT_EQ(GameManager::solveTickets, 1);
}

TEST_F(PuzzleSessionTest, ADailyWinEarnsTheWheelOnceADay) {
    GameManager::mode = GameMode::Daily;
    P().dayNum = 20445;
    EXPECT_TRUE(session.RecordWin());
    EXPECT_FALSE(session.RecordWin());
    P().dayNum = 20446;
    GameManager::yesterday = true;
    EXPECT_FALSE(session.RecordWin());
    GameManager::yesterday = false;
    EXPECT_TRUE(session.RecordWin());
}

}  // namespace
