// The puzzle screen around the play: layouts and background, the timer and the autosave, the
// questions before clearing, leaving and resuming, edit-mode selection and the start-up flag.
#include "puzzle_fixture.h"

#include "model/game_options.h"
#include "platform/preference_store.h"
#include "platform/app.h"
#include "platform/scene.h"
#include "platform/scene_manager.h"
#include "platform/sqlite_preference_store.h"
#include "platform/screen.h"
#include "screen/keypad_controller.h"
#include "services/ad_manager.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"

#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

using GameMode = GameManager::GameMode;
using Layout = PuzzleController::Layout;
using Tool = ToolbarController::Tool;

// The fixed seed gives the tests the same clues and empty cells on each run.
// ClearingASolvedPuzzleOffersANewOne compares a new puzzle's seed with this number, so the two
// have to change together.
Puzzle KnownPuzzle() { return Puzzle(int32_t{12347}); }

// Maps the item's own rectangle into scene coordinates, so that items with different parents can
// be compared. A null item gives an empty rectangle, which the isEmpty check in the layout test
// turns into a failure instead of a crash.
QRectF WindowRect(QQuickItem* item) {
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// ---- Layouts -------------------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    QSize window;
    bool rightHanded;
    Layout layout;
    // Anchor fractions of the puzzle area's two corners. The landscape pairs mirror each other:
    // 0.12 to 0.73 for the right hand becomes 1 - 0.73 = 0.27 to 1 - 0.12 = 0.88 for the left.
    QPointF areaMin, areaMax;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class Layouts : public PuzzleScreenTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, FollowOrientationAndHandedness) {
    const LayoutCase& c = GetParam();
    // Window size and handedness are set before the screen opens, so this checks the layout chosen
    // on opening; LayoutChanges covers switching while the screen is open.
    harness.Resize(c.window);
    GameOptions::rightHanded = c.rightHanded;
    ASSERT_NE(Start(GameMode::Plain, 2), nullptr);
    EXPECT_EQ(screen->GetLayout(), c.layout);
    auto* area = harness.FindAs<View>("PuzzleArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->AnchorMin(), c.areaMin);
    EXPECT_EQ(area->AnchorMax(), c.areaMax);

    // The grid, the toolbar and the keypad sit side by side inside the window.
    const QRectF window(QPointF(0, 0), QSizeF(c.window));
    const QRectF board = WindowRect(harness.Find("Board"));
    const QRectF toolbar = WindowRect(screen->Toolbar());
    const QRectF keypad = WindowRect(screen->Keypad());
    ASSERT_FALSE(board.isEmpty());
    // Each rectangle is shrunk by one pixel a side, so an edge that touches the window's border or
    // rounds slightly past it still counts as inside. The overlap checks below allow the same
    // pixel.
    for (const QRectF& r : {board, toolbar, keypad}) EXPECT_TRUE(window.contains(r.adjusted(1, 1, -1, -1)));
    EXPECT_FALSE(board.intersects(toolbar.adjusted(1, 1, -1, -1)));
    EXPECT_FALSE(board.intersects(keypad.adjusted(1, 1, -1, -1)));
    const bool keypadRight = keypad.center().x() > board.center().x();
    // The keypad's side is compared in landscape alone; the portrait cases make no claim about
    // left or right.
    if (c.layout == Layout::RightLand || c.layout == Layout::LeftLand) {
        EXPECT_EQ(keypadRight, c.layout == Layout::RightLand);
    }
    const QRectF areaRect = WindowRect(area);
    // A square grid can be no wider than the shorter side of its area, and a tenth is left for
    // margins: in an area of 515 by 390 the grid must be at least 351 wide.
    EXPECT_GE(board.width(), 0.9 * std::min(areaRect.width(), areaRect.height())) << "the grid fills its area";
    EXPECT_DOUBLE_EQ(board.width(), board.height());
}

// The 700 by 700 case pins down the tie, where neither side is longer. The names become part of
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Layouts,
                         ::testing::Values(LayoutCase{"PhoneLandscapeRight", {844, 390}, true, Layout::RightLand, {0.12, 0}, {0.73, 1}},
                                           LayoutCase{"PhoneLandscapeLeft", {844, 390}, false, Layout::LeftLand, {0.27, 0}, {0.88, 1}},
                                           LayoutCase{"PhonePortraitRight", {390, 844}, true, Layout::RightPort, {0, 0.27}, {1, 0.85}},
                                           LayoutCase{"PhonePortraitLeft", {390, 844}, false, Layout::LeftPort, {0, 0.27}, {1, 0.85}},
                                           LayoutCase{"SquareCountsAsLandscape", {700, 700}, true, Layout::RightLand, {0.12, 0}, {0.73, 1}},
                                           LayoutCase{"Tablet", {1280, 800}, true, Layout::RightLand, {0.12, 0}, {0.73, 1}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

using LayoutChanges = PuzzleScreenTest;

// Goes through four changes in one run: a resize and a new table that keep the layout, then a
// resize and a change of hand that do not. Object identity shows whether the strips were rebuilt.
TEST_F(LayoutChanges, ToolbarAndKeypadAreRebuiltOnlyWhenTheLayoutChanges) {
    harness.Resize({844, 390});
    ASSERT_NE(Start(GameMode::Plain, 2), nullptr);
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    // This entry gives the player something to undo, which the toolbar made for the portrait
    // layout must show as well.
    PressDigit(Current().solution[cell]);
    // QPointer turns null if the object is deleted, so the old strips can still be asked about
    // after a layout change, whether they were kept or destroyed.
    QPointer<ToolbarController> toolbar = screen->Toolbar();
    QPointer<KeypadController> keypad = screen->Keypad();

    // Still wider than it is tall and still right-handed, so the layout stays RightLand and the
    // same two objects must remain.
    harness.Resize({1280, 800});
    EXPECT_EQ(screen->GetLayout(), Layout::RightLand);
    EXPECT_EQ(screen->Toolbar(), toolbar.data());
    EXPECT_EQ(screen->Keypad(), keypad.data());
    GameOptions::tableNum = 4;
    screen->SettingsChanged();
    EXPECT_EQ(screen->Toolbar(), toolbar.data()) << "a new table only changes the background";
    EXPECT_EQ(screen->TableColor(), QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1.0f));

    harness.Resize({390, 844});
    EXPECT_EQ(screen->GetLayout(), Layout::RightPort);
    // If the old toolbar has been deleted, data() is null and this only asks that a toolbar
    // exists. The IsActive check below accepts either outcome for the old one.
    EXPECT_NE(screen->Toolbar(), toolbar.data());
    EXPECT_NE(screen->Keypad(), keypad.data());
    // The old strip is gone from sight and from the frames (kept for the layout's return).
    EXPECT_TRUE(toolbar.isNull() || !toolbar->IsActive());
    // The new strips show what the old ones showed.
    EXPECT_EQ(screen->Keypad()->Status(), keypad ? keypad->Status() : screen->Keypad()->Status());
    EXPECT_TRUE(screen->Toolbar()->UndoEnabled());

    // The pointer must move on to the portrait toolbar. Compared with the landscape one, the last
    // check would pass even if the change of hand rebuilt nothing.
    toolbar = screen->Toolbar();
    GameOptions::rightHanded = false;
    screen->SettingsChanged();
    EXPECT_EQ(screen->GetLayout(), Layout::LeftPort);
    EXPECT_NE(screen->Toolbar(), toolbar.data());
}

// The advert manager's view of the screen: the harness's window, for as long as it lives.
class WindowScreen : public AdManager::Instance {
public:
    WindowScreen() { AdManager::inst = this; }
    // AdManager::inst is a global raw pointer to an object on the test's stack, so it has to be
    // cleared here or later tests would reach a destroyed object.
    ~WindowScreen() override { AdManager::inst = nullptr; }
    double Now() const override { return 0.0; }
    // The leading :: is needed because inside this class the plain name Screen means this method.
    // The size is asked for on each call, so nothing here has to be updated when the test resizes
    // the window.
    AdManager::ScreenSize Screen() const override { return {double(::Screen::Width()), double(::Screen::Height())}; }
    void RestartRewardLoad() override {}
    void StopRewardLoad() override {}
    void ShowLoadIcon() override {}
    void TurnLoadIcon(double) override {}
    void RemoveLoadIcon() override {}
    void ReportFailed() override {}
};

TEST_F(LayoutChanges, TheBannerTakesItsShareBesideTheGridInLandscapeOnly) {
    // Has to be in place before the screen opens. The Tablet case of Layouts does not install it
    // and expects a lower anchor of 0 for the same 1280 by 800 window, where this test expects the
    // banner's fraction.
    const WindowScreen windowScreen;
    struct Case {
        QSize window;
        double areaMin, areaMax;
    };
    // A landscape screen lower than the banner needs shows none.
    for (const Case& c : {Case{{1280, 800}, AdManager::BannerAdvertFraction(1280, 800, 1.0), 1.0},
                          Case{{844, 390}, 0.0, 1.0}, Case{{800, 1280}, 0.27, 0.85}}) {
        SCOPED_TRACE(c.window.width());
        harness.Resize(c.window);
        ASSERT_NE(Start(GameMode::Plain, 2), nullptr);
        const auto* area = harness.FindAs<View>("PuzzleArea");
        EXPECT_DOUBLE_EQ(area->AnchorMin().y(), c.areaMin);
        EXPECT_DOUBLE_EQ(area->AnchorMax().y(), c.areaMax);
    }
    // Guards the first case: with a fraction of 0 it would look the same as a screen without a
    // banner and prove nothing.
    EXPECT_GT(AdManager::BannerAdvertFraction(1280, 800, 1.0), 0.0);
}

TEST_F(LayoutChanges, TheBackgroundFollowsTableAndEffect) {
    ASSERT_NE(Start(GameMode::Plain, 2), nullptr);
    // The expected pictures come from the screen's own lists, so the test checks which entry is
    // chosen and does not depend on file names.
    const auto tables = screen->property("tableSprites").value<QList<QUrl>>();
    const auto effects = screen->property("effectSprites").value<QList<QUrl>>();
    // The cases below index up to tables[11] and effects[6], so a list of another length must stop
    // the test here.
    ASSERT_EQ(tables.size(), 12);
    ASSERT_EQ(effects.size(), 7);
    QQuickItem* back = harness.Find("BackImage");
    struct Case {
        int table, swirl;
        QUrl picture;
        bool tiled;
    };
    // Table n from 9 takes tables[n - 9]: 12 gives 3 and 20 gives 11. Effect n from 2 takes
    // effects[n - 2]: 5 gives 3 and 8 gives 6. The first case has both and the table's picture
    // wins; the last has neither, so no picture shows.
    for (const Case& c : {Case{12, 5, tables[3], true}, Case{20, 1, tables[11], true}, Case{3, 2, effects[0], true},
                          Case{3, 5, effects[3], true}, Case{3, 6, effects[4], false}, Case{8, 8, effects[6], false},
                          Case{3, 1, QUrl(), true}}) {
        SCOPED_TRACE(testing::Message() << "table " << c.table << " effect " << c.swirl);
        GameOptions::tableNum = c.table;
        GameOptions::swirlNum = c.swirl;
        screen->SettingsChanged();
        // The colour is expected to follow the table in each case, including those where a picture
        // is shown over it.
        EXPECT_EQ(screen->TableColor(), QColor::fromRgbF(GameOptions::TABLE_COLORS[c.table].r, GameOptions::TABLE_COLORS[c.table].g,
                                                         GameOptions::TABLE_COLORS[c.table].b, 1.0f));
        EXPECT_EQ(back->isVisible(), !c.picture.isEmpty());
        // With nothing to show, being hidden is enough; which picture or tiling the hidden item
        // still holds is left open.
        if (c.picture.isEmpty()) continue;
        EXPECT_EQ(screen->BackPicture(), c.picture);
        EXPECT_EQ(screen->BackTiled(), c.tiled);
    }
}

// ---- Timer, autosave and the questions before clearing ---------------------------------------

using TimerAndSaving = PuzzleScreenTest;

TEST_F(TimerAndSaving, ClearingAsksFirstAndKeepsExactlyOneTimer) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    // The second round clears a puzzle that has been cleared before, so a timer added by each
    // clear would pile up and be noticed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int cell = EmptyCells()[0];
        ASSERT_TRUE(TapCell(cell));
        PressDigit(Current().solution[cell]);
        TapTool(Tool::Clear);
        ASSERT_NE(Message(), nullptr);
        EXPECT_EQ(MessageText(), "Do you really want to clear the whole puzzle?");
        const int secs = Current().secs;
        harness.Advance(2.0);
        EXPECT_EQ(Current().secs, secs) << "the clock stands while a message shows";
        Answer(1);  // Yes
        EXPECT_EQ(Current().cellValues[cell], 0);
        // Clearing drops the history too, so undo cannot bring back entries from before it.
        EXPECT_FALSE(screen->CanUndo());
        // Counting starts from whatever the clear left on the clock, so this test does not settle
        // whether clearing resets the time.
        const int cleared = Current().secs;
        harness.Advance(5.0);
        // Five seconds of play must add exactly five. A second timer left by the clear would add
        // more, and a timer lost with the message would add nothing.
        EXPECT_EQ(Current().secs, cleared + 5);
    }
    // "No" keeps the puzzle.
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    PressDigit(Current().solution[cell]);
    TapTool(Tool::Clear);
    Answer(3);
    EXPECT_EQ(Current().cellValues[cell], Current().solution[cell]);
}

