/*
 * Plays through the pyramid screens: the menu of six towers, a tower's 36 bricks over up to five
 * levels, the statistics window and the way back out. Tests write progress into SagaState,
 * Statistics and GameManager, then open the main menu, which reads that state and may itself pay a
 * reward, ask about the next level or repair statistics. Progress therefore has to be set after
 * Reset and before Open. Towers and levels are numbered from 1 and bricks from 0, while the
 * progress arrays use the tower number minus 1. A last parameterised test checks the layout in
 * three window shapes.
 */
#include "harness/app_harness.h"
#include "harness/looks_checks.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "platform/scene.h"
#include "progress/saga_state.h"
#include "progress/saga_tables.h"
#include "progress/statistics.h"
#include "services/social_api.h"
#include "dialogs/game_manager_controller.h"
#include "menus/main_menu_controller.h"
#include "dialogs/message_box_controller.h"
#include "menus/saga_menu_controller.h"
#include "menus/saga_stats_controller.h"
#include "menus/saga_tower_controller.h"
#include "menus/tower_brick_controller.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace {

using BrickState = SagaState::BrickState;

// The main-menu screen offscreen on a phone, with a saved state so that no first-run message
// comes up; tests set the pyramid progress before opening it.
class SagaTest : public ::testing::Test {
protected:
    SagaTest() : harness(QSize(390, 844)) { Reset(); }
    ~SagaTest() override { Reset(); }

    // Back to a player with a saved state and nothing stored yet: the game manager's next
    // instance loads what the store holds.
    static void Reset() {
        // A new store replaces the old one, so nothing saved by an earlier case can be loaded. The
        // day and the hint points are assigned after the reset, which would otherwise undo them;
        // later checks count from these 10 points.
        PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
        ProcessState::ResetAll();
        GameManager::lastPlayDay = 20000;
        GameManager::hintPoints = 10;
    }

    // Opens the main menu on the pyramid menu, or on the tower screen of `tower`.
    void Open(int tower = 0) {
        GameManager::mode = GameManager::GameMode::Sagas;
        GameManager::sagaTower = tower;
        // A tower never opened has 0 here and is shown at level 1. With tower 0 the level is left
        // alone.
        if (tower >= 1) GameManager::sagaLevel = std::clamp(SagaState::levelsOpen[tower - 1], 1, 5);
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        // This pointer belongs to the scene just opened, so it has to be looked up again after
        // each change of scene.
        main = harness.FindAs<MainMenuController>("Canvas");
        ASSERT_NE(main, nullptr);
    }
    std::string MenuName() const { return main && main->menu ? main->menu->objectName().toStdString() : ""; }
    std::string SceneName() const { return harness.ActiveScene()->SceneName().toStdString(); }
    // Null while another menu is showing. StateOf and VisibleStars use the result unchecked, so
    // they may be called only on the tower screen.
    SagaTowerController* Tower() const { return qobject_cast<SagaTowerController*>(main->menu.data()); }
    SagaMenuController* Menu() const { return qobject_cast<SagaMenuController*>(main->menu.data()); }
    BrickState StateOf(int n) const { return Tower()->bricks[n]->state; }
    bool Shown(const char* name) const {
        QQuickItem* item = harness.Find(name);
        // An item counts as visible only if its ancestors are visible too, so missing, hidden and
        // inside a hidden parent all give false.
        return item && item->isVisible();
    }
    // The open message box, or nullptr.
    MessageBoxController* Box() const {
        MessageBoxController* box = GameManagerController::msgBox;
        // The pointer can still refer to a box that is already closed, so one marked destroyed
        // counts as no box.
        return box && !box->IsDestroyed() ? box : nullptr;
    }
    int VisibleStars() const {
        int n = 0;
        for (QQuickItem* star : Tower()->levelStars) n += star->isVisible() ? 1 : 0;
        return n;
    }
    static void SetBricks(int tower, const std::vector<int>& done) {
        // Bricks are marked without regard to what lies beneath them, so a test can also set up
        // states that play would not reach.
        for (int n : done) SagaState::bricksDone[tower - 1][n] = true;
    }
    static void BuildWholeLevel(int tower) { SagaState::bricksDone[tower - 1].fill(true); }
    // The puzzle stored for brick `n` of tower `t` in level `level`.
    static std::optional<Puzzle> StoredBrick(int t, int level, int n) {
        // Changes the current mode and slot as a side effect, since LoadPuzzle takes no arguments
        // and reads from wherever these point.
        GameManager::mode = GameManager::GameMode::Sagas;
        GameManager::puzzleSlot = SagaState::PuzzleNumber(t, level, n);
        return GameManager::LoadPuzzle();
    }

