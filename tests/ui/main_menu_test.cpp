/*
 * Drives the main menu offscreen by taps, keys and direct calls, then checks which menu, dialog or
 * scene follows and what the static GameManager state holds. A typical test sets that state, calls
 * Open to load the scene and fetch its controller, acts, and runs a frame before looking at the
 * result. Setting lastPlayDay before Open marks the game as played before and keeps the first-run
 * grant and its welcome box away. Because the state belongs to the whole process, the fixture
 * resets it before and after each test. The last test walks through the menus in several window
 * shapes.
 */
#include "harness/app_harness.h"
#include "harness/looks_checks.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "progress/statistics.h"
#include "services/social_api.h"
#include "menus/custom_menu_controller.h"
#include "dialogs/game_manager_controller.h"
#include "menus/main_menu_controller.h"
#include "menus/menu_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/number_input_controller.h"
#include "menus/plain_menu_controller.h"
#include "menus/plain_stats_controller.h"
#include "menus/solve_menu_controller.h"
#include "menus/top_menu_controller.h"
#include "platform/view_templates.h"

#include <QColor>
#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t SEED = 123456782;  // a Hard puzzle
// The playing time of every stored test puzzle: tells a kept puzzle from a new one.
constexpr int32_t WORK_SECS = 77;

// The game offscreen on a phone, on a fresh install unless a test sets the state first.
class MainMenuTest : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so the reset comes after the app exists
    // but before a scene is opened.
    MainMenuTest() : harness(QSize(390, 844)) { Reset(); }
    ~MainMenuTest() override { Reset(); }

    static void Reset() {
        ProcessState::ResetAll();
    }

    // Loads the scene and runs just one frame, so that a test can look at the menu before the
    // welcome box comes. Calling it again loads the scene anew and replaces main, so menu pointers
    // taken earlier must not be used afterwards. A failed ASSERT here leaves only this helper, not
    // the calling test.
    void Open() {
        ASSERT_TRUE(harness.OpenScene("MainMenu"));
        harness.Frame();
        main = harness.FindAs<MainMenuController>("Canvas");
        ASSERT_NE(main, nullptr);
    }
    // The menu shown now: its object name, or "" when there is none.
    std::string MenuName() const { return main && main->menu ? main->menu->objectName().toStdString() : ""; }
    std::string SceneName() const { return harness.ActiveScene()->SceneName().toStdString(); }
    // Message boxes and number dialogs in the window now.
    int Count(const QMetaObject& type) const {
        int n = 0;
        // Walks the whole tree under the window. A view already marked destroyed can still be in
        // the tree and is left out; inherits also accepts derived types, so asking for
        // MenuController counts a PlainMenuController.
        for (QQuickItem* item : harness.Window()->contentItem()->findChildren<QQuickItem*>()) {
            auto* view = qobject_cast<View*>(item);
            if (view && !view->IsDestroyed() && item->metaObject()->inherits(&type)) ++n;
        }
        return n;
    }
    // May be null when no box is open, so tests assert on it before they use it.
    MessageBoxController* Box() const { return GameManagerController::msgBox; }
    void Show(int menuNum) {
        main->ShowMenu(menuNum);
        harness.Frame();
    }
    // Stores the puzzle of `seed` in `slot` of `mode`, solved or not.
    static void StorePuzzle(GameManager::GameMode mode, int32_t slot, int32_t seed, bool solved) {
        // SavePuzzle takes no mode or slot but stores under the current ones. They are switched
        // for the save and put back, so that storing a puzzle does not disturb the state under
        // test.
        const GameManager::GameMode oldMode = GameManager::mode;
        const int32_t oldSlot = GameManager::puzzleSlot;
        GameManager::mode = mode;
        GameManager::puzzleSlot = slot;
        Puzzle puzzle(seed);
        if (solved) {
            for (int c = 0; c < Puzzle::NUM_CELLS; ++c) {
                // Given digits stay as they are; just the empty cells get their solution and the
                // Normal state.
                if (puzzle.cellValues[c] >= 1) continue;
                puzzle.cellValues[c] = puzzle.solution[c];
                puzzle.cellStates[c] = Puzzle::CellState::Normal;
            }
        }
        puzzle.secs = WORK_SECS;
        GameManager::SavePuzzle(puzzle);
        GameManager::mode = oldMode;
        GameManager::puzzleSlot = oldSlot;
    }
    // Tells dimmed from normal by the red channel, with 200 of 255 as the border.
    bool Dimmed(const char* name) const { return harness.Color(name).red() < 200; }

    AppHarness harness;
    MainMenuController* main = nullptr;
};