TEST_F(TimerAndSaving, ClearingASolvedPuzzleOffersANewOne) {
    Puzzle solved = KnownPuzzle();
    solved.cellValues = solved.solution;
    // The cells were written directly rather than played, so Check is run to work out the solved
    // flag that the next line requires.
    solved.Check(false);
    ASSERT_TRUE(solved.solved);
    ASSERT_NE(Resume(solved), nullptr);
    const int secs = Current().secs;
    harness.Advance(2.0);
    EXPECT_EQ(Current().secs, secs) << "no timer on a solved puzzle";
    TapTool(Tool::Clear);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(MessageText(), "The puzzle has been solved.\nDo you want to start a new puzzle?");
    Answer(1);
    EXPECT_FALSE(Current().solved);
    // A different seed shows that the puzzle was replaced and not just emptied.
    EXPECT_NE(Current().seed, 12347);
    EXPECT_EQ(Current().clueInfo.level, SudokuInfo::Level::Medium) << "a new puzzle of the same level";
}

TEST_F(TimerAndSaving, EntriesAreStoredWithinThreeSeconds) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Waits 0, 0.9 and 1.8 seconds, so that the entries fall at different points of a
        // repeating save interval and the three-second limit is not met by lucky timing.
        harness.Advance(0.9 * round);
        // The previous round filled its cell, so the first empty one is a new cell each time and
        // an older save cannot satisfy the check.
        const int cell = EmptyCells()[0];
        ASSERT_TRUE(TapCell(cell));
        PressDigit(Current().solution[cell]);
        EXPECT_TRUE(screen->NeedSave());
        harness.Advance(3.0);
        EXPECT_FALSE(screen->NeedSave());
        ASSERT_TRUE(Stored().has_value());
        // Reads the entry back from the stored puzzle, since the cleared flag alone would not
        // prove that this digit was written.
        EXPECT_EQ(Stored()->cellValues[cell], Current().solution[cell]);
    }
}

