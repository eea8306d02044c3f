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
        GameManager::ResetProcessState();
        GameManager::mode = GameMode::Plain;
        GameOptions::confirmHints = false;
        session.puzzle.emplace(int32_t{12347});
    }
    void TearDown() override {
        GameManager::ResetProcessState();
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
    const char* const questions[] = {
        "Do you want to spend\na Hint Point for a hint\nof where to look?",
        "Do you want to spend\nanother Hint Point to\nknow what to look for?",
        "Do you want to spend\none more Hint Point to\nreveal the number?",
    };
    for (const char* question : questions) {
        const PuzzleSession::AssistStep step = session.PlayAssist();
        EXPECT_EQ(step.what, Assist::AskHint);
        EXPECT_EQ(step.text, question);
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
    EXPECT_EQ(clash.text, "The puzzle has conflicting numbers which need removing before you can get hints.");
    EXPECT_EQ(GameManager::hintPoints, hintPoints);
    P().solved = true;
    const PuzzleSession::AssistStep solved = session.PlayAssist();
    EXPECT_EQ(solved.what, Assist::Notice);
    EXPECT_EQ(solved.text, "The puzzle has been solved,\nso no hints are necessary.");
}

TEST_F(PuzzleSessionTest, TheAdvertWaitIsToldInSecondsOrMinutes) {
    struct Case {
        int64_t secondsLeft;
        bool offer;
        const char* amount;  // the wait told, when no offer
        int64_t storedLeft;  // hintAdTime afterwards, from now
    };
    const Case cases[] = {
        {-1000, true, "", -1000},
        {0, true, "", 0},
        {1, false, "10 seconds", 1},
        {11, false, "20 seconds", 11},
        {90, false, "90 seconds", 90},
        {91, false, "2 minutes", 91},
        {150, false, "2 minutes", 150},
        {210, false, "4 minutes", 210},
        {300, false, "5 minutes", 300},
        // A time far ahead (the clock was put back) is pulled back to one delay.
        {86400, false, "5 minutes", 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        GameManager::hintAdTime = NOW_SECS + c.secondsLeft;
        const PuzzleSession::AdvertWait wait = session.HintAdvertWait(NOW_SECS);
        EXPECT_EQ(wait.offer, c.offer);
        EXPECT_EQ(wait.text, c.offer
                                 ? "You have no hint points left.\n\nWatch a complete advert\nto earn 3 hint points?"
                                 : std::string("You have no hint points left.\n\nIn about ") + c.amount +
                                       " you can watch an advert for points.");
        EXPECT_EQ(GameManager::hintAdTime, NOW_SECS + c.storedLeft);
    }
}

TEST_F(PuzzleSessionTest, AWatchedOrFailedAdvertPaysPointsAndStartsTheWait) {
    using Result = AdManager::Result;
    struct Case {
        int result;
        const char* message;
        int points;
    };
    const Case cases[] = {
        {static_cast<int>(Result::Skipped), "Advert skipped and not watched", 0},
        {static_cast<int>(Result::Finished), "Added 3 more Hint Points", 3},
        {static_cast<int>(Result::Failed), "Added 3 more Hint Points", 3},
        {7, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        GameManager::hintPoints = 0;
        GameManager::hintAdTime = 0;
        bool rewarded = true;
        EXPECT_EQ(session.RewardAd(c.result, NOW_SECS, rewarded), c.message);
        EXPECT_EQ(rewarded, c.points > 0);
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
