/*
 * Drives the daily menu, yesterday's menu, the statistics window and the puzzle screen through the
 * real scenes, with the wall clock fixed at a chosen day. A test usually prepares stored puzzles,
 * statistics or the yesterday flag, opens the main menu, shows menu 3, then taps or presses keys
 * and steps frames before it looks at the result. GameManager's mode, slot and flags are global
 * and shared by the helpers and the game, so the order of these steps matters. Puzzles are told
 * apart by their day number, seed and seconds played.
 */
#include "harness/app_harness.h"
#include "harness/looks_checks.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/puzzle.h"
#include "model/unix_time.h"
#include "platform/preference_store.h"
#include "platform/scene.h"
#include "platform/wall_clock.h"
#include "progress/statistics.h"
#include "screen/puzzle_controller.h"
#include "services/social_api.h"
#include "menus/daily_menu_controller.h"
#include "menus/daily_stats_controller.h"
#include "dialogs/game_manager_controller.h"
#include "menus/main_menu_controller.h"
#include "menus/yesterday_menu_controller.h"

#include <QColor>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using GameMode = GameManager::GameMode;
using Level = SudokuInfo::Level;

// Being even, it puts level n in slot n today and in slot n + 5 tomorrow; the expected slots and
// store keys below depend on that.
constexpr int32_t DAY = 20000;  // an even local day number
// A mark for a puzzle that has been worked on: a newly made one has 0 seconds, so finding 77
// proves the stored one was kept.
constexpr int32_t WORK_SECS = 77;
constexpr const char* DONE_SPRITE = "qrc:/assets/daily/done.svg";

// The main-menu screen on a phone, with the wall clock standing at noon of a chosen local day.
class DailyMenuTest : public ::testing::Test {
protected:
    // The members are built in the order of their declaration, so the clock exists by the time
    // Install takes it.
    explicit DailyMenuTest(QSize size = QSize(390, 844))
        : harness(size), clock(std::make_shared<FixedWallClock>()), previousClock(WallClock::Install(clock)) {
        Reset();
        SetDay(DAY);
    }
    // Clears the global state so nothing leaks into the next test, and puts back the clock that
    // was installed before.
    ~DailyMenuTest() override {
        Reset();
        WallClock::Install(previousClock);
    }

    static void Reset() {
        ProcessState::ResetAll();
        // A player who has played before: no first-run message over the menus.
        GameManager::lastPlayDay = DAY - 10;
        GameOptions::winAnim = false;
    }
    // Day 20000 gives 20000 days plus 12 hours in milliseconds, 1728043200000. Noon is as far as
    // possible from both midnights.
    void SetDay(int32_t day) { clock->Set(day * UnixTime::MILLIS_PER_DAY + UnixTime::MILLIS_PER_DAY / 2); }

    void Open() {
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        // The pointer belongs to the screen just opened, so it has to be fetched again after each
        // scene change, here or in BackInMainMenu.
        main = harness.FindAs<MainMenuController>("Canvas");
        ASSERT_NE(main, nullptr);
    }
    // Needs a successful Open first, as it uses main unchecked. With menu 3 the yesterday flag
    // decides whether the daily menu or yesterday's menu appears.
    void Show(int menuNum) {
        main->ShowMenu(menuNum);
        harness.Frame();
    }
    // Empty while there is no screen or no menu, so a comparison with a menu name fails instead of
    // crashing.
    std::string MenuName() const { return main && main->menu ? main->menu->objectName().toStdString() : ""; }
    std::string SceneName() const { return harness.ActiveScene()->SceneName().toStdString(); }
    // The open menu as a T, or null when none is open or it is of another type.
    template <class T>
    T* Menu() const {
        return main ? qobject_cast<T*>(main->menu.data()) : nullptr;
    }
    // Today's puzzle of `level` from the daily menu, on the puzzle screen.
    void StartToday(int level) {
        auto* menu = Menu<DailyMenuController>();
        ASSERT_NE(menu, nullptr);
        menu->StartPuzzle(level);
        harness.Frame();
        // Failed assertions in the helpers end only the helper; the test itself runs on.
        ASSERT_EQ(SceneName(), "Puzzle");
    }
    // After a scene change: the new main-menu screen once it has settled.
    void BackInMainMenu() {
        harness.Frame();
        harness.Frame();
        // The earlier pointer was to the screen that the puzzle scene replaced.
        main = harness.FindAs<MainMenuController>("Canvas");
    }