// ---- Leaving and resuming -----------------------------------------------------------------------

using Resuming = PuzzleScreenTest;

TEST_F(Resuming, LeavingAndComingBackRestoresThePuzzle) {
    ASSERT_NE(Start(GameMode::Plain, 2), nullptr);
    const std::vector<int> empty = EmptyCells();
    for (const int cell : {empty[0], empty[1]}) {
        ASSERT_TRUE(TapCell(cell));
        PressDigit(Current().solution[cell]);
    }
    // From here the digits 3 and 8 go in as notes. Together with the two digits before them they
    // make four steps of history, which the undo calls at the end take back in reverse.
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(empty[2]));
    PressDigit(3);
    PressDigit(8);
    harness.Advance(4.0);
    // A copy, because the screen is left and another puzzle object becomes current before the two
    // are compared.
    const Puzzle before = Current();
    ASSERT_EQ(before.secs, 4);

    TapTool(Tool::Exit);
    harness.Frame();
    ASSERT_EQ(harness.ActiveScene()->SceneName(), "MainMenu");

    // Level 0 asks for the saved puzzle. AnUnreadableStoredPuzzleStartsAnEasyOne shows what the
    // same call does when the record cannot be read.
    ASSERT_NE(Start(GameMode::Plain, 0), nullptr);
    EXPECT_EQ(Current().seed, before.seed);
    EXPECT_EQ(Current().cellValues, before.cellValues);
    EXPECT_EQ(Current().noteMasks, before.noteMasks);
    EXPECT_EQ(Current().secs, before.secs);
    EXPECT_TRUE(Current().started);
    ASSERT_EQ(Current().undoList.size(), before.undoList.size());
    // Start was given 0 this time, so the 2 has to be restored along with the puzzle.
    EXPECT_EQ(GameManager::puzzleLevel, 2);
    EXPECT_FALSE(screen->Keypad()->noteMode);
    // Digit d is bit d - 1 of the mask, so notes 3 and 8 give 4 + 128 = 132. This asks the cell's
    // view, where the check on noteMasks above asks the puzzle.
    EXPECT_EQ(screen->CellView(empty[2])->NoteMask(), (1 << 2) | (1 << 7));

    // The history goes on: undo takes back the notes, then the digits.
    TapTool(Tool::Undo);
    TapTool(Tool::Undo);
    EXPECT_EQ(Current().noteMasks[empty[2]], 0);
    TapTool(Tool::Undo);
    EXPECT_EQ(Current().cellValues[empty[1]], 0);
    EXPECT_EQ(Current().cellValues[empty[0]], Current().solution[empty[0]]);
    harness.Advance(1.0);
    EXPECT_EQ(Current().secs, before.secs + 1);
}