TEST_F(MainMenuTest, AFreshInstallGetsTheFirstRunGrantOnce) {
    Open();
    // The points are granted by the end of the first frame, before the box that tells of them.
    EXPECT_EQ(GameManager::hintPoints, 10);
    EXPECT_EQ(GameManager::solveTickets, 2);
    // The menu's first frame comes alone; the welcome and its save follow it.
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 0);
    EXPECT_EQ(harness.Text("HintCount").toStdString(), "10");
    harness.Frame();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Message().toStdString(),
              "You start with 10 hint points\nand 2 solver tickets. Complete\nthe daily Sudokus for more.");
    EXPECT_EQ(harness.Text("HintCount").toStdString(), "10");
    EXPECT_EQ(harness.Text("TicketCount").toStdString(), "2");
    EXPECT_EQ(MenuName(), "TopMenu");
    EXPECT_FALSE(GameManager::editMode);

    // The grant saved the state: spending every hint and coming back brings no second grant.
    GameManager::hintPoints = 0;
    // The points were changed behind the game's back, so the test has to save them itself before
    // the scene is loaded again.
    GameManager::SaveState();
    Open();
    EXPECT_EQ(GameManager::hintPoints, 0);
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 0);
    EXPECT_EQ(harness.Text("HintCount").toStdString(), "0");
}

// Zero hints and tickets do not bring the grant by themselves: the last play day shows that the
// game was played, so the counters stay at zero.
TEST_F(MainMenuTest, ASavedStateWithNoHintsGetsNothing) {
    GameManager::lastPlayDay = 20000;
    Open();
    EXPECT_EQ(GameManager::hintPoints, 0);
    EXPECT_EQ(GameManager::solveTickets, 0);
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 0);
}