    // The Daily puzzle stored in `slot`, read as the game reads it.
    static std::optional<Puzzle> InSlot(int32_t slot) {
        // Mode and slot stay changed after the call, so a test that wants to see the store key
        // chosen by the game must read it before calling InSlot or StoreInSlot.
        GameManager::mode = GameMode::Daily;
        GameManager::puzzleSlot = slot;
        return GameManager::LoadPuzzle();
    }
    // Overwrites whatever the slot held, and leaves the mode and slot set like InSlot. The day
    // number inside the puzzle is what later decides whether the menu keeps it.
    static void StoreInSlot(int32_t slot, Puzzle puzzle) {
        GameManager::mode = GameMode::Daily;
        GameManager::puzzleSlot = slot;
        GameManager::SavePuzzle(puzzle);
    }
    // `puzzle` with every empty cell but the first filled in correctly.
    static Puzzle AlmostSolved(Puzzle puzzle) {
        // If cells 4, 9 and 12 are empty, cell 4 stays empty while 9 and 12 get their solution
        // digits. One entry is then enough to solve the puzzle.
        bool first = true;
        for (int c = 0; c < Puzzle::NUM_CELLS; ++c) {
            if (puzzle.cellValues[c] != 0) continue;
            if (!first) puzzle.cellValues[c] = puzzle.solution[c];
            first = false;
        }
        return puzzle;
    }
    // On the puzzle screen: enters the last missing digit.
    void SolveOnScreen() {
        // Meant for a puzzle from AlmostSolved: it fills only the first empty cell, so with more
        // of them left the final check on solved fails.
        auto* screen = harness.FindAs<PuzzleController>("PuzzleScreen");
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->CurrentPuzzle(), nullptr);
        Puzzle& puzzle = *screen->CurrentPuzzle();
        int cell = -1;
        for (int c = 0; c < Puzzle::NUM_CELLS && cell < 0; ++c) {
            if (puzzle.cellValues[c] == 0) cell = c;
        }
        ASSERT_GE(cell, 0);
        ASSERT_TRUE(harness.Tap(QString("Cell%1").arg(cell)));
        // Qt numbers its digit keys in a row, so digit 7 gives Key_0 + 7, which is Key_7.
        harness.PressKey(static_cast<Qt::Key>(Qt::Key_0 + puzzle.solution[cell]));
        ASSERT_TRUE(puzzle.solved);
    }
    // False as well when no puzzle screen is open.
    bool RewardDue() const {
        auto* screen = harness.FindAs<PuzzleController>("PuzzleScreen");
        return screen && screen->GiveDailyReward();
    }
    // GetStats answers for the current mode, so the mode is switched to Daily for the lookup and
    // then put back. Levels count from 1 and the records from 0: level 4 reads record 3.
    static const Statistics::Stats& DailyRecord(int level) {
        const GameMode oldMode = GameManager::mode;
        GameManager::mode = GameMode::Daily;
        const Statistics::Stats& s = Statistics::GetStats(level - 1);
        GameManager::mode = oldMode;
        return s;
    }
    QString Sprite(int level) const { return harness.Find(QString("LevelImage%1").arg(level))->property("sprite").toString(); }

    // The clock must stay declared before previousClock, whose initializer installs it. The
    // harness comes first, so it is destroyed after the other members.
    AppHarness harness;
    std::shared_ptr<FixedWallClock> clock;
    std::shared_ptr<const WallClock> previousClock;
    MainMenuController* main = nullptr;
};