// The screen's cells, keypad and toolbar are kept for its next opening: whatever the last game
// left on them (a selection, note mode, a clash, a chosen cell's highlights), the screen opens on
// another puzzle drawn exactly as a screen made afresh draws it, and plays on.
class Reopening : public PuzzleScreenTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(Reopening, AReopenedScreenDrawsAnotherPuzzleAsANewScreenDoes) {
    // At each window shape: its own layout's views, each canvas scale its own textures.
    harness.Resize(GetParam());
    const Puzzle other(int32_t{54321});
    // The first opening supplies the reference picture. The known puzzle is then opened and left
    // untidy, and this one is opened again for comparison.
    ASSERT_NE(Resume(other), nullptr);
    const QImage fresh = harness.Grab();
    QPointer<CellController> firstCell = screen->CellView(0);
    TapTool(Tool::Exit);
    harness.Frame();

    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    ASSERT_TRUE(TapCell(empty[0]));
    // The wrong digit leaves a clash, and the steps after it leave another selection, a note and
    // note mode switched on: the traces that must not show on the next opening.
    PressDigit(WrongDigit(empty[0]));
    ASSERT_TRUE(TapCell(empty[1]));
    ToggleNoteMode();
    PressDigit(4);
    ASSERT_TRUE(screen->Keypad()->noteMode);
    TapTool(Tool::Exit);
    harness.Frame();