// CountText is static and needs no window, so this test does without the fixture. 999 and 1000 are
// the two sides of the border.
TEST(MainMenuCountTest, CountersShowLotsFromAThousand) {
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {0, "0"}, {7, "7"}, {999, "999"}, {1000, "Lots"}, {123456, "Lots"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(MainMenuController::CountText(count).toStdString(), text) << count;
}

TEST_F(MainMenuTest, ShowMenuSwitchesToTheMenuOfTheModeAndResetsTheChoice) {
    GameManager::lastPlayDay = 20000;
    Open();
    struct Case {
        int menuNum;
        const char* menu;
        GameManager::GameMode mode;
        bool solveOnly;
    };
    // The rows run in one scene, each switching from the menu before. The last one comes after the
    // Sagas menu, so the top menu has to be brought back there and cannot just be left over.
    const std::vector<Case> cases = {
        {1, "PlainMenu", GameManager::GameMode::Plain, false},
        {2, "CustomMenu", GameManager::GameMode::Custom, false},
        {5, "SolverMenu", GameManager::GameMode::Solver, true},
        {0, "TopMenu", GameManager::GameMode::None, false},
        {3, "DailyMenu", GameManager::GameMode::Daily, false},
        {4, "SagaMenu", GameManager::GameMode::Sagas, false},
        // Modes whose menus this screen does not have leave the top menu showing.
        {17, "TopMenu", GameManager::GameMode::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuNum);
        // Slot, edit mode and solveOnly are set to values other than the expected ones, so a
        // ShowMenu that forgets to reset one of them fails.
        GameManager::puzzleSlot = 4;
        GameManager::editMode = true;
        GameManager::solveOnly = !c.solveOnly;
        Show(c.menuNum);
        EXPECT_EQ(MenuName(), c.menu);
        EXPECT_EQ(GameManager::mode, c.mode);
        EXPECT_EQ(GameManager::solveOnly, c.solveOnly);
        EXPECT_FALSE(GameManager::editMode);
        // Dimming the Custom and Solver menus' empty slots asks about each slot without
        // choosing it.
        EXPECT_EQ(GameManager::puzzleSlot, 1);
        EXPECT_TRUE(harness.Find("HintImage")->isVisible());
        EXPECT_TRUE(harness.Find("TicketImage")->isVisible());
        // Exactly one menu under the layout area.
        EXPECT_EQ(Count(MenuController::staticMetaObject), 1);
    }
}

TEST_F(MainMenuTest, TheTopMenuVariantFollowsThePlatform) {
    GameManager::lastPlayDay = 20000;
    const std::vector<std::pair<SocialAPI::Platform, bool>> cases = {
        {SocialAPI::Platform::Google, true}, {SocialAPI::Platform::IOS, true},
        {SocialAPI::Platform::Amazon, false}, {SocialAPI::Platform::AltAndroid, false},
        {SocialAPI::Platform::NotMobile, false}};
    for (const auto& [platform, full] : cases) {
        SCOPED_TRACE(static_cast<int>(platform));
        // The platform has to be set before Open, because the variant is chosen as the menu is
        // built.
        SocialAPI::platform = platform;
        Open();
        EXPECT_EQ(MenuName(), "TopMenu");
        EXPECT_EQ(harness.Find("LeaderboardsButton")->isVisible(), full);
    }
}

TEST_F(MainMenuTest, TopMenuButtonsOpenTheModeMenusAndTheHeaderTilesAreColoured) {
    GameManager::lastPlayDay = 20000;
    Open();
    ASSERT_TRUE(harness.Tap("ModeCustom"));
    harness.Frame();
    EXPECT_EQ(MenuName(), "CustomMenu");
    // Every letter tile got a pastel colour: saturation 0.2-0.3, full value.
    int tiles = 0;
    // The header is the menu's first child; its pieces hold the tiles. Items without a tileColor
    // property are no letter tiles and are skipped.
    for (QQuickItem* piece : main->menu->childItems().first()->childItems()) {
        for (QQuickItem* tile : piece->childItems()) {
            const QVariant colour = tile->property("tileColor");
            if (!colour.isValid()) continue;
            ++tiles;
            const QColor c = colour.value<QColor>();
            // The bounds are 0.01 wider than the range itself, to allow for rounding in the
            // colour.
            EXPECT_GE(c.hsvSaturationF(), 0.19);
            EXPECT_LE(c.hsvSaturationF(), 0.31);
            EXPECT_NEAR(c.valueF(), 1.0, 0.01);
        }
    }
    // Six letters in each word. The exact count also keeps the loop above from passing without
    // having found a tile.
    EXPECT_EQ(tiles, 12);  // CUSTOM SUDOKU
    ASSERT_TRUE(harness.Tap("BackButton"));
    harness.Frame();
    EXPECT_EQ(MenuName(), "TopMenu");
}

TEST_F(MainMenuTest, PanelsHideTheMenuAndBringItBackWhenTheyClose) {
    GameManager::lastPlayDay = 20000;
    // The leaderboards button is visible only on some platforms, and this is one of them;
    // otherwise the second row could not tap it.
    SocialAPI::platform = SocialAPI::Platform::Google;
    for (const auto& [button, panel] : std::vector<std::pair<const char*, const char*>>{
             {"AchievementsButton", "AchPanel"}, {"LeaderboardsButton", "LeaderPanel"}, {"MoreGamesButton", "MoreGames"}}) {
        SCOPED_TRACE(button);
        // Each row opens the scene anew, so a panel from the row before cannot be in the way.
        Open();
        ASSERT_TRUE(harness.Tap(button));
        harness.Frame();
        QQuickItem* opened = harness.Find(panel);
        ASSERT_NE(opened, nullptr);
        EXPECT_FALSE(main->menu->isVisible());
        EXPECT_FALSE(harness.Find("HintImage")->isVisible());
        // Tells the controller by name that a panel has closed, without going through the panel's
        // own button. The assert also fails if the method cannot be called by name.
        ASSERT_TRUE(QMetaObject::invokeMethod(main, "WindowClosed"));
        EXPECT_TRUE(main->menu->isVisible());
        EXPECT_TRUE(harness.Find("TicketImage")->isVisible());
    }
}

// The first frame of the main menu compiles only what it shows: a mode menu or a panel is
// compiled when the player first opens it, and whatever is still waiting after the first frame,
// one at a time, every one of them usable.
TEST_F(MainMenuTest, MenusAndPanelsNotShownAreCompiledWhenFirstOpenedOrAfterTheFirstFrame) {
    GameManager::lastPlayDay = 20000;
    SocialAPI::platform = SocialAPI::Platform::NotMobile;
    Open();
    QQmlEngine& engine = harness.GetApp().Engine();
    // The components are held in properties of scene items. This hands out the component itself,
    // so its status can be watched without creating a view from it.
    const auto templateOf = [this](const char* objectName, const char* property) {
        QQuickItem* item = harness.Find(objectName);
        return item ? qvariant_cast<QQmlComponent*>(item->property(property)) : nullptr;
    };
    QQmlComponent* plain = templateOf("Canvas", "plainMenu");
    QQmlComponent* settings = templateOf("GameManager", "settingsTemplate");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(settings, nullptr);
    // Null means the component has been given no source yet, so nothing of it has been compiled.
    EXPECT_EQ(plain->status(), QQmlComponent::Null);
    EXPECT_EQ(settings->status(), QQmlComponent::Null);
    // Counted before anything is opened, as the later checks are relative to it. The lower bound
    // of 10 leaves room for more templates to be added.
    const int waiting = ViewTemplates::WaitingCount(engine);
    EXPECT_GE(waiting, 10);

    ASSERT_TRUE(harness.Tap("ModePlain"));
    harness.Frame();
    EXPECT_EQ(MenuName(), "PlainMenu");
    EXPECT_TRUE(plain->isReady());
    EXPECT_EQ(settings->status(), QQmlComponent::Null);
    // Opening the plain menu took exactly its own template off the queue; the settings one is
    // still waiting.
    EXPECT_EQ(ViewTemplates::WaitingCount(engine), waiting - 1);

    int compiled = 0;
    while (ViewTemplates::LoadNext(engine)) ++compiled;
    // LoadNext does one template per call and returns false once none is left, so the number of
    // calls that succeeded must match what was still waiting.
    EXPECT_EQ(compiled, waiting - 1);
    EXPECT_EQ(ViewTemplates::WaitingCount(engine), 0);
    EXPECT_TRUE(settings->isReady());
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(harness.Warnings().empty()) << harness.Warnings().front();
}

TEST_F(MainMenuTest, TheBackKeyOnTheTopMenuAsksOnceWhetherToExit) {
    GameManager::lastPlayDay = 20000;
    Open();
    // The first press opens the question, the second closes it, and the third opens it again, so
    // the count goes 1, 0, 1. A second box on top of the first would show as 2.
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 1);
    // The back key again answers the question as its "No" would.
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 0);
    // Still in the menu: the back key used as an answer must not count as "Yes".
    EXPECT_EQ(SceneName(), "MainMenu");
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Message().toStdString(), "Do you want to exit\nNumerella?");
    EXPECT_EQ(Box()->Button1Text().toStdString(), "Yes");
    EXPECT_EQ(Box()->Button3Text().toStdString(), "No");

    // "No" closes it; the next back key asks again.
    Box()->ButtonPressed(3);
    // Button 3 carries the "No" text, as checked above.
    harness.Frame();
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 0);
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 1);
}