TEST(DailySlotTest, EvenDaysUseTheLevelAndOddDaysTheLevelPlusFive) {
    struct Case {
        int level;
        int32_t day;
        int32_t slot;
    };
    // Day -1 counts as odd, giving 2 + 5 = 7. In C++ -1 % 2 is -1, so a parity test that compares
    // with 1 would get this case wrong.
    const std::vector<Case> cases = {{3, DAY, 3}, {3, DAY + 1, 8}, {1, 0, 1}, {5, 19999, 10}, {2, -1, 7}};
    for (const Case& c : cases) EXPECT_EQ(DailyMenuController::DailySlot(c.level, c.day), c.slot) << c.level << " " << c.day;
}

TEST_F(DailyMenuTest, TodaysPuzzleIsKeptForItsDayInTheSlotOfTheDaysParity) {
    // Level and day alone determine the seed, so a puzzle built here can be compared with the one
    // the menu makes.
    const Puzzle evenDay(Level::Medium, DAY);
    Open();
    Show(3);
    ASSERT_EQ(MenuName(), "DailyMenu");
    EXPECT_TRUE(harness.Find("HintImage")->isVisible());
    ASSERT_TRUE(harness.Tap("Level3"));
    // Read before InSlot sets the slot itself, so this shows the game's own choice: the s3 prefix
    // of the Daily mode followed by slot 3.
    EXPECT_EQ(GameManager::StoreKey(), "s33");
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
    std::optional<Puzzle> stored = InSlot(3);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->dayNum, DAY);
    EXPECT_EQ(stored->seed, evenDay.seed);

    // Work done on it stays for the rest of the day.
    stored->secs = WORK_SECS;
    StoreInSlot(3, *stored);
    GameManagerController::LoadScene("MainMenu");
    BackInMainMenu();
    ASSERT_EQ(MenuName(), "DailyMenu");
    StartToday(3);
    // The stored day number still matches today, so the button resumes the puzzle instead of
    // making a new one.
    EXPECT_EQ(InSlot(3)->secs, WORK_SECS);

    // The next day's puzzle goes to the odd slot and leaves the even one alone.
    SetDay(DAY + 1);
    Open();
    Show(3);
    StartToday(3);
    EXPECT_EQ(GameManager::StoreKey(), "s38");
    const std::optional<Puzzle> oddDay = InSlot(8);
    ASSERT_TRUE(oddDay.has_value());
    EXPECT_EQ(oddDay->dayNum, DAY + 1);
    EXPECT_EQ(oddDay->seed, Puzzle(Level::Medium, DAY + 1).seed);
    // Tomorrow's play went to slot 8, so the 77 seconds in slot 3 must have survived.
    EXPECT_EQ(InSlot(3)->secs, WORK_SECS);

    // Two days on, the even slot's old puzzle is replaced, and so is an unreadable one.
    for (const char* old : {"", "not a stored puzzle at all"}) {
        SCOPED_TRACE(old);
        SetDay(DAY + 2);
        // The first pass leaves the slot alone, still holding DAY's puzzle with its 77 seconds.
        // The second replaces the puzzle made by the first pass with text that cannot be read as
        // one.
        if (*old) PreferenceStore::Instance().SetString("s33", old);
        Open();
        Show(3);
        StartToday(3);
        stored = InSlot(3);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->dayNum, DAY + 2);
        EXPECT_EQ(stored->secs, 0);
    }
}

TEST_F(DailyMenuTest, ALevelButtonOutsideOneToFiveStartsNothing) {
    Open();
    Show(3);
    for (int level : {0, 6, -3}) {
        // Called directly rather than through a button, to reach the range check with levels below
        // and above the valid ones.
        Menu<DailyMenuController>()->StartPuzzle(level);
        harness.Frame();
        EXPECT_EQ(SceneName(), "MainMenu") << level;
    }
    // No slot of the Daily mode was touched (level 6 would land in level 1's odd-day slot).
    for (const std::string& key : PreferenceStore::Instance().Keys()) EXPECT_NE(key.rfind("s3", 0), 0u) << key;
}