    ASSERT_NE(Resume(other), nullptr);
    EXPECT_EQ(screen->CellView(0), firstCell.data()) << "the cells are made once";
    EXPECT_FALSE(screen->Keypad()->noteMode);
    const QImage again = harness.Grab();
    // The loops read both images at the same coordinates, so unequal sizes must stop the test
    // first.
    ASSERT_EQ(again.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        // Each differing pixel adds one. Counting them all, rather than stopping at the first,
        // lets a failure show whether a spot or the whole screen is off.
        for (int x = 0; x < fresh.width(); ++x) differing += fresh.pixel(x, y) != again.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);

    // And it plays: a tap and a key reach the kept views.
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    PressDigit(Current().solution[cell]);
    EXPECT_EQ(harness.Text(QStringLiteral("Cell%1").arg(cell)), QString::number(Current().solution[cell]));
    // The spoken name is split at its commas, and the third part, index 2, must be the digit, so a
    // reused cell also has to renew what it tells a screen reader.
    EXPECT_EQ(screen->CellView(cell)->SpokenName().section(QStringLiteral(", "), 2, 2),
              QString::number(Current().solution[cell]));
}

INSTANTIATE_TEST_SUITE_P(Windows, Reopening, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

// A screen run on its own, for tests that compare two runs of the game.
struct ScreenRun : PuzzleScreenTest {
    // GoogleTest leaves TestBody pure virtual, and this empty one lets a test create the fixture
    // as an ordinary object. SetUp and TearDown are not called on such an object; its constructor
    // and destructor do run.
    void TestBody() override {}
};

// While the menu idles the screen's cells, toolbar and keypad are made ahead, a few a turn; its
// first opening borrows them, draws exactly what a first opening without them draws, and plays.
TEST(ViewsMadeAhead, TheFirstOpeningBorrowsThemAndDrawsAsAFreshScreen) {
    QImage fresh;
    {
        // The block ends the first run before the second begins, as the two would otherwise share
        // process-wide state such as GameManager's.
        ScreenRun run;
        ASSERT_NE(run.Resume(KnownPuzzle()), nullptr);
        fresh = run.harness.Grab();
    }

    ScreenRun run;
    SceneManager& scenes = run.harness.GetApp().Scenes();
    // The shelf keys depend on the layout. The harness's starting window is not resized here, so
    // it has to be one that gives RightPort.
    const QString toolbarKey = PuzzleController::ToolbarKey(Layout::RightPort);
    const QString keypadKey = PuzzleController::KeypadKey(Layout::RightPort);
    EXPECT_EQ(scenes.ShelvedCount(QStringLiteral("Cell")), 0) << "nothing is made before the menu idles";
    scenes.StartPreparing(App::VIEWS_PREPARED_PER_TURN);
    QCoreApplication::processEvents();
    EXPECT_LE(scenes.ShelvedCount(QStringLiteral("Cell")), App::VIEWS_PREPARED_PER_TURN) << "a few a turn";
    // Gives up after 40 turns, so if the preparing stalls the count below fails and the test does
    // not hang.
    for (int turn = 0; turn < 40 && scenes.ShelvedCount(QStringLiteral("Cell")) < PuzzleController::NUM_CELLS; ++turn) {
        QCoreApplication::processEvents();
    }
    // The loop watches the cells alone, so the harness is left to settle before the toolbar and
    // keypad are counted.
    run.harness.Settle();
    ASSERT_EQ(scenes.ShelvedCount(QStringLiteral("Cell")), PuzzleController::NUM_CELLS);
    ASSERT_EQ(scenes.ShelvedCount(toolbarKey), 1);
    ASSERT_EQ(scenes.ShelvedCount(keypadKey), 1);
    // Making the views ahead must not open the puzzle screen or leave the menu.
    EXPECT_EQ(run.harness.ActiveScene()->SceneName(), QStringLiteral("MainMenu"));

    ASSERT_NE(run.Resume(KnownPuzzle()), nullptr);
    // The shelf goes from NUM_CELLS to 0 on opening. Cells made anew would have left the prepared
    // ones lying there.
    EXPECT_EQ(scenes.ShelvedCount(QStringLiteral("Cell")), 0) << "the cells were borrowed, not made";
    EXPECT_EQ(scenes.ShelvedCount(toolbarKey), 0) << "the toolbar was borrowed, not made";
    EXPECT_EQ(scenes.ShelvedCount(keypadKey), 0) << "the keypad was borrowed, not made";
    const QImage prepared = run.harness.Grab();
    ASSERT_EQ(prepared.size(), fresh.size());
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        for (int x = 0; x < fresh.width(); ++x) differing += fresh.pixel(x, y) != prepared.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);

    // Matching pixels do not show that borrowed views react, so one entry is played through the
    // cell, the keypad and the toolbar.
    const int cell = run.EmptyCells()[0];
    ASSERT_TRUE(run.TapCell(cell));
    run.PressDigit(run.Current().solution[cell]);
    EXPECT_EQ(run.harness.Text(QStringLiteral("Cell%1").arg(cell)), QString::number(run.Current().solution[cell]));
    EXPECT_TRUE(run.screen->Toolbar()->UndoEnabled());
}

