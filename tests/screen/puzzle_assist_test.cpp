// The Assist tool in play and in solve-only screens: the three-step hint ladder and its points,
// the rewarded advert when the points are used up, and solving for a solve ticket.
#include "puzzle_fixture.h"

#include "engine/hinter.h"
#include "engine/sudoku_utils.h"
#include "model/game_options.h"
#include "model/packer.h"
#include "platform/analytics.h"
#include "platform/preference_store.h"
#include "platform/wall_clock.h"
#include "progress/achievements.h"
#include "screen/cell_controller.h"
#include "services/ad_manager.h"
#include "services/ad_network.h"
#include "services/house_ad_network.h"
#include "services/views/ad_manager_controller.h"
#include "dialogs/message_box_controller.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using GameMode = GameManager::GameMode;
using Highlight = CellController::Highlight;
using Tool = ToolbarController::Tool;

// Counted in seconds, as hintAdTime is. The fixture multiplies it by 1000 for the wall clock,
// which counts in milliseconds.
constexpr int64_t NOW_SECS = 1766448000;

// A Medium puzzle (seed 12347) with every empty cell but `keep` of them filled in.
Puzzle AlmostSolved(int keep) {
    // The seed fixes the grid, so the same cells are empty in each run. The scan goes from the
    // last cell to the first, so the cells left empty are the highest-numbered ones.
    Puzzle puzzle(int32_t{12347});
    for (int i = Puzzle::NUM_CELLS - 1, kept = 0; i >= 0; --i) {
        if (puzzle.cellValues[i] != 0) continue;
        // With keep = 1 the first empty cell found compares 0 < 1 and stays empty; the next
        // compares 1 < 1 and gets its digit. With keep = 0 the whole grid is filled.
        if (kept++ < keep) continue;
        puzzle.cellValues[i] = puzzle.solution[i];
    }
    puzzle.Check(false);
    return puzzle;
}

// Takes the first item with this type and goal. A pair that is not in the list reads as not done.
bool AchievementDone(Achievements::AchType type, int goal) {
    for (const Achievements::Item& item : Achievements::allItems) {
        if (item.type == type && item.goal == goal) return item.state == Achievements::AchState::Done;
    }
    return false;
}

// The puzzle screen with the wall clock standing at NOW_SECS, analytics written to a private
// folder, and the counters read back from the stored game state.
class AssistTest : public PuzzleScreenTest {
public:
    // The clock and the events folder have initialisers in the class, so both exist before this
    // body uses them. The clock that was installed before is remembered for the destructor,
    // because Install changes it for the whole process.
    AssistTest() {
        previousClock = WallClock::Install(clock);
        Analytics::SetDataDir(events.path().toStdString());
        Analytics::SetCollectionEnabled(true);
        GameOptions::confirmHints = false;
        GameOptions::winAnim = false;
        // The main menu grants the first-run counters; each test sets its own.
        GameManager::hintPoints = 0;
        GameManager::solveTickets = 0;
    }
    // The body runs before the members are destroyed, so analytics is switched off and its folder
    // unset while the temporary folder still exists. Clock and analytics outlive the fixture, so
    // leaving them changed would carry over into the next test.
    ~AssistTest() override {
        Analytics::SetCollectionEnabled(false);
        Analytics::SetDataDir({});
        WallClock::Install(previousClock);
    }

    // Line `line` (1-8) of the stored game state.
    static std::string StoredLine(int line) {
        // Reads the stored text again on each call, not the counters in memory, so a test sees
        // whether a change was really saved. Text that cannot be unpacked gives an empty string,
        // which matches no expected number.
        const std::optional<std::string> text =
            GameManager::packer().Unpack(PreferenceStore::Instance().GetString(GameManager::STATE_KEY, ""));
        if (!text) return {};
        std::vector<std::string> lines;
        // Splits at line breaks. For "a\nb\n" it gives "a" and "b" and no empty third line, as
        // start then equals the size. On a last line without a break, end is npos and substr
        // simply stops at the end of the text.
        for (size_t start = 0; start < text->size();) {
            const size_t end = text->find('\n', start);
            lines.push_back(text->substr(start, end - start));
            start = end == std::string::npos ? text->size() : end + 1;
        }
        // Lines count from 1 and the vector from 0. A line number outside the text gives an empty
        // string instead of an access past the end.
        return line >= 1 && line <= static_cast<int>(lines.size()) ? lines[line - 1] : std::string();
    }
    // The three readers below pick their value by its place in the stored text, so a change in the
    // order of those lines has to be followed here.
    static std::string StoredHintPoints() { return StoredLine(2); }
    static std::string StoredSolveTickets() { return StoredLine(7); }
    static std::string StoredHintAdTime() { return StoredLine(8); }