TEST_F(DailyMenuTest, SolvingTodaysPuzzleEarnsOneStarAndTheDonePictureOnlyOnce) {
    const Puzzle hard(Level::Hard, DAY);
    // Stored with today's day number in the slot for Hard on an even day, so tapping the button
    // resumes this nearly finished puzzle.
    StoreInSlot(4, AlmostSolved(hard));
    Open();
    Show(3);
    EXPECT_NE(Sprite(4), DONE_SPRITE);
    ASSERT_TRUE(harness.Tap("Level4"));
    harness.Frame();
    ASSERT_EQ(SceneName(), "Puzzle");
    SolveOnScreen();
    EXPECT_EQ(DailyRecord(4).numSolves, 1);
    EXPECT_EQ(DailyRecord(4).latestDayNum, DAY);
    EXPECT_EQ(Statistics::DailyStars(), 1);
    EXPECT_TRUE(RewardDue());

    GameManagerController::LoadScene("MainMenu");
    BackInMainMenu();
    ASSERT_EQ(MenuName(), "DailyMenu");
    // Compares two truth values: the done picture must be on level 4 and must be missing from the
    // other four.
    for (int level = 1; level <= 5; ++level) EXPECT_EQ(Sprite(level) == DONE_SPRITE, level == 4) << level;
    EXPECT_EQ(harness.Color("LevelImage4"), QColor(Qt::white));

    // The same day's puzzle solved again earns nothing.
    StoreInSlot(4, AlmostSolved(hard));
    Show(3);
    ASSERT_TRUE(harness.Tap("Level4"));
    harness.Frame();
    SolveOnScreen();
    // The record already carries today as its latest day, so the second solve adds neither a solve
    // nor a star, and no reward is due.
    EXPECT_EQ(DailyRecord(4).numSolves, 1);
    EXPECT_EQ(Statistics::DailyStars(), 1);
    EXPECT_FALSE(RewardDue());

    // The star was today's: tomorrow the Hard button waits again.
    SetDay(DAY + 1);
    Open();
    Show(3);
    EXPECT_NE(Sprite(4), DONE_SPRITE);
}

TEST_F(DailyMenuTest, YesterdaysMenuShowsYesterdaysNumbersOneLevelPerFrame) {
    SetDay(DAY + 1);
    // Slot 3 still holds the puzzle of an older even day; slot 2 holds yesterday's, by another
    // number than the day's own, which tells that the stored one is taken.
    Puzzle older(Level::Medium, DAY - 2);
    // Its day number is DAY - 2, so although it lies in yesterday's slot for Medium it must not be
    // taken for yesterday's puzzle.
    older.secs = WORK_SECS;
    StoreInSlot(3, older);
    Puzzle stored(static_cast<int32_t>(123456781));
    // The puzzle was built from a bare number, so its day has to be set by hand for the menu to
    // accept it as yesterday's.
    stored.dayNum = DAY;
    StoreInSlot(2, stored);

    Open();
    Show(3);
    ASSERT_TRUE(harness.Tap("YesterdayButton"));
    EXPECT_TRUE(GameManager::yesterday);
    ASSERT_EQ(MenuName(), "YesterdayMenu");
    EXPECT_FALSE(harness.Find("HintImage")->isVisible());
    EXPECT_FALSE(harness.Find("TicketImage")->isVisible());
    EXPECT_TRUE(harness.Find("BackOverlay")->isVisible());
    EXPECT_EQ(harness.Color("BackOverlay"), QColor::fromRgbF(0.07f, 0.13f, 0.2f, 1.0f));

    auto* menu = Menu<YesterdayMenuController>();
    ASSERT_NE(menu, nullptr);
    // The texts arrive one level per frame, so right after the tap the last one is still empty.
    // Five frames are enough for all five.
    EXPECT_TRUE(menu->InfoText()[4].isEmpty());
    for (int frame = 0; frame < 5; ++frame) harness.Frame();
    // Easy shows the number of the stored puzzle; the other four are computed from level and day,
    // Medium included, because its slot holds an older day.
    const std::vector<std::string> expected = {
        "Gentle Daily was\npuzzle #" + std::to_string(Puzzle(Level::Simple, DAY).seed),
        "Easy Daily was\npuzzle #123456781",
        "Medium Daily was\npuzzle #" + std::to_string(Puzzle(Level::Medium, DAY).seed),
        "Hard Daily was\npuzzle #" + std::to_string(Puzzle(Level::Hard, DAY).seed),
        "Master Daily was\npuzzle #" + std::to_string(Puzzle(Level::Master, DAY).seed),
    };
    for (int i = 0; i < 5; ++i) EXPECT_EQ(menu->InfoText()[i].toStdString(), expected[i]) << i;
    EXPECT_EQ(harness.Text("InfoText5").toStdString(), expected[4]);
    // Showing the numbers stores nothing: the older puzzle is still there.
    EXPECT_EQ(InSlot(3)->dayNum, DAY - 2);

    // Playing yesterday's Medium puzzle replaces the older one with yesterday's.
    GameManager::mode = GameMode::Daily;
    menu->Play(3);
    EXPECT_FALSE(GameManager::solveOnly);
    EXPECT_EQ(GameManager::StoreKey(), "s33");
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
    const std::optional<Puzzle> played = InSlot(3);
    ASSERT_TRUE(played.has_value());
    EXPECT_EQ(played->dayNum, DAY);
    // The older puzzle's 77 seconds must not carry over to the one that replaced it.
    EXPECT_EQ(played->secs, 0);
}