    AppHarness harness;
    MainMenuController* main = nullptr;
};

TEST_F(SagaTest, AFreshTowerOpensAtLevelOneWithOnlyItsBottomRowPlayable) {
    const std::vector<std::tuple<int, const char*, const char*>> cases = {
        {1, "Jungle\nPyramid", "qrc:/assets/saga/jungle.svg"},
        {4, "Desert\nPyramid", "qrc:/assets/saga/desert.svg"},
        {6, "Volcano\nPyramid", "qrc:/assets/saga/volcano.svg"},
    };
    for (const auto& [t, title, tile] : cases) {
        SCOPED_TRACE(t);
        Open();
        ASSERT_EQ(MenuName(), "SagaMenu");
        EXPECT_TRUE(Shown("HintImage"));
        ASSERT_TRUE(harness.Tap(QString("Tower%1").arg(t)));
        harness.Frame();
        ASSERT_EQ(MenuName(), "SagaTower");
        EXPECT_EQ(GameManager::sagaTower, t);
        EXPECT_EQ(GameManager::sagaLevel, 1);
        EXPECT_EQ(Tower()->NameText().toStdString(), title);
        EXPECT_FALSE(Shown("PrevLevel"));
        EXPECT_FALSE(Shown("NextLevel"));
        EXPECT_EQ(VisibleStars(), 0);
        // The counters are visible on the menu but make way on the tower screen.
        EXPECT_FALSE(Shown("HintImage"));
        EXPECT_FALSE(Shown("TicketImage"));
        QQuickItem* overlay = harness.Find("BackOverlay");
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_EQ(overlay->property("sprite").toString().toStdString(), tile);
        EXPECT_EQ(Box(), nullptr);

        ASSERT_EQ(Tower()->bricks.size(), 36);
        // The bricks are numbered from the top in rows of 1 to 8, and 1 + 2 + ... + 8 = 36. The
        // seven upper rows use 0 to 27, so the bottom row is 28 to 35.
        for (int n = 0; n < 36; ++n) EXPECT_EQ(StateOf(n), n >= 28 ? BrickState::Allowed : BrickState::Locked) << n;
        // The bottom row stands on the area's floor, the top brick under its ceiling.
        const auto centre = [&](int n) {
            const RectTransform& r = Tower()->bricks[n]->Rect();
            return QPointF((r.anchorMin.x() + r.anchorMax.x()) / 2, (r.anchorMin.y() + r.anchorMax.y()) / 2);
        };
        // Anchors are fractions of the area with y pointing up, so 0.92 is near the top.
        EXPECT_NEAR(centre(0).x(), 0.5, 1e-9);
        EXPECT_NEAR(centre(0).y(), 0.92, 1e-9);
        // The bottom row runs from right to left: 28 is at the right end and 35 at the left.
        EXPECT_NEAR(centre(28).x(), 0.92, 1e-9);
        EXPECT_NEAR(centre(35).x(), 0.08, 1e-9);
        EXPECT_NEAR(centre(35).y(), 0.08, 1e-9);
        // The centres of the 8 bottom bricks span 0.92 - 0.08 = 0.84, or 0.12 for each of 7 gaps.
        // A width of 0.12 therefore puts the bricks edge to edge, from 0.02 to 0.98.
        EXPECT_NEAR(Tower()->bricks[35]->Rect().anchorMax.x() - Tower()->bricks[35]->Rect().anchorMin.x(), 0.12, 1e-9);
        // The tap changed the current tower and level, so the next case starts afresh.
        Reset();
    }
}