    // The analytics events written so far, one JSON line each.
    std::vector<std::string> Events() const {
        // The file is opened anew on each call, so events written since the last call are
        // included. If no file has been written, the first getline fails and the list is empty,
        // which the tests expecting no event rely on.
        std::ifstream in(QDir(events.path()).filePath(Analytics::FILE_NAME).toStdString());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    void Assist() { TapTool(Tool::Assist); }

    // The fixture keeps its own pointer to the concrete clock, so a test can move the time on
    // after the clock has been installed. Until then the time stands still, and expected times can
    // be exact.
    std::shared_ptr<FixedWallClock> clock = std::make_shared<FixedWallClock>(NOW_SECS * 1000);
    std::shared_ptr<const WallClock> previousClock;
    QTemporaryDir events;
};

// ---- The ladder ---------------------------------------------------------------------------------

using HintLadder = AssistTest;

// With a single empty cell each step has just one possible outcome: that cell is marked, explained
// and then filled. The points go 5, 4, 3, 2, one for each step.
TEST_F(HintLadder, MarksThenExplainsThenRevealsAndTheRevealCanWin) {
    const Puzzle almost = AlmostSolved(1);
    int last = 0;
    while (almost.cellValues[last] != 0) ++last;
    GameManager::hintPoints = 5;
    GameOptions::highlightGroup = true;
    ASSERT_NE(Resume(almost), nullptr);

    // Step 1: the cell to look at.
    Assist();
    EXPECT_EQ(Message(), nullptr) << "no question with confirmation off";
    EXPECT_EQ(screen->HintLevel(), 1);
    EXPECT_EQ(Current().hint, last);
    // -1 means that no cell is selected. The first step only marks the cell; the second one
    // selects it.
    EXPECT_EQ(screen->Selected(), -1);
    EXPECT_EQ(screen->CellHighlight(last), Highlight::Hint);
    EXPECT_TRUE(Current().started) << "a hint starts the puzzle";
    EXPECT_EQ(GameManager::hintPoints, 4);
    // The number is checked in memory, in the stored state and on the toolbar, since each of the
    // three could lag behind the others.
    EXPECT_EQ(StoredHintPoints(), "4");
    EXPECT_EQ(screen->Toolbar()->HintText(), "4");
    EXPECT_TRUE(AchievementDone(Achievements::AchType::Solver, 1));

    // Step 2: the one empty cell is a naked single; its groups light up with the explanation.
    Assist();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(MessageText(), "Only one number is possible\nas all others can be found\nin the row, column or box.");
    EXPECT_EQ(screen->Selected(), last);
    // The peers are the cells that share a row, column or box with the empty one. They light up as
    // a group here with highlightGroup switched on above.
    for (const int peer : SudokuUtils::linkCells[last]) EXPECT_EQ(screen->CellHighlight(peer), Highlight::Group) << peer;
    EXPECT_EQ(StoredHintPoints(), "3");
    // Button 2 is the OK of a plain message. In questions 1 is Yes and 3 is No.
    Answer(2);

    // Step 3: the digit is revealed, which solves the puzzle.
    Assist();
    EXPECT_EQ(Current().cellValues[last], almost.solution[last]);
    // A revealed digit has a state of its own, which tells it apart from a digit typed by the
    // player.
    EXPECT_EQ(Current().cellStates[last], Puzzle::CellState::Reveal);
    EXPECT_EQ(screen->CellView(last)->Text(), QString::number(almost.solution[last]));
    EXPECT_EQ(StoredHintPoints(), "2");
    ASSERT_TRUE(Current().solved);
    ASSERT_TRUE(Stored().has_value());
    EXPECT_TRUE(Stored()->solved) << "the win is stored at once";
    // The message is read after a second of scene time, while the solved state and its stored copy
    // were checked before any time passed.
    harness.Advance(1.0);
    EXPECT_EQ(MessageText(), "Congratulations.\n\nPuzzle successfully solved.");
}

// The count follows the answers: 10 stays after a No, 9 and 8 after two steps, 8 after the refused
// third step, then 7 and 6 when the ladder is climbed again.
TEST_F(HintLadder, AsksByStepAndAnyEntryStartsTheLadderAgain) {
    GameOptions::confirmHints = true;
    GameManager::hintPoints = 10;
    ASSERT_NE(Resume(Puzzle(int32_t{12347})), nullptr);
    // Kept in a variable because the same text is expected twice: at the very start, and again
    // after an entry has sent the ladder back to its first step.
    const char* const whereToLook = "Do you want to spend\na Hint Point for a hint\nof where to look?";

    Assist();
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(MessageText(), whereToLook);
    EXPECT_TRUE(Message()->AskOptionShown());
    EXPECT_FALSE(Message()->AskTicked());
    Answer(3);  // No
    EXPECT_EQ(GameManager::hintPoints, 10) << "No spends nothing";
    EXPECT_EQ(Current().hint, -1);

    Assist();
    Answer(1);  // Yes
    ASSERT_GE(Current().hint, 0);
    // Copied now, because Current().hint goes back to -1 as soon as a digit is entered further
    // down.
    const int hinted = Current().hint;
    Hinter hinter;
    // A hinter of the test's own works on the same cell values and supplies the expected cell and
    // explanation. It has to run here, while the grid is still as it was when the game chose its
    // hint.
    const std::optional<Hinter::HintInfo> expected = hinter.Hint(Current().cellValues);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(hinted, expected->cell);

    Assist();
    EXPECT_EQ(MessageText(), "Do you want to spend\nanother Hint Point to\nknow what to look for?");
    Answer(1);
    EXPECT_EQ(MessageText(), QString::fromStdString(expected->Explain()));
    Answer(2);

    Assist();
    EXPECT_EQ(MessageText(), "Do you want to spend\none more Hint Point to\nreveal the number?");
    Answer(3);
    // Two steps were paid for and the third was refused, so 10 - 2 = 8.
    EXPECT_EQ(GameManager::hintPoints, 8);

    // A digit in another cell clears the hint: the ladder starts from its first step.
    int other = 0;
    while (other == hinted || Current().cellValues[other] != 0) ++other;
    // The cell has to be empty to take a digit, and it must not be the hinted one, so that the
    // test shows an entry elsewhere clearing the hint too.
    ASSERT_TRUE(TapCell(other));
    // The right digit is used on purpose: a clash would bring the message about conflicting
    // numbers instead of the first question.
    PressDigit(Current().solution[other]);
    EXPECT_EQ(Current().hint, -1);
    Assist();
    EXPECT_EQ(MessageText(), whereToLook);

    // The tick box turns the question off for the next hints.
    Message()->ToggleAskOption();
    EXPECT_TRUE(Message()->AskTicked());
    // The option changes with the tick itself, before the question is answered. The question
    // already open still needs its Yes.
    EXPECT_FALSE(GameOptions::confirmHints);
    Answer(1);
    EXPECT_EQ(screen->HintLevel(), 1);
    Assist();
    EXPECT_EQ(screen->HintLevel(), 2) << "the next step comes without a question";
    EXPECT_EQ(GameManager::hintPoints, 6);
}

// The single point pays for step one, which leaves the ladder at level 1 with nothing to pay for
// step two. The next tap therefore brings the advert offer and not the explanation.
TEST_F(HintLadder, TheLastPointGoesOnStepOneAndPointsNeverGoBelowZero) {
    GameManager::hintPoints = 1;
    ASSERT_NE(Resume(Puzzle(int32_t{12347})), nullptr);
    Assist();
    EXPECT_EQ(screen->HintLevel(), 1);
    EXPECT_EQ(GameManager::hintPoints, 0);
    EXPECT_EQ(StoredHintPoints(), "0");

    Assist();
    EXPECT_EQ(MessageText(), "You have no hint points left.\n\nWatch a complete advert\nto earn 3 hint points?");
    EXPECT_EQ(screen->HintLevel(), 1) << "no step without a point";
    Answer(3);

    // A late answer of an earlier question still gives its step, but the count stays at 0.
    screen->GiveHint();
    // GiveHint is called directly, past the check for points that the Assist tool makes, so the
    // step is given although nothing is left to take.
    EXPECT_EQ(screen->HintLevel(), 2);
    EXPECT_EQ(GameManager::hintPoints, 0);
    EXPECT_EQ(StoredHintPoints(), "0");
}

// Each puzzle is turned down before anything is spent: the three points remain and no cell is
// marked.
TEST_F(HintLadder, NoHintsForASolvedOrContradictoryPuzzle) {
    // The puzzle is made by a function, so it is built only when its case runs, with the case name
    // already in the trace.
    struct Case {
        const char* name;
        std::function<Puzzle()> make;
        const char* message;
    };
    const Case cases[] = {
        {"solved",
         [] {
             // Nothing is kept empty, so each cell holds its solution digit.
             Puzzle p = AlmostSolved(0);
             p.Check(false);
             return p;
         },
         "The puzzle has been solved,\nso no hints are necessary."},
        {"clash",
         [] {
             Puzzle p(int32_t{12347});
             int cell = 0;
             while (p.cellValues[cell] != 0) ++cell;
             // The digit of a clue in the same row.
             for (int c = 0; c < 9; ++c) {
                 // cell / 9 * 9 is the first cell of the row: for cell 13 it is 9, and c runs over
                 // cells 9 to 17. The empty cell itself holds 0 and is passed over, so the copied
                 // digit comes from another cell and must clash.
                 if (p.cellValues[cell / 9 * 9 + c] != 0) {
                     p.cellValues[cell] = p.cellValues[cell / 9 * 9 + c];
                     break;
                 }
             }
             return p;
         },
         "The puzzle has conflicting numbers which need removing before you can get hints."},
        {"no solution",
         [] {
             // Row 0 holds 1-8 and column 0 a 9: the corner has no digit left, with no clash.
             Puzzle p(SudokuInfo::Level::None);
             for (int c = 1; c < 9; ++c) p.cellValues[c] = c;
             // Cell 9 is the first cell of the second row. It meets the corner in column 0 and in
             // the box, and is the only 9 in the grid, so no two equal digits meet.
             p.cellValues[9] = 9;
             // This call is what sets the case apart from the next one: here the digits are the
             // clues of the puzzle, there they count as entries of the player.
             p.SetClueStates();
             return p;
         },
         "The puzzle currently has no valid solutions. There must be an mistake somewhere."},
        {"player's digits without a step",
         [] {
             // The same dead end made by the player's own digits: the givens still allow
             // solutions, the hinter finds nothing, and no point is spent on it.
             Puzzle p(SudokuInfo::Level::None);
             // The digits are written without SetClueStates afterwards, so they do not become
             // givens.
             for (int c = 1; c < 9; ++c) p.cellValues[c] = c;
             p.cellValues[9] = 9;
             return p;
         },
         "The puzzle currently has no valid solutions. There must be an mistake somewhere."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, so that the unchanged 3 below is proved for each one separately.
        GameManager::hintPoints = 3;
        ASSERT_NE(Resume(c.make()), nullptr);
        Assist();
        EXPECT_EQ(MessageText(), c.message);
        EXPECT_EQ(GameManager::hintPoints, 3);
        EXPECT_EQ(Current().hint, -1);
        // Closes the message, so that the next case does not start with a box still open.
        Answer(2);
    }
}

// ---- No points left -----------------------------------------------------------------------------

using NoPoints = AssistTest;

// Up to 90 seconds the wait is rounded up to tens: 1 gives 10 and 11 gives 20. Beyond that it is
// rounded to the nearest minute, with a half going to the even number: 150 / 60 = 2.5 gives 2, and
// 210 / 60 = 3.5 gives 4. At zero or below the advert is offered.
TEST_F(NoPoints, OffersTheAdvertOnlyWhenTheWaitIsOver) {
    struct Case {
        // Counted from NOW_SECS; the loop turns it into the absolute time that hintAdTime holds. A
        // negative value is a time already past.
        int64_t secondsLeft;
        const char* message;
        // What hintAdTime holds afterwards, from now.
        int64_t storedLeft;
    };
    const char* const offer = "You have no hint points left.\n\nWatch a complete advert\nto earn 3 hint points?";
    const Case cases[] = {
        {-1000, offer, -1000},
        {0, offer, 0},
        {1, "You have no hint points left.\n\nIn about 10 seconds you can watch an advert for points.", 1},
        {11, "You have no hint points left.\n\nIn about 20 seconds you can watch an advert for points.", 11},
        {90, "You have no hint points left.\n\nIn about 90 seconds you can watch an advert for points.", 90},
        {91, "You have no hint points left.\n\nIn about 2 minutes you can watch an advert for points.", 91},
        {150, "You have no hint points left.\n\nIn about 2 minutes you can watch an advert for points.", 150},
        {210, "You have no hint points left.\n\nIn about 4 minutes you can watch an advert for points.", 210},
        {300, "You have no hint points left.\n\nIn about 5 minutes you can watch an advert for points.", 300},
        // A time far ahead (the clock was put back) is pulled back to one delay and stored.
        {86400, "You have no hint points left.\n\nIn about 5 minutes you can watch an advert for points.", 300},
    };
    ASSERT_NE(Resume(Puzzle(int32_t{12347})), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        GameManager::hintAdTime = NOW_SECS + c.secondsLeft;
        // Saved before the tap, because most cases change nothing. Without this the stored line
        // could still hold the time of the case before.
        GameManager::SaveState();
        Assist();
        EXPECT_EQ(MessageText(), c.message);
        EXPECT_EQ(GameManager::hintAdTime, NOW_SECS + c.storedLeft);
        // Only the last case differs from what was put in: 86400 seconds become 300, in memory and
        // in the stored state.
        EXPECT_EQ(StoredHintAdTime(), std::to_string(NOW_SECS + c.storedLeft));
        EXPECT_EQ(Current().hint, -1);
        Answer(3);
    }
}

// The game's advert manager beside the scenes, on a house network set up from `setting`.
class HintAdvert : public AssistTest {
public:
    // The manager goes first, while the harness of the base fixture is still alive. The
    // process-wide advert state and the network are reset last, so that the next test starts
    // without them.
    ~HintAdvert() override {
        if (manager) delete manager.data();
        harness.Settle();
        AdManager::ResetProcessState();
        AdNetwork::Install(nullptr);
    }
    // Clears the advert state and the network before the new settings are applied, so nothing of
    // an earlier set-up is mixed in. An ASSERT that fails in here records the failure and leaves
    // Boot.
    void Boot(const std::string& setting) {
        AdManager::ResetProcessState();
        AdNetwork::Install(nullptr);
        std::string error;
        const std::optional<HouseAdNetwork::Settings> settings = HouseAdNetwork::Settings::FromSetting(setting, error);
        ASSERT_TRUE(settings) << error;
        AdManagerController::Configure(*settings);
        manager = AdManagerController::Create(harness.GetApp());
        ASSERT_NE(manager, nullptr);
        harness.Frame();
    }
    // A QPointer becomes null by itself when the object is destroyed elsewhere, so the destructor
    // does not delete the manager twice.
    QPointer<AdManagerController> manager;
};

// One row of the test below: setting goes to Boot, watch acts between the Yes and the checks, and
// rewarded chooses which of the two endings is expected.
struct AdvertCase {
    const char* name;
    const char* setting;
    // What the player does once the advert is asked for.
    std::function<void(HintAdvert&)> watch;
    bool rewarded;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stand beside
// AdvertCase. It makes the case print by its name and not as raw bytes.
void PrintTo(const AdvertCase& c, std::ostream* os) { *os << c.name; }

// Adds the parameter to a fixture that already derives from ::testing::Test, which is what
// WithParamInterface is for.
class HintAdverts : public HintAdvert, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(HintAdverts, AWatchedOrUnavailableAdvertGivesThreePointsAndASkippedOneNothing) {
    const AdvertCase& c = GetParam();
    Boot(c.setting);
    // The logged event names the game mode, so it is set to the one expected further down.
    GameManager::mode = GameMode::Plain;
    ASSERT_NE(Resume(Puzzle(int32_t{12347})), nullptr);
    Assist();
    ASSERT_EQ(MessageText(), "You have no hint points left.\n\nWatch a complete advert\nto earn 3 hint points?");
    Answer(1);  // Yes
    c.watch(*this);
    harness.Frame();

    if (!c.rewarded) {
        EXPECT_EQ(MessageText(), "Advert skipped and not watched");
        EXPECT_EQ(GameManager::hintPoints, 0);
        // No waiting time is set for a skipped advert, which is why the next tap can offer one
        // again without moving the clock.
        EXPECT_EQ(GameManager::hintAdTime, 0);
        EXPECT_TRUE(Events().empty());
        Answer(2);
        Assist();
        EXPECT_EQ(MessageText(), "You have no hint points left.\n\nWatch a complete advert\nto earn 3 hint points?")
            << "the offer comes again at once";
        return;
    }
    EXPECT_EQ(MessageText(), "Added 3 more Hint Points");
    EXPECT_EQ(GameManager::hintPoints, 3);
    EXPECT_EQ(StoredHintPoints(), "3");
    // The reward starts the wait: 300 seconds from the fixed time, which is the longest wait the
    // table in the NoPoints test shows.
    EXPECT_EQ(StoredHintAdTime(), std::to_string(NOW_SECS + 300));
    EXPECT_EQ(screen->Toolbar()->HintText(), "3");
    const std::vector<std::string> logged = Events();
    ASSERT_EQ(logged.size(), 1u);
    // Only this part of the line is compared, so other fields around it do not matter.
    EXPECT_NE(logged[0].find("\"event\":\"reward_ad_complete\",\"params\":{\"reward_context\":\"puzzle_hints\","
                             "\"game_mode\":\"Plain\",\"puzzle_level\":\"Medium\"}"),
              std::string::npos)
        << logged[0];
    Answer(2);

    // The points buy hints; once they are gone the next advert waits its turn.
    for (int step = 1; step <= 3; ++step) {
        // Three points pay for the three steps. Not each step opens a message, so one is answered
        // only if it is there; left open, it would be in the way of the next tap.
        Assist();
        if (Message()) Answer(2);
    }
    EXPECT_EQ(GameManager::hintPoints, 0);
    // The clock takes milliseconds, so this is 100 seconds. Of the 300 seconds 200 are left, and
    // 200 / 60 = 3.3 gives the 3 minutes below.
    clock->Advance(100 * 1000);
    Assist();
    EXPECT_EQ(MessageText(), "You have no hint points left.\n\nIn about 3 minutes you can watch an advert for points.");
}

INSTANTIATE_TEST_SUITE_P(
    Results, HintAdverts,
    ::testing::Values(AdvertCase{"Watched", "latency=1,reward=5",
                                 [](HintAdvert& test) {
                                     // One second to load and five to earn the reward, each with
                                     // 0.2 seconds to spare, so the advert is closed after its
                                     // full time.
                                     test.harness.Advance(1.2 + 5.2);
                                     EXPECT_TRUE(test.harness.Tap(QStringLiteral("RewardedClose")));
                                 },
                                 true},
                      AdvertCase{"Unavailable", "fill=0",
                                 [](HintAdvert& test) {
                                     // With fill=0 no advert arrives. After this time the player
                                     // is told so, and the points follow once that message is
                                     // closed.
                                     test.harness.Advance(10.2);
                                     EXPECT_EQ(test.MessageText(), QString::fromLatin1(AdManager::NO_ADVERT_MSG));
                                     EXPECT_EQ(GameManager::hintPoints, 0) << "nothing before the OK";
                                     test.Answer(2);
                                 },
                                 true},
                      AdvertCase{"Skipped", "latency=1,reward=5",
                                 [](HintAdvert& test) {
                                     // The same setting as for the watched advert, but closed
                                     // about 2 seconds into the 5 that the reward needs.
                                     test.harness.Advance(1.2 + 2.0);
                                     EXPECT_TRUE(test.harness.Tap(QStringLiteral("RewardedClose")));
                                 },
                                 false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ---- Solving for a ticket -----------------------------------------------------------------------

using SolveTickets = AssistTest;

// The tickets go from 2 to 1 at the first solve and stay there at the second, because the puzzle
// remembers in usedTicket that it has been paid for.
TEST_F(SolveTickets, AnUnchangedPuzzleSolvedTwiceCostsOneTicket) {
    GameManager::solveOnly = true;
    GameManager::solveTickets = 2;
    // Kept apart from the puzzle on screen, so its clues and its solution can be compared with the
    // grid after solving and after Undo.
    const Puzzle known(int32_t{12347});
    ASSERT_NE(Resume(known, GameMode::Solver, GameManager::SEED_PUZZLE_SLOT), nullptr);
    EXPECT_EQ(screen->Toolbar()->HintText(), "2") << "the tool counts tickets";

    Assist();
    EXPECT_EQ(MessageText(), "Do you want to\nspend a solve ticket?");
    Answer(3);  // No
    EXPECT_FALSE(Current().solved);
    EXPECT_EQ(GameManager::solveTickets, 2);

    Assist();
    Answer(1);  // Yes
    EXPECT_TRUE(Current().solved);
    EXPECT_EQ(Current().cellValues, known.solution);
    EXPECT_TRUE(Current().usedTicket);
    EXPECT_EQ(GameManager::solveTickets, 1);
    EXPECT_EQ(StoredSolveTickets(), "1");
    EXPECT_EQ(screen->Toolbar()->HintText(), "1");
    ASSERT_TRUE(Stored().has_value());
    EXPECT_TRUE(Stored()->usedTicket);
    EXPECT_TRUE(AchievementDone(Achievements::AchType::Solver, 2));
    const std::vector<std::string> logged = Events();
    // Exactly one event now, and still one at the end: the free second solve is not logged as a
    // spent ticket.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("\"event\":\"item_spent\",\"params\":{\"item_id\":\"solver_ticket\","
                             "\"transaction_context\":\"solve_standard\",\"amount\":1}"),
              std::string::npos)
        << logged[0];

    // Undo empties the player's cells; solving again is free.
    ASSERT_TRUE(screen->CanUndo());
    // A single Undo takes back the whole solution, not just one cell.
    TapTool(Tool::Undo);
    EXPECT_FALSE(Current().solved);
    EXPECT_EQ(Current().cellValues, known.cellValues);
    Assist();
    EXPECT_EQ(Message(), nullptr);
    EXPECT_TRUE(Current().solved);
    EXPECT_EQ(GameManager::solveTickets, 1);
    EXPECT_EQ(Events().size(), 1u);
}

// With no ticket the message comes in place of the question, and the count stays at 0 and does not
// go negative.
TEST_F(SolveTickets, WithoutTicketsTheSolverSaysWhereToGetThem) {
    GameManager::solveOnly = true;
    GameManager::solveTickets = 0;
    ASSERT_NE(Resume(Puzzle(int32_t{12347}), GameMode::Solver, 2), nullptr);
    Assist();
    EXPECT_EQ(MessageText(), "You have no solve tickets.\nDaily Sudokus can give\nsolve tickets as rewards.");
    Answer(2);
    EXPECT_FALSE(Current().solved);
    EXPECT_EQ(GameManager::solveTickets, 0);
}

TEST_F(SolveTickets, TheDailyAnswerIsShownAtStartAndCostsNothing) {
    GameManager::solveOnly = true;
    // With no ticket in hand, any attempt to charge for the answer would show up as a message and
    // an unsolved grid.
    GameManager::solveTickets = 0;
    const Puzzle daily(SudokuInfo::Level::Medium, 20000);
    ASSERT_NE(Resume(daily, GameMode::Daily, 3), nullptr);
    EXPECT_TRUE(Current().solved);
    EXPECT_EQ(Current().cellValues, daily.solution);
    EXPECT_EQ(screen->Toolbar()->AssistText(), "Answer");

    Assist();
    EXPECT_EQ(Message(), nullptr) << "nothing more to show";
    // Removes the answer that was filled in at the start, so that the next tap has something to
    // show again.
    TapTool(Tool::Undo);
    EXPECT_EQ(Current().cellValues, daily.cellValues);
    Assist();
    EXPECT_TRUE(Current().solved);
    EXPECT_EQ(GameManager::solveTickets, 0);
    EXPECT_TRUE(Events().empty());
}

// ---- Looks --------------------------------------------------------------------------------------

// With NUMERELLA_SCREENSHOT_DIR=folder, each hint step and the no-points messages are saved there
// in a portrait and a landscape phone window and on a tablet.
class AssistLooks : public AssistTest, public ::testing::WithParamInterface<QSize> {
public:
    // Without the variable it returns at once, and the test still runs its other checks. A picture
    // is named after the step and the window, such as hint-question-390x844.png.
    void Shot(const QString& name) {
        const QString dir = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        const QSize size = GetParam();
        const QString file = QStringLiteral("%1/%2-%3x%4.png").arg(dir, name).arg(size.width()).arg(size.height());
        EXPECT_TRUE(harness.SaveScreenshot(file)) << file.toStdString();
    }
};

// Four points are enough for the three steps and one more hint. After that the same tool shows the
// offer and, with a later advert time, the waiting message.
TEST_P(AssistLooks, HintStepsAndNoPointMessages) {
    harness.Resize(GetParam());
    GameOptions::highlightGroup = true;
    GameOptions::confirmHints = true;
    GameManager::hintPoints = 4;
    // Many cells stay empty, so the digit revealed in step three does not solve the puzzle and no
    // win message covers the pictures.
    ASSERT_NE(Resume(AlmostSolved(40)), nullptr);
    Assist();
    harness.Frame();
    Shot("hint-question");
    Answer(1);
    harness.Frame();
    Shot("hint-step1-marked");
    // The banner of the achievement for a first hint leaves the toolbar free again.
    harness.Advance(2.5);
    Assist();
    Answer(1);
    harness.Frame();
    ASSERT_NE(Message(), nullptr);
    Shot("hint-step2-explained");
    Answer(2);
    Assist();
    Answer(1);
    harness.Frame();
    Shot("hint-step3-revealed");

    Assist();
    Answer(1);
    // Guards the next pictures: with a point left, the tap would ask about a hint and not offer
    // the advert.
    ASSERT_EQ(GameManager::hintPoints, 0);
    Assist();
    harness.Frame();
    Shot("no-points-offer");
    Answer(3);
    // 150 seconds ahead, which is one of the waits in the table of the NoPoints test and reads as
    // about 2 minutes.
    GameManager::hintAdTime = NOW_SECS + 150;
    Assist();
    harness.Frame();
    Shot("no-points-wait");
    // Every message box fits the window.
    const QRectF window(QPointF(0, 0), QSizeF(GetParam()));
    QQuickItem* text = harness.Find(QStringLiteral("MsgText"));
    ASSERT_NE(text, nullptr);
    // The text knows its size only in its own coordinates, from 0,0. It is mapped to the scene,
    // where the window rectangle also starts at 0,0, before the two are compared.
    EXPECT_TRUE(window.contains(text->mapRectToScene(QRectF(0, 0, text->width(), text->height()))));
}

// A phone upright, the same phone on its side, and a tablet. The name becomes, for example,
// 390x844, as GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Windows, AssistLooks, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