// Below the top menu the back key goes up one level, and the exit question must not appear on the
// way.
TEST_F(MainMenuTest, TheBackKeyOnAModeMenuReturnsToTheTopMenu) {
    GameManager::lastPlayDay = 20000;
    Open();
    Show(1);
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(MenuName(), "TopMenu");
    EXPECT_EQ(Count(MessageBoxController::staticMetaObject), 0);
}

TEST_F(MainMenuTest, PlainResumeNeedsAStoredPuzzle) {
    GameManager::lastPlayDay = 20000;
    Open();
    Show(1);
    EXPECT_TRUE(Dimmed("ResumeButton"));
    // The dimmed button still takes the tap, so it is the handler that has to refuse when nothing
    // is stored.
    ASSERT_TRUE(harness.Tap("ResumeButton"));
    harness.Frame();
    EXPECT_EQ(SceneName(), "MainMenu");

    StorePuzzle(GameManager::GameMode::Plain, 1, SEED, false);
    // The puzzle was stored while the menu was open. Showing the menu again makes it look at the
    // store and undim the button.
    Show(1);
    EXPECT_FALSE(Dimmed("ResumeButton"));
    auto* menu = qobject_cast<PlainMenuController*>(main->menu.data());
    ASSERT_NE(menu, nullptr);
    // Starts from a level other than 0, so the check below proves that StartPuzzle wrote it. Level
    // 0 stands for going on with the stored puzzle, 1 and up for a new one.
    GameManager::puzzleLevel = 4;
    menu->StartPuzzle(0);
    EXPECT_EQ(GameManager::puzzleLevel, 0);
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
}