TEST_F(SagaTest, BricksUnlockFromBothBricksBeneath) {
    struct Case {
        std::vector<int> done;
        std::vector<std::pair<int, BrickState>> expected;
    };
    // Counting rows from 0, brick n in row r rests on n + r + 1 and n + r + 2. Brick 27 is in row
    // 6 and rests on 34 and 35, so {34, 35} frees it, while 26 still lacks 33. In the second case
    // 20 rests on 26 and 27, which are playable but not built, so it stays locked.
    const std::vector<Case> cases = {
        {{34, 35}, {{27, BrickState::Allowed}, {26, BrickState::Locked}, {34, BrickState::Done}, {33, BrickState::Allowed}}},
        {{33, 34, 35}, {{26, BrickState::Allowed}, {27, BrickState::Allowed}, {25, BrickState::Locked}, {20, BrickState::Locked}}},
        {{1}, {{0, BrickState::Locked}, {1, BrickState::Done}}},
        {{1, 2}, {{0, BrickState::Allowed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done.front());
        Reset();
        SetBricks(1, c.done);
        Open(1);
        for (const auto& [n, state] : c.expected) EXPECT_EQ(StateOf(n), state) << n;
    }

    // A locked brick does nothing; a playable one starts its puzzle.
    Reset();
    Open(1);
    // The tap itself succeeds on a locked brick; what must not happen is a change of scene.
    ASSERT_TRUE(harness.Tap("Brick20"));
    harness.Frame();
    EXPECT_EQ(SceneName(), "MainMenu");
    ASSERT_TRUE(harness.Tap("Brick31"));
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
}

TEST_F(SagaTest, CompletingALevelPaysItsRewardOnceThenOffersTheNextLevel) {
    struct Case {
        int level;
        const char* message;
        int reward;
        const char* question;  // nullptr: no level after this one
    };
    // The reward is 20 hint points times the level: 20, 60 and 100 for levels 1, 3 and 5.
    const std::vector<Case> cases = {
        {1, "Congratuations, you have completed the Ocean Pyramid.\n\nYou have earned 20 hint points.", 20,
         "Do you want to start\nthe Advanced Ocean?"},
        {3, "Congratuations, you have completed the Ultra Ocean.\n\nYou have earned 60 hint points.", 60,
         "Do you want to start\nthe Hyper Ocean?"},
        {5, "Congratuations, you have completed the Extreme Ocean.\n\nYou have earned 100 hint points.", 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Reset();
        // The level being built is one above the last completed, and it has already been opened.
        SagaState::levelsDone[1] = c.level - 1;
        SagaState::levelsOpen[1] = c.level;
        BuildWholeLevel(2);
        // Nothing is tapped: opening the screen with all 36 bricks built is what completes the
        // level and pays for it.
        Open(2);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->Message().toStdString(), c.message);
        EXPECT_EQ(GameManager::hintPoints, 10 + c.reward);
        EXPECT_EQ(SagaState::levelsDone[1], c.level);
        EXPECT_EQ(VisibleStars(), c.level);
        // The bricks are cleared for the next level; the finished one is remembered by levelsDone
        // alone.
        for (bool done : SagaState::bricksDone[1]) EXPECT_FALSE(done);
        // The reward is in the stored state.
        GameManager::hintPoints = 0;
        // The points were set to 0 just before, so the right number can only come from the store.
        GameManager::LoadState();
        EXPECT_EQ(GameManager::hintPoints, 10 + c.reward);

        // "OK" leads to the question about the next level, and pays nothing more.
        Box()->ButtonPressed(2);
        harness.Frame();
        EXPECT_EQ(GameManager::hintPoints, 10 + c.reward);
        if (!c.question) {
            EXPECT_EQ(Box(), nullptr);
            // Level 5 is the last, so the message is not followed by a question.
            continue;
        }
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->Message().toStdString(), c.question);
        EXPECT_EQ(Box()->Button1Text().toStdString(), "Yes");
        EXPECT_EQ(Box()->Button3Text().toStdString(), "No");

        // "Yes" opens the next level, whose question never comes again.
        Box()->ButtonPressed(1);
        harness.Frame();
        EXPECT_EQ(GameManager::sagaLevel, c.level + 1);
        EXPECT_EQ(SagaState::levelsOpen[1], c.level + 1);
        EXPECT_TRUE(Shown("PrevLevel"));
        EXPECT_FALSE(Shown("NextLevel"));
        // The bottom row is playable and the top is locked again, as on a fresh tower.
        EXPECT_EQ(StateOf(35), BrickState::Allowed);
        EXPECT_EQ(StateOf(0), BrickState::Locked);
        // A second visit finds levelsOpen ahead of levelsDone, so there is neither a question nor
        // a second reward.
        Open(2);
        EXPECT_EQ(GameManager::sagaLevel, c.level + 1);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(GameManager::hintPoints, 10 + c.reward);
    }
}

TEST_F(SagaTest, AnsweringNoAsksAgainOnTheNextVisitAndCompletedLevelsStayBuilt) {
    // One level is completed but levelsOpen is still 0, so Open shows level 1 and the question
    // about level 2 is due.
    SagaState::levelsDone[0] = 1;
    Open(1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Message().toStdString(), "Do you want to start\nthe Advanced Jungle?");
    // The level was completed earlier, so only the question comes and no reward is paid again.
    EXPECT_EQ(GameManager::hintPoints, 10);
    // A completed level shows every brick done and no way on until the question is answered.
    for (int n = 0; n < 36; ++n) EXPECT_EQ(StateOf(n), BrickState::Done) << n;
    EXPECT_FALSE(Shown("NextLevel"));
    Box()->ButtonPressed(3);
    harness.Frame();
    EXPECT_EQ(Box(), nullptr);
    // "No" leaves no trace in the progress, and that is why the next visit asks again.
    EXPECT_EQ(SagaState::levelsOpen[0], 0);
    Open(1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Message().toStdString(), "Do you want to start\nthe Advanced Jungle?");

    // Once level 2 was opened, level 1 is revisited through the previous-level button in peace,
    // and the next-level button goes back no further than the level after the last one built.
    Box()->ButtonPressed(1);
    harness.Frame();
    ASSERT_TRUE(harness.Tap("PrevLevel"));
    EXPECT_EQ(GameManager::sagaLevel, 1);
    EXPECT_EQ(Tower()->NameText().toStdString(), "Jungle\nPyramid");
    EXPECT_TRUE(Shown("NextLevel"));
    EXPECT_FALSE(Shown("PrevLevel"));
    ASSERT_TRUE(harness.Tap("NextLevel"));
    EXPECT_EQ(GameManager::sagaLevel, 2);
    EXPECT_EQ(Tower()->NameText().toStdString(), "Advanced\nJungle");
    // Level 2 is not completed yet, so there is nothing further to move on to.
    EXPECT_FALSE(Shown("NextLevel"));
}

TEST_F(SagaTest, TheTowerScreenRepairsTheStatisticsOfTheLevelUnderConstruction) {
    struct Case {
        const char* name;
        int levelsDone;
        int level;
        int32_t numSolves;
        int64_t totalTime;
        int32_t wantSolves;
        int64_t wantTime;
    };
    // Level 1 with bricks 33-35 built: 3 solves expected; level 2 of a tower with one level
    // done: 36 + 3.
    const std::vector<Case> cases = {
        {"fewer", 0, 1, 1, 100, 3, 220},
        {"more", 0, 1, 10, 500, 3, 500},
        {"equal", 0, 1, 3, 77, 3, 77},
        {"fewer above level 1", 1, 2, 30, 1000, 39, 1540},
        // Looking at a completed level leaves the statistics alone.
        {"completed level", 1, 1, 5, 50, 5, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SagaState::levelsDone[2] = c.levelsDone;
        SagaState::levelsOpen[2] = c.level;
        SetBricks(3, {33, 34, 35});
        // GetStats is given only the tower's index, so the mode is set before it is called, here
        // and again after the reload below.
        GameManager::mode = GameManager::GameMode::Sagas;
        Statistics::Stats& stats = Statistics::GetStats(2);
        stats.numSolves = c.numSolves;
        stats.totalTime = c.totalTime;
        Open(3);
        EXPECT_EQ(Statistics::GetStats(2).numSolves, c.wantSolves);
        EXPECT_EQ(Statistics::GetStats(2).totalTime, c.wantTime);
        // Other towers are untouched.
        EXPECT_EQ(Statistics::GetStats(1).numSolves, 0);
        // A repair is stored.
        if (c.wantSolves != c.numSolves) {
            // Empties the statistics in memory, so the repaired values must come from the store.
            Statistics::Reset();
            GameManager::LoadState();
            GameManager::mode = GameManager::GameMode::Sagas;
            EXPECT_EQ(Statistics::GetStats(2).numSolves, c.wantSolves);
            EXPECT_EQ(Statistics::GetStats(2).totalTime, c.wantTime);
        }
    }
}

TEST_F(SagaTest, TheMenuShowsAStarPerCompletedLevelOfEachTower) {
    // Covers each count from 0 to 5 once, in mixed order, so a star count taken from the wrong
    // tower shows.
    SagaState::levelsDone = {0, 1, 2, 4, 5, 3};
    Open();
    ASSERT_NE(Menu(), nullptr);
    for (int t = 1; t <= 6; ++t) {
        SCOPED_TRACE(t);
        QQuickItem* button = harness.Find(QString("Tower%1").arg(t));
        ASSERT_NE(button, nullptr);
        const QRectF box = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        const double scale = main->ScaleFactor();
        int stars = 0;
        for (QQuickItem* child : button->childItems()) {
            auto* star = qobject_cast<View*>(child);
            // The button has other children as well; only views whose name begins with "Star" are
            // counted, and their order gives the index into colours and offsets.
            if (!star || !child->objectName().startsWith("Star")) continue;
            const int j = stars++;
            const Color& c = SagaState::levelColors[j];
            EXPECT_EQ(child->property("color").value<QColor>(), QColor::fromRgbF(c.r, c.g, c.b, c.a)) << j;
            // The fifth star is larger, 24 units wide instead of 20.
            const double half = j == 4 ? 12.0 : 10.0;
            EXPECT_NEAR(child->width(), 2 * half, 1e-6) << j;
            // Centred on its offset from the button's right middle (y up).
            const QRectF r = child->mapRectToScene(QRectF(0, 0, child->width(), child->height()));
            // Widths above are in the button's own units, while positions are compared in the
            // scene, so offsets are multiplied by the menu's scale.
            EXPECT_NEAR(r.center().x(), box.right() + SagaMenuController::starOffsets[j].x() * scale, 0.5) << j;
            // The offset is subtracted because scene coordinates grow downwards.
            EXPECT_NEAR(r.center().y(), box.center().y() - SagaMenuController::starOffsets[j].y() * scale, 0.5) << j;
        }
        EXPECT_EQ(stars, SagaState::levelsDone[t - 1]);
    }
}

TEST_F(SagaTest, ABrickOpensItsPuzzleAndExitReturnsToTheTower) {
    // Tower 1, brick 35: level 1 takes its puzzles from a fixed table of seeds, so the exact
    // puzzle is known beforehand.
    const int32_t seed = SagaTables::sagaSeeds[0][35];
    struct Case {
        const char* name;
        std::function<void()> store;
        int32_t wantSecs;
    };
    const std::vector<Case> cases = {
        {"nothing stored", [] {}, 0},
        // Work on the brick's puzzle is kept.
        {"its own puzzle",
         [&] {
             Puzzle own(seed);
             // A marker: 77 seconds in the slot later prove that the saved puzzle was reused and
             // not made anew.
             own.secs = 77;
             GameManager::mode = GameManager::GameMode::Sagas;
             // Slot 135 is tower 1, brick 35 at level 1. SavePuzzle writes to the current mode and
             // slot, so both are set first.
             GameManager::puzzleSlot = 135;
             GameManager::SavePuzzle(own);
         },
         77},
        // A damaged slot would open some other puzzle: the brick's own is made again.
        {"a damaged slot", [] { PreferenceStore::Instance().SetString("s4135", "not a stored puzzle at all"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Runs after Reset, which installs a new store, and before Open, so that the brick finds
        // the prepared slot when tapped.
        c.store();
        Open(1);
        ASSERT_TRUE(harness.Tap("Brick35"));
        EXPECT_EQ(GameManager::puzzleSlot, 135);
        harness.Frame();
        ASSERT_EQ(SceneName(), "Puzzle");
        // Mode and slot already have the values this helper assigns, so the open puzzle is not
        // disturbed.
        const std::optional<Puzzle> stored = StoredBrick(1, 1, 35);
        ASSERT_TRUE(stored.has_value());
        // The seed identifies the puzzle. In the damaged case it shows that the brick's own puzzle
        // was made again.
        EXPECT_EQ(stored->seed, seed);
        EXPECT_EQ(stored->secs, c.wantSecs);

        ASSERT_TRUE(harness.Tap("ToolExit"));
        harness.Frame();
        harness.Frame();
        ASSERT_EQ(SceneName(), "MainMenu");
        // Leaving the puzzle builds the main menu anew, so the earlier pointer must not be used
        // any more.
        main = harness.FindAs<MainMenuController>("Canvas");
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(MenuName(), "SagaTower");
        EXPECT_EQ(GameManager::sagaTower, 1);
    }
}

TEST_F(SagaTest, BricksAboveLevelOneSearchTheirFloorsDifficulty) {
    SagaState::levelsDone[0] = 1;
    SagaState::levelsOpen[0] = 2;
    Open(1);
    ASSERT_EQ(GameManager::sagaLevel, 2);
    Tower()->StartPuzzle(35);
    // Level 2 adds 10000 to the slot of the same brick at level 1, so puzzles of different levels
    // do not overwrite each other.
    EXPECT_EQ(GameManager::puzzleSlot, 10135);
    const std::optional<Puzzle> stored = StoredBrick(1, 2, 35);
    ASSERT_TRUE(stored.has_value());
    // Level 2, floor 1: Easy, searched from 10000 * 2 + 100000 + 3500 + 10000.
    EXPECT_EQ(stored->clueInfo.level, SudokuInfo::Level::Easy);
    // The sum is 133500, where the search begins. As 133500 is divisible by 5 and the seed must
    // leave 1, the smallest seed that passes both checks is 133501.
    EXPECT_GE(stored->seed, 133500);
    EXPECT_EQ(stored->seed % 5, 1);
}

TEST_F(SagaTest, TheStatisticsWindowCountsOpenedBricksAndGrowsItsBars) {
    GameManager::mode = GameManager::GameMode::Sagas;
    // The totals follow from these: 36 bricks per opened level, with at least one level counted.
    // So 2 gives 72, 5 gives 180 and 0 still gives 36.
    SagaState::levelsOpen = {1, 2, 0, 5, 0, 0};
    Statistics::GetStats(0).numSolves = 36;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the 95 seconds below show that the hour is
    // left out when it is zero.
    Statistics::GetStats(0).totalTime = 3725;
    Statistics::GetStats(1).numSolves = 40;
    Statistics::GetStats(1).totalTime = 95;
    Statistics::GetStats(3).numSolves = 17;
    Open();
    ASSERT_TRUE(harness.Tap("StatisticsButton"));
    harness.Frame();
    auto* stats = harness.FindAs<SagaStatsController>("SagaStats");
    ASSERT_NE(stats, nullptr);
    // The window takes the menu's place and only hides it, so closing can bring the same menu
    // back.
    EXPECT_FALSE(main->menu->isVisible());
    EXPECT_FALSE(Shown("HintImage"));
    const std::vector<std::string> solved = {"Solved: 36 / 36", "Solved: 40 / 72", "Solved: 0 / 36",
                                             "Solved: 17 / 180", "Solved: 0 / 36", "Solved: 0 / 36"};
    const std::vector<std::string> times = {"Total Time: 1:02:05", "Total Time: 1:35", "Total Time: 0:00",
                                            "Total Time: 0:00", "Total Time: 0:00", "Total Time: 0:00"};
    ASSERT_EQ(stats->SolvedText().size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(stats->SolvedText()[i].toStdString(), solved[i]) << i;
        EXPECT_EQ(stats->TimeText()[i].toStdString(), times[i]) << i;
    }
    EXPECT_EQ(stats->Columns(), 2);

    // The bars grow together, one step every 0.05 s; each stops at the last whole step its
    // share reaches: 36/36 -> 36 steps, 40/72 -> 20, 17/180 -> 3.
    const auto fill = [&](int i) { return stats->FillImage()[i].toDouble(); };
    for (int i = 0; i < 6; ++i) EXPECT_EQ(fill(i), 0.0) << i;
    // Just past the fifth step at 0.25 s. The fourth tower's share is 17 / 180 * 36 = 3.4 steps,
    // so its bar has already stopped at 3.
    harness.Advance(0.26);
    EXPECT_NEAR(fill(0), 5.0 / 36, 1e-9);
    EXPECT_NEAR(fill(1), 5.0 / 36, 1e-9);
    EXPECT_NEAR(fill(3), 3.0 / 36, 1e-9);
    // The longest bar needs 36 steps, or 1.8 s, so all of them have stopped by now.
    harness.Advance(2.0);
    const std::vector<double> final = {1.0, 20.0 / 36, 0.0, 3.0 / 36, 0.0, 0.0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(fill(i), final[i], 1e-9) << i;

    ASSERT_TRUE(harness.Tap("CloseStats"));
    harness.Frame();
    EXPECT_EQ(harness.Find("SagaStats"), nullptr);
    EXPECT_TRUE(main->menu->isVisible());
    EXPECT_TRUE(Shown("HintImage"));
}

TEST_F(SagaTest, TheBackKeyLeadsOutOfEveryPyramidScreen) {
    // Statistics window -> pyramid menu -> top menu.
    Open();
    ASSERT_TRUE(harness.Tap("StatisticsButton"));
    harness.Frame();
    ASSERT_NE(harness.Find("SagaStats"), nullptr);
    // The first press closes only the window and must not also leave the menu behind it.
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(harness.Find("SagaStats"), nullptr);
    EXPECT_EQ(MenuName(), "SagaMenu");
    EXPECT_TRUE(main->menu->isVisible());
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(MenuName(), "TopMenu");
    EXPECT_EQ(Box(), nullptr);

    // Tower screen -> pyramid menu, with the tiled background gone and the counters back.
    Open(5);
    ASSERT_EQ(MenuName(), "SagaTower");
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(MenuName(), "SagaMenu");
    // Leaving clears the tower but keeps the mode, and this pair is what selects the pyramid menu
    // over a tower screen.
    EXPECT_EQ(GameManager::sagaTower, 0);
    EXPECT_EQ(GameManager::mode, GameManager::GameMode::Sagas);
    EXPECT_FALSE(harness.Find("BackOverlay")->isVisible());
    EXPECT_TRUE(Shown("HintImage"));
    // The buttons do the same.
    ASSERT_TRUE(harness.Tap("Tower5"));
    harness.Frame();
    ASSERT_TRUE(harness.Tap("BackButton"));
    harness.Frame();
    EXPECT_EQ(MenuName(), "SagaMenu");
    ASSERT_TRUE(harness.Tap("BackButton"));
    harness.Frame();
    EXPECT_EQ(MenuName(), "TopMenu");
}

// The pyramid screens in the shapes the game runs in: buttons inside the window, big enough
// to tap, labels whole, and the bricks inside the window. NUMERELLA_SCREENSHOT_DIR=folder
// saves a picture of each.
using SagaLooksTest = WindowLooksTest;

TEST_P(SagaLooksTest, EveryPyramidScreenFitsItsWindow) {
    GameManager::mode = GameManager::GameMode::Sagas;
    SagaState::levelsDone = {0, 1, 2, 4, 5, 3};
    SagaState::levelsOpen = {1, 2, 3, 5, 5, 4};
    // Gives varied bar lengths without passing 180, the bricks of five full levels: the fifth
    // tower would have 5 * 36 + 20 = 200.
    for (int i = 0; i < 6; ++i) Statistics::GetStats(i).numSolves = std::min(SagaState::levelsDone[i] * 36 + 5 * i, 180);
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    harness.Frame();
    auto* main = harness.FindAs<MainMenuController>("Canvas");
    ASSERT_NE(main, nullptr);
    std::vector<int> allBricks(36);
    std::iota(allBricks.begin(), allBricks.end(), 0);
    // Sets up tower `t` from scratch and shows it. ShowMenu(4) brings up the tower screen when
    // sagaTower is set and the pyramid menu otherwise.
    const auto tower = [&](int t, const std::vector<int>& done) {
        SagaState::bricksDone[t - 1].fill(false);
        for (int n : done) SagaState::bricksDone[t - 1][n] = true;
        GameManager::sagaTower = t;
        GameManager::sagaLevel = std::max(SagaState::levelsOpen[t - 1], 1);
        main->ShowMenu(4);
    };
    // The order matters. The menu and its statistics come before the first tower entry sets
    // sagaTower, and the completed tower comes last because opening it changes levelsDone and
    // leaves a message box on the screen.
    const std::vector<std::pair<const char*, std::function<void()>>> screens = {
        {"menu", [&] { main->ShowMenu(4); }},
        {"stats", [&] { harness.Tap("StatisticsButton"); harness.Advance(2.0); }},
        {"tower-fresh", [&] { tower(1, {}); }},
        {"tower-half", [&] { tower(2, {35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 15, 16, 10}); }},
        {"tower-volcano", [&] { tower(6, {35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21}); }},
        {"tower-mountain", [&] { tower(3, {35, 34, 33}); }},
        {"tower-desert", [&] { tower(4, {}); }},
        {"tower-arctic", [&] { tower(5, {30, 31}); }},
        // The completion message over a freshly finished level.
        {"tower-complete", [&] { tower(3, allBricks); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        // Closes the window left by the statistics entry, so it does not cover the next screen.
        if (auto* stats = harness.FindAs<SagaStatsController>("SagaStats")) stats->CloseStats();
        open();
        harness.Frame();
        // Lets animations and layout come to rest, so that sizes are measured and pictures taken
        // in the final state.
        harness.Settle();
        // The bricks are held to a minimum of 36 and the other controls to 48.
        ExpectControlsFit(harness, GetParam(),
                          {{QStringLiteral("GameButton"), QStringLiteral("QQuickAbstractButton"), QStringLiteral("TowerBrickController")},
                           // Eight bricks share a row of a phone's short side: they get what the row allows.
                           [](const QQuickItem* item) { return item->inherits("TowerBrickController") ? 36.0 : 48.0; },
                           0.5});
        SaveLooks(harness, QStringLiteral("saga-") + name, GetParam());
    }
}

// Runs in a portrait phone, a landscape phone and a desktop window; the size becomes the test's
// name, such as 390x844, which keeps the names distinct.
INSTANTIATE_TEST_SUITE_P(Shapes, SagaLooksTest,
                         ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const ::testing::TestParamInfo<QSize>& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