TEST_F(Resuming, AnUnreadableStoredPuzzleStartsAnEasyOne) {
    // StoreKey takes no arguments and goes by GameManager's state, so the mode is set first; under
    // another key the bad record would not be the one that Start meets.
    GameManager::mode = GameMode::Plain;
    PreferenceStore::Instance().SetString(GameManager::StoreKey(), "not a stored puzzle at all");
    ASSERT_NE(Start(GameMode::Plain, 0), nullptr);
    EXPECT_EQ(GameManager::puzzleLevel, 2);
    // The seed's remainder by 5 goes with the level: 1 for this easy puzzle, while the Medium seed
    // 12347 leaves 2.
    EXPECT_EQ(Current().seed % 5, 1);
    EXPECT_TRUE(Stored().has_value());
}

// ---- Edit mode -------------------------------------------------------------------------------

TEST_F(Resuming, TypingInMovesTheSelectionOnAndWraps) {
    GameManager::mode = GameMode::Custom;
    GameManagerController::EditPuzzle();
    harness.Frame();
    // EditPuzzle opens the screen without Start or Resume, so the test looks it up itself and sets
    // the fixture's pointer before using its helpers.
    screen = harness.FindAs<PuzzleController>("PuzzleScreen");
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->CurrentPuzzle(), nullptr);
    EXPECT_EQ(screen->Keypad()->visibles, KeypadController::VisibleKeys::WithoutNote);
    // Cells run from 0 to 80, so this is the last one and the selection has to wrap to 0 after the
    // digit. The 6 then goes into cell 0 and moves the selection to 1.
    ASSERT_TRUE(TapCell(80));
    PressDigit(5);
    EXPECT_EQ(Current().cellValues[80], 5);
    EXPECT_EQ(screen->Selected(), 0);
    PressDigit(6);
    EXPECT_EQ(screen->Selected(), 1);
    EXPECT_FALSE(Current().started) << "typing in is not playing";
}

// ---- The start-up flag ----------------------------------------------------------------------------

TEST(StartPuzzleFlag, TheGameOpensOnThePuzzleScreen) {
    // The game gets this folder as its data directory, which keeps the test away from a player's
    // own store and is deleted with the object.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shot = dir.filePath("start.png");
    QProcess game;
    // The system's environment is kept and two variables are added, so the game draws in software
    // without a display. This has to be set before start, as a running process keeps the
    // environment it began with.
    game.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_QUICK_BACKEND", "software");
        return env;
    }());
    game.start(NUMERELLA_APP_PATH, {"--data-dir", dir.path(), "--start-puzzle", "Plain:Easy", "--screenshot", shot,
                                    "--after", "1.5"});
    // The picture and the store are looked at only after the game has ended. A run of more than a
    // minute fails here.
    ASSERT_TRUE(game.waitForFinished(60000));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(shot));
    // The screen made a new puzzle and stored it in the Plain slot.
    const SqlitePreferenceStore store(dir.path().toStdString());
    EXPECT_TRUE(store.HasKey("s11"));
}

}  // namespace