TEST_F(MainMenuTest, ANewPlainPuzzleAsksFirstToEndAnUnfinishedOne) {
    GameManager::lastPlayDay = 20000;
    StorePuzzle(GameManager::GameMode::Plain, 1, SEED, false);
    Open();
    Show(1);
    ASSERT_TRUE(harness.Tap("Level3"));
    harness.Frame();
    // The tap alone must not leave the menu while the question is open.
    EXPECT_EQ(SceneName(), "MainMenu");
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Message().toStdString(), "End current puzzle #123456782\nand start a new puzzle?");
    Box()->ButtonPressed(1);
    // The level is set as soon as the button is pressed, but the scene changes only in the next
    // frame. Hence the level is checked before the frame and the scene after it.
    EXPECT_EQ(GameManager::puzzleLevel, 3);
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
}

TEST_F(MainMenuTest, ANewPlainPuzzleStartsAtOnceOverAFinishedOneOrNone) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        // Both rounds run in one test, so the fixture's reset is not enough: the puzzle played in
        // the first round would still be stored in the second.
        Reset();
        GameManager::lastPlayDay = 20000;
        if (stored) StorePuzzle(GameManager::GameMode::Plain, 1, SEED, true);
        Open();
        Show(1);
        // No box is answered here, so reaching the puzzle scene shows that none was asked.
        ASSERT_TRUE(harness.Tap("Level2"));
        EXPECT_EQ(GameManager::puzzleLevel, 2);
        harness.Frame();
        EXPECT_EQ(SceneName(), "Puzzle");
    }
}