TEST_F(DailyMenuTest, YesterdaysPuzzleSolvedOrShownSolvedRecordsNothing) {
    SetDay(DAY + 1);
    StoreInSlot(4, AlmostSolved(Puzzle(Level::Hard, DAY)));
    Open();
    // Has to be set before Show, which then opens yesterday's menu instead of the daily one.
    GameManager::yesterday = true;
    Show(3);
    ASSERT_EQ(MenuName(), "YesterdayMenu");
    ASSERT_TRUE(harness.Tap("Play4"));
    harness.Frame();
    ASSERT_EQ(SceneName(), "Puzzle");
    SolveOnScreen();
    EXPECT_EQ(DailyRecord(4).numSolves, 0);
    EXPECT_EQ(Statistics::DailyStars(), 0);
    EXPECT_FALSE(RewardDue());

    // "Solve" opens it in the solve-only view, for no ticket.
    GameManager::solveTickets = 2;
    GameManagerController::LoadScene("MainMenu");
    BackInMainMenu();
    // The yesterday flag outlives the puzzle screen, so the return leads to the same menu.
    ASSERT_EQ(MenuName(), "YesterdayMenu");
    ASSERT_TRUE(harness.Tap("Solve2"));
    EXPECT_TRUE(GameManager::solveOnly);
    EXPECT_TRUE(GameManager::yesterday);
    harness.Frame();
    ASSERT_EQ(SceneName(), "Puzzle");
    auto* screen = harness.FindAs<PuzzleController>("PuzzleScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->CurrentPuzzle(), nullptr);
    EXPECT_EQ(screen->CurrentPuzzle()->dayNum, DAY);
    // Still the 2 set above, so the solve-only view was opened without spending a ticket.
    EXPECT_EQ(GameManager::solveTickets, 2);
    EXPECT_EQ(DailyRecord(2).numSolves, 0);
}

TEST(DailyStatsTextTest, TheLatestSolveIsDatedByDaysAgo) {
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {DAY, "Last solved\nToday"}, {DAY - 1, "Last solved\nYesterday"}, {DAY - 2, "Last solved\n2 days ago"},
        {DAY - 40, "Last solved\n40 days ago"}};
    for (const auto& [latest, text] : cases) {
        EXPECT_EQ(DailyStatsController::LastSolvedText(latest, DAY).toStdString(), text) << latest;
    }
}