TEST_F(MainMenuTest, CustomAndSolverSlotsAreDimmedWhenEmptyAndPlayOnlyWhenFilled) {
    for (int menuNum : {2, 5}) {
        SCOPED_TRACE(menuNum);
        Reset();
        GameManager::lastPlayDay = 20000;
        // Stored under Custom for both menus: the solver menu offers the same five slots and not a
        // set of its own.
        StorePuzzle(GameManager::GameMode::Custom, 2, SEED, false);
        Open();
        Show(menuNum);
        for (const char* name : {"Slot1", "Slot3", "Slot4", "Slot5"}) EXPECT_TRUE(Dimmed(name)) << name;
        EXPECT_FALSE(Dimmed("Slot2"));

        // An empty slot takes the tap but starts nothing.
        ASSERT_TRUE(harness.Tap("Slot1"));
        harness.Frame();
        EXPECT_EQ(SceneName(), "MainMenu");
        GameManager::puzzleLevel = 4;
        // The two menus are different classes with differently named methods, so the call goes by
        // name instead of through a cast. Level 4 before it makes the check for 0 meaningful.
        QMetaObject::invokeMethod(main->menu.data(), menuNum == 2 ? "PlayCustom" : "SolveCustom", Q_ARG(int, 2));
        EXPECT_EQ(GameManager::puzzleSlot, 2);
        EXPECT_EQ(GameManager::puzzleLevel, 0);
        harness.Frame();
        EXPECT_EQ(SceneName(), "Puzzle");
    }
}

TEST_F(MainMenuTest, PlayByNumberGoesThroughTheNumberDialog) {
    GameManager::lastPlayDay = 20000;
    Open();
    Show(2);
    ASSERT_TRUE(harness.Tap("NumberButton"));
    harness.Frame();
    // The number dialog is not held in msgBox, so it is looked up by type; exactly one may be
    // open.
    auto dialogs = harness.Window()->contentItem()->findChildren<NumberInputController*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0]->Message().toStdString(), "Enter the unique reference of\nthe puzzle you wish to play.");
    // The digits are entered from left to right and make 42; button 1 then accepts the number.
    for (int digit : {4, 2}) dialogs[0]->KeyPressed(digit);
    dialogs[0]->ButtonPressed(1);
    // A puzzle chosen by number has a slot of its own, apart from the five that the menu lists.
    EXPECT_EQ(GameManager::puzzleSlot, GameManager::SEED_PUZZLE_SLOT);
    EXPECT_EQ(GameManager::puzzleLevel, 0);
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
}

TEST_F(MainMenuTest, PlayByNumberOffersToContinueTheStoredOne) {
    GameManager::lastPlayDay = 20000;
    StorePuzzle(GameManager::GameMode::Custom, GameManager::SEED_PUZZLE_SLOT, SEED, false);
    Open();
    Show(2);
    auto* menu = qobject_cast<CustomMenuController*>(main->menu.data());
    ASSERT_NE(menu, nullptr);
    menu->PlayStandard();
    harness.Frame();
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->Message().toStdString(), "Continue with current\npuzzle #123456782 ?");
    // "No" asks for a number instead; a negative answer starts nothing.
    Box()->ButtonPressed(3);
    harness.Frame();
    // The number dialog follows in the frame after the "No", once that answer has been handled.
    EXPECT_EQ(harness.Window()->contentItem()->findChildren<NumberInputController*>().size(), 1);
    // The answers are given straight to the menu from here on, without typing into the dialog.
    menu->PlaySeed(-1);
    harness.Frame();
    EXPECT_EQ(SceneName(), "MainMenu");
    // A new number replaces the stored puzzle.
    menu->PlaySeed(42);
    harness.Frame();
    EXPECT_EQ(SceneName(), "Puzzle");
    // LoadPuzzle reads whatever the current mode and slot point to, so both are set to the number
    // slot before the store is read.
    GameManager::mode = GameManager::GameMode::Custom;
    GameManager::puzzleSlot = GameManager::SEED_PUZZLE_SLOT;
    ASSERT_TRUE(GameManager::LoadPuzzle().has_value());
    EXPECT_EQ(GameManager::LoadPuzzle()->seed, 42);
}

TEST_F(MainMenuTest, SolveByNumberKeepsTheStoredPuzzleOfTheSameNumber) {
    // The first row asks for the number that is already stored and keeps it; the second asks for
    // another and replaces it. No question is asked in either case.
    const std::vector<std::pair<int32_t, bool>> cases = {{SEED, true}, {42, false}};
    for (const auto& [seed, kept] : cases) {
        SCOPED_TRACE(seed);
        Reset();
        GameManager::lastPlayDay = 20000;
        StorePuzzle(GameManager::GameMode::Solver, GameManager::SEED_PUZZLE_SLOT, SEED, false);
        Open();
        Show(5);
        auto* menu = qobject_cast<SolveMenuController*>(main->menu.data());
        ASSERT_NE(menu, nullptr);
        menu->SolveSeed(seed);
        harness.Frame();
        EXPECT_EQ(SceneName(), "Puzzle");
        GameManager::mode = GameManager::GameMode::Solver;
        GameManager::puzzleSlot = GameManager::SEED_PUZZLE_SLOT;
        // The seed alone cannot tell the cases apart, as a puzzle made anew from the same number
        // would have it too. The playing time does: only the stored puzzle has 77 seconds.
        const std::optional<Puzzle> stored = GameManager::LoadPuzzle();
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->seed, seed);
        // The kept one still carries its work.
        EXPECT_EQ(stored->secs == WORK_SECS, kept);
    }
}

TEST_F(MainMenuTest, TheStatisticsWindowShowsEachLevelAndTheTotal) {
    GameManager::lastPlayDay = 20000;
    Open();
    Show(1);
    // GetStats returns a reference to the live statistics, so these lines change what the window
    // will read. They come before the tap because the values are filled in when the window opens.
    Statistics::Stats& gentle = Statistics::GetStats(0);
    gentle.numSolves = 2;
    gentle.totalTime = 125;
    gentle.fastestTime = 50;
    gentle.latestTime = 75;
    gentle.latestWhen = 1000;
    Statistics::Stats& hard = Statistics::GetStats(3);
    hard.numSolves = 1;
    hard.totalTime = 40;
    hard.fastestTime = 40;
    hard.latestTime = 40;
    hard.latestWhen = 2000;

    ASSERT_TRUE(harness.Tap("StatisticsButton"));
    harness.Frame();
    auto* stats = harness.FindAs<PlainStatsController>("PlainStats");
    ASSERT_NE(stats, nullptr);
    EXPECT_FALSE(main->menu->isVisible());
    EXPECT_FALSE(harness.Find("HintImage")->isVisible());
    // Each block's values beside its labels: total solved, average, fastest and latest time.
    const std::vector<QStringList> expected = {
        {"2", "1:02", "0:50", "1:15"}, {"0", "-", "-", "-"}, {"0", "-", "-", "-"},
        {"1", "0:40", "0:40", "0:40"}, {"0", "-", "-", "-"}, {"3", "0:55", "0:40", "0:40"},
    };
    // Blocks 0 to 4 are the levels and block 5 is the total. Level 0 averages 125 / 2 = 62.5
    // seconds, shown as 1:02. The total has 3 solves and (125 + 40) / 3 = 55 seconds; its fastest
    // is the smaller of 50 and 40, and its latest is level 3's, since 2000 is later than 1000.
    for (int i = 0; i < 6; ++i) {
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(harness.Text(QString("Value%1_%2").arg(i).arg(row)), expected[i][row]) << i << " " << row;
        }
    }
    EXPECT_EQ(harness.Text("Label0_0"), "Total Solved");
    EXPECT_EQ(harness.Text("Label5_3"), "Latest Time");
    // On this narrow window of 390 the six blocks stand in two columns.
    EXPECT_EQ(stats->Columns(), 2);

    // The back key closes it and the menu comes back.
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(harness.Find("PlainStats"), nullptr);
    EXPECT_TRUE(main->menu->isVisible());
    EXPECT_TRUE(harness.Find("HintImage")->isVisible());
    EXPECT_EQ(MenuName(), "PlainMenu");
}