TEST_F(DailyMenuTest, TheStatisticsWindowCountsStarsPerLevelAndInAll) {
    Open();
    Show(3);
    // Writes to the record of whichever mode is current when it runs, so it is called with the
    // daily menu already open.
    const auto setStars = [](int level, int32_t solves, int32_t day, int64_t when) {
        Statistics::Stats& s = Statistics::GetStats(level - 1);
        s.numSolves = solves;
        s.latestDayNum = day;
        s.latestWhen = when;
    };
    setStars(1, 4, DAY - 3, 3000);
    setStars(2, 1, DAY - 1, 5000);
    setStars(4, 2, DAY, 4000);
    ASSERT_TRUE(harness.Tap("StatisticsButton"));
    harness.Frame();
    auto* stats = harness.FindAs<DailyStatsController>("DailyStats");
    ASSERT_NE(stats, nullptr);
    // The statistics window takes the place of the menu, which is hidden but kept and shown again
    // on closing.
    EXPECT_FALSE(main->menu->isVisible());
    EXPECT_FALSE(harness.Find("HintImage")->isVisible());

    const std::vector<std::pair<const char*, const char*>> expected = {
        {"4", "Last solved\n3 days ago"}, {"1", "Last solved\nYesterday"}, {"0", "No stars yet"},
        {"2", "Last solved\nToday"},      {"0", "No stars yet"},
        // All levels: the sum, dated by the latest solve in time (Easy's), not the latest day.
        {"7", "Last solved\nYesterday"}};
    // Indexes 0-4 are the levels and 5 is the total, 4 + 1 + 0 + 2 + 0 = 7.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(harness.Text(QString("CountText%1").arg(i)).toStdString(), expected[i].first);
        // A solved level shows "Last solved" beside when; an unsolved one the template's text.
        const QString shown = harness.Find(QString("StatsText%1").arg(i))->isVisible()
                                  ? harness.Text(QString("StatsText%1").arg(i))
                                  : harness.Text(QString("Label%1_0").arg(i)) + "\n" + harness.Text(QString("Value%1_0").arg(i));
        EXPECT_EQ(shown.toStdString(), expected[i].second);
    }
    EXPECT_EQ(stats->Columns(), 2);

    ASSERT_TRUE(harness.Tap("CloseStats"));
    harness.Frame();
    EXPECT_EQ(harness.Find("DailyStats"), nullptr);
    EXPECT_TRUE(main->menu->isVisible());
    EXPECT_TRUE(harness.Find("HintImage")->isVisible());
}