TEST_F(MainMenuTest, TheBackgroundGridsDifferEachTimeTheMenuOpens) {
    // The grid pictures in the order the background shows them.
    const auto sprites = [this] {
        std::vector<std::string> shown;
        // Without the background item the list stays empty, and the size check in the test then
        // fails.
        if (QQuickItem* back = harness.Find("BackGrids")) {
            for (QQuickItem* grid : back->childItems()) shown.push_back(grid->property("sprite").toString().toStdString());
        }
        return shown;
    };
    Open();
    const std::vector<std::string> first = sprites();
    // With one picture two openings could never differ, and with two they would often agree, so
    // the comparison needs more.
    ASSERT_GT(first.size(), 2u);
    Open();
    const std::vector<std::string> second = sprites();
    ASSERT_EQ(second.size(), first.size());
    EXPECT_NE(first, second) << "the pictures are shuffled afresh";
    // If all the grids showed the same picture, no shuffle could be seen.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 1u);
}

TEST_F(MainMenuTest, ReturningFromThePuzzleSceneReopensTheMenuOfTheMode) {
    GameManager::lastPlayDay = 20000;
    for (const auto& [menuNum, menu] : std::vector<std::pair<int, const char*>>{
             {1, "PlainMenu"}, {2, "CustomMenu"}, {5, "SolverMenu"}}) {
        SCOPED_TRACE(menuNum);
        Open();
        Show(menuNum);
        // Moves off slot 1 so that the way back starts from a state that play could have left.
        GameManager::puzzleSlot = 3;
        GameManagerController::LoadScene("Puzzle");
        harness.Frame();
        ASSERT_EQ(SceneName(), "Puzzle");
        GameManagerController::LoadScene("MainMenu");
        // The first frame carries out the scene change that LoadScene asked for; the second gives
        // the new menu a frame of its own before it is checked.
        harness.Frame();
        harness.Frame();
        ASSERT_EQ(SceneName(), "MainMenu");
        // The old controller went with the scene that was left, so main has to be fetched again
        // before MenuName uses it. The mode kept in GameManager is what tells the new one which
        // menu to open.
        main = harness.FindAs<MainMenuController>("Canvas");
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(MenuName(), menu);
    }
}

// Each screen of the main menu in the shapes the game runs in: buttons stay inside the window,
// big enough to tap, with their labels whole. NUMERELLA_SCREENSHOT_DIR=folder saves a picture
// of each.
using MainMenuLooksTest = WindowLooksTest;

TEST_P(MainMenuLooksTest, EveryMenuFitsItsWindow) {
    SocialAPI::platform = SocialAPI::Platform::Google;
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    harness.Frame();
    auto* main = harness.FindAs<MainMenuController>("Canvas");
    ASSERT_NE(main, nullptr);
    // The order matters: the statistics are opened by a button of the plain menu, so that entry
    // has to come right after "plain".
    const std::vector<std::pair<const char*, std::function<void()>>> screens = {
        {"top", [&] { main->ShowMenu(0); }},
        {"plain", [&] { main->ShowMenu(1); }},
        {"plain-stats", [&] { harness.Tap("StatisticsButton"); }},
        {"custom", [&] { main->ShowMenu(2); }},
        {"solver", [&] { main->ShowMenu(5); }},
    };
    for (const auto& [name, open] : screens) {
        SCOPED_TRACE(name);
        // The statistics window hides the menu behind it, so it is closed before the next screen
        // is opened.
        if (harness.Find("PlainStats")) harness.FindAs<PlainStatsController>("PlainStats")->CloseStats();
        open();
        harness.Frame();
        // Measured and pictured only once the layout has come to rest, since sizes taken earlier
        // could be those of the screen before.
        harness.Settle();
        ExpectControlsFit(harness, GetParam());
        SaveLooks(harness, QStringLiteral("menu-") + name, GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, MainMenuLooksTest, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             // Test names may hold only letters, digits and underscores, so a size
                             // is written like 390x844.
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

}  // namespace