TEST_F(DailyMenuTest, TheBackKeyLeavesEachDailyViewForTheOneBefore) {
    struct Case {
        const char* name;
        // These run only after Reset and Open in the loop, and read main at that moment, so they
        // act on the new screen and not on the one of the case before.
        std::function<void()> open;
        const char* gone;
        const char* menuAfter;
    };
    const std::vector<Case> cases = {
        {"daily menu", [&] { Show(3); }, "DailyMenu", "TopMenu"},
        {"yesterday", [&] { Show(3); harness.Tap("YesterdayButton"); }, "YesterdayMenu", "DailyMenu"},
        {"statistics", [&] { Show(3); harness.Tap("StatisticsButton"); }, "DailyStats", "DailyMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the flags and state left by the previous case, so each view is reached from a
        // fresh start.
        Reset();
        Open();
        c.open();
        harness.Frame();
        ASSERT_NE(harness.Find(c.gone), nullptr);
        harness.PressKey(Qt::Key_Escape);
        harness.Frame();
        EXPECT_EQ(harness.Find(c.gone), nullptr);
        EXPECT_EQ(MenuName(), c.menuAfter);
        EXPECT_TRUE(main->menu->isVisible());
        EXPECT_FALSE(GameManager::yesterday);
        EXPECT_FALSE(GameManager::solveOnly);
    }
}

TEST_F(DailyMenuTest, LeavingThePuzzleReturnsToTheDailyMenuItCameFrom) {
    struct Case {
        bool yesterday;
        const char* button;
        const char* menu;
    };
    for (const Case& c : {Case{false, "Level1", "DailyMenu"}, Case{true, "Play2", "YesterdayMenu"}}) {
        SCOPED_TRACE(c.menu);
        Reset();
        Open();
        // Set between Open and Show, since Show reads it to choose the menu.
        GameManager::yesterday = c.yesterday;
        Show(3);
        ASSERT_EQ(MenuName(), c.menu);
        ASSERT_TRUE(harness.Tap(c.button));
        harness.Frame();
        ASSERT_EQ(SceneName(), "Puzzle");
        ASSERT_TRUE(harness.Tap("ToolExit"));
        BackInMainMenu();
        ASSERT_EQ(SceneName(), "MainMenu");
        EXPECT_EQ(MenuName(), c.menu);
        EXPECT_EQ(GameManager::mode, GameMode::Daily);
    }
}

TEST_F(DailyMenuTest, TheHeaderWordsFollowTheScreensOrientation) {
    Open();
    Show(3);
    struct Case {
        QSize window;
        QPointF daily, sudoku;
    };
    // Wide windows put the words side by side at x -150 and 130; the tall one stacks them at y 28
    // and -28. The tall case sits between two wide ones, so each resize changes the orientation.
    const std::vector<Case> cases = {{QSize(844, 390), QPointF(-150, 0), QPointF(130, 0)},
                                     {QSize(390, 844), QPointF(0, 28), QPointF(0, -28)},
                                     {QSize(1280, 800), QPointF(-150, 0), QPointF(130, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.width());
        harness.Resize(c.window);
        harness.Frame();
        EXPECT_EQ(harness.FindAs<View>("HeaderDaily")->AnchoredPosition(), c.daily);
        EXPECT_EQ(harness.FindAs<View>("HeaderSudoku")->AnchoredPosition(), c.sudoku);
    }
}

// The daily views in the shapes the game runs in: buttons inside the window, big enough to tap,
// labels whole. NUMERELLA_SCREENSHOT_DIR=folder saves a picture of each.
class DailyLooksTest : public DailyMenuTest, public ::testing::WithParamInterface<QSize> {
protected:
    // GetParam is static, so it can be used here before the base classes are built.
    DailyLooksTest() : DailyMenuTest(GetParam()) {}
};

TEST_P(DailyLooksTest, EveryDailyViewFitsItsWindow) {
    GameManager::hintPoints = 25;
    GameManager::solveTickets = 3;
    Open();
    // Set before the records are written, because GetStats picks them by mode.
    GameManager::mode = GameMode::Daily;
    // Level 4 is left out, so the statistics window is also checked with a level that has no
    // stars.
    for (const auto& [level, solves, day] : std::vector<std::tuple<int, int32_t, int32_t>>{
             {1, 12, DAY}, {2, 7, DAY - 1}, {3, 3, DAY}, {5, 1, DAY - 9}}) {
        Statistics::Stats& s = Statistics::GetStats(level - 1);
        s.numSolves = solves;
        s.latestDayNum = day;
        s.latestWhen = day;
    }
    const std::vector<std::pair<const char*, std::function<void()>>> screens = {
        {"daily", [&] { Show(3); }},
        {"daily-stats", [&] { harness.Tap("StatisticsButton"); }},
        {"yesterday", [&] {
             GameManager::yesterday = true;
             Show(3);
             // One frame for each level's number, so the check sees all the texts filled in.
             for (int frame = 0; frame < 5; ++frame) harness.Frame();
         }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        // The statistics window from the previous step hides the menu, so it is closed before the
        // next view opens.
        if (auto* stats = harness.FindAs<DailyStatsController>("DailyStats")) stats->CloseStats();
        open();
        harness.Frame();
        harness.Settle();
        ExpectControlsFit(harness, GetParam(), {{QStringLiteral("GameButton"), QStringLiteral("QQuickAbstractButton"), QStringLiteral("QQuickMouseArea")}, {}, 0.0});
        SaveLooks(harness, QStringLiteral("") + name, GetParam());
    }
}

// Names each run by its window, such as 390x844. GoogleTest allows only letters, digits and
// underscores in these names, and they must differ.
INSTANTIATE_TEST_SUITE_P(Windows, DailyLooksTest, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
