// The puzzle screen as a player meets it in the window: options changed over an open puzzle,
// the marked cell of a hint, the clock under adverts, and play from the keyboard.
#include "puzzle_fixture.h"

#include "harness/looks_checks.h"
#include "model/game_options.h"
#include "platform/scene.h"
#include "progress/achievements.h"
#include "screen/cell_controller.h"
#include "dialogs/ach_banner.h"
#include "dialogs/game_manager_controller.h"
#include "menus/main_menu_controller.h"
#include "dialogs/number_input_controller.h"
#include "services/ad_manager.h"
#include "services/house_ad_network.h"
#include "services/views/ad_manager_controller.h"
#include "dialogs/message_box_controller.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QtMath>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <set>

namespace {

using GameMode = GameManager::GameMode;
using Layout = PuzzleController::Layout;
using Tool = ToolbarController::Tool;

// Each test gets the same puzzle. The tests read its cells and solution from the puzzle itself, so
// none of them expects particular digits.
Puzzle KnownPuzzle() { return Puzzle(int32_t{12347}); }

// What the 81 cells show: background and digit colours and the table.
struct Drawn {
    // Indexed by cell number, row by row: cell 31 is row 3, column 4, both counted from 0.
    std::array<QColor, Puzzle::NUM_CELLS> backs, digits;
    QColor table;
    Layout layout;
};

// Reads the colours the cell views hold now, not pixels. They are copied into the result, so a
// snapshot can still be compared after the puzzle has been opened again.
Drawn WhatIsDrawn(PuzzleController* screen) {
    Drawn d;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        d.backs[i] = screen->CellView(i)->BackColor();
        d.digits[i] = screen->CellView(i)->TextColor();
    }
    d.table = screen->TableColor();
    d.layout = screen->GetLayout();
    return d;
}

// ---- Options changed over an open puzzle ----------------------------------------------------------

struct SettingsCase {
    // Ends up in the test's name and in the screenshot's file name, so it must be unique among the
    // cases and made of letters, digits and underscores only.
    const char* name;
    // The thumb or toggle the player taps in the settings panel.
    const char* control;
    bool escape;  // closes with Escape, else with the panel's back button
    // A case that leaves this out runs in the portrait phone window. The landscape and tablet
    // cases give it as a fourth value.
    QSize window = QSize(390, 844);
};

// GoogleTest finds this by argument lookup and uses it when it prints the parameter. Without it
// the struct would be shown as raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class SettingsOverPuzzle : public PuzzleScreenTest, public ::testing::WithParamInterface<SettingsCase> {
public:
    // GoogleTest sets the parameter before it constructs the fixture, so the window's size can
    // already be taken from it here.
    SettingsOverPuzzle() : PuzzleScreenTest(GetParam().window) {}
    // Scrolls the settings list so that the named control shows, as the player's swipe would.
    void ScrollTo(const char* name) {
        // A failed ASSERT in this helper returns from the helper only. The test carries on, and
        // its tap on the control has to report the trouble.
        QQuickItem* scroll = harness.Find("SettingsScroll");
        QQuickItem* item = harness.Find(name);
        ASSERT_NE(scroll, nullptr);
        ASSERT_NE(item, nullptr);
        QQuickItem* content = scroll->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(content, nullptr);
        // Measured inside the scrolled content, so the result does not depend on how far the list
        // is scrolled already.
        const double top = item->mapToItem(content, QPointF(0, 0)).y();
        // Never negative: content shorter than the view gives 0, which keeps the bounds of the
        // clamp below in order. With content 900 high in a view of 600 the range is 300, and a
        // control at 500 asks for 480 and gets 300.
        const double range = std::max(0.0, content->height() - scroll->height());
        scroll->setProperty("contentY", std::clamp(top - 20.0, 0.0, range));
        harness.Frame();
    }
};

// Compares three snapshots: before the option changes, after the panel closes over the open
// puzzle, and after the stored puzzle is opened again. The last one serves as the reference, so no
// colour needs to be written down here.
TEST_P(SettingsOverPuzzle, AreDrawnOnEveryCellWhenThePanelCloses) {
    const SettingsCase& c = GetParam();
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    // Digits of the player's, a note, and a selection with its groups and same digits.
    const std::vector<int> empty = EmptyCells();
    // The list of empty cells was taken before any digit went in, so its indices keep their
    // meaning while cells fill up. The puzzle must have at least six empty cells.
    for (const int cell : {empty[0], empty[3]}) {
        ASSERT_TRUE(TapCell(cell));
        PressDigit(Current().solution[cell]);
    }
    // Note mode is on for one digit only and is switched back, so the later taps and the snapshots
    // happen in the normal mode.
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(empty[5]));
    PressDigit(2);
    ToggleNoteMode();
    const int selected = empty[0];
    ASSERT_TRUE(TapCell(selected));
    const Drawn before = WhatIsDrawn(screen);

    TapTool(Tool::Settings);
    ASSERT_NE(harness.Find("SettingsPanel"), nullptr);
    ASSERT_TRUE(harness.Find("SettingsPanel")->isVisible());
    ScrollTo(c.control);
    ASSERT_TRUE(harness.Tap(c.control));
    if (c.escape) {
        harness.PressKey(Qt::Key_Escape);
    } else {
        ASSERT_TRUE(harness.Tap("SettingsClose"));
    }
    harness.Frame();
    // The panel may be gone or merely hidden once it has closed; either will do.
    ASSERT_FALSE(harness.Find("SettingsPanel") && harness.Find("SettingsPanel")->isVisible());
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "Puzzle") << "closing the panel leaves the puzzle open";
    // The same cell again: no highlight changes, so only a full redraw shows the new look.
    ASSERT_TRUE(TapCell(selected));
    const Drawn after = WhatIsDrawn(screen);
    SaveLooks(harness, QStringLiteral("settings-applied-%1").arg(QString::fromLatin1(c.name)), c.window);

    // The puzzle opened afresh with the new options draws what the open one must draw.
    ASSERT_NE(Resume(*Stored()), nullptr);
    ASSERT_TRUE(TapCell(selected));
    const Drawn fresh = WhatIsDrawn(screen);
    // Guards the comparisons below: if the option changed nothing, the open and the fresh puzzle
    // would agree even without a redraw.
    EXPECT_TRUE(fresh.table != before.table || fresh.layout != before.layout || fresh.backs != before.backs)
        << "the option changes the look";
    // Compares the colours as #RRGGBB text, which leaves alpha out and makes a failure readable.
    EXPECT_EQ(after.table.name(), fresh.table.name());
    EXPECT_EQ(after.layout, fresh.layout);
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        EXPECT_EQ(after.backs[i].name(), fresh.backs[i].name()) << "cell " << i;
        EXPECT_EQ(after.digits[i].name(), fresh.digits[i].name()) << "cell " << i;
    }
}

// The first six cases pair each kind of option with both ways of closing the panel in the portrait
// window. The last three repeat one case of each kind in a landscape or tablet window.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsOverPuzzle,
                         ::testing::Values(SettingsCase{"CellStyleBackButton", "Cells10Toggle", false},
                                           SettingsCase{"CellStyleEscape", "Cells11Toggle", true},
                                           SettingsCase{"TableBackButton", "Table10Toggle", false},
                                           SettingsCase{"TableEscape", "Table10Toggle", true},
                                           SettingsCase{"RightHandedOffBackButton", "OptRightHanded", false},
                                           SettingsCase{"RightHandedOffEscape", "OptRightHanded", true},
                                           SettingsCase{"CellStyleLandscape", "Cells11Toggle", false, {844, 390}},
                                           SettingsCase{"TableTablet", "Table10Toggle", true, {1280, 800}},
                                           SettingsCase{"RightHandedOffTablet", "OptRightHanded", false, {1280, 800}}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// ---- The win animation ----------------------------------------------------------------------------

class WinAnimation : public PuzzleScreenTest, public ::testing::WithParamInterface<QSize> {
public:
    WinAnimation() : PuzzleScreenTest(GetParam()) {}
};

TEST_P(WinAnimation, HidesTheCellsInAShuffledOrder) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    // Set before the last digit is placed, since solving the puzzle is what starts the animation.
    GameOptions::winAnim = true;
    for (const int cell : EmptyCells()) {
        ASSERT_TRUE(TapCell(cell));
        PressDigit(Current().solution[cell]);
    }
    ASSERT_TRUE(Current().solved);
    // A third of the way through the hiding: about 27 cells gone.
    harness.Advance(9 * PuzzleController::WIN_ANIM_STEP + 0.01);
    // Rows go into a set so that each counts once, however many of its cells are hidden.
    std::set<int> rows, hidden;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (screen->CellView(i)->isVisible()) continue;
        hidden.insert(i);
        rows.insert(i / 9);
    }
    // Nine cells either way of the expected 27. The bounds make sure the animation is neither
    // barely begun nor almost over, as the spread over the rows says little in both cases.
    ASSERT_GE(hidden.size(), 18u);
    ASSERT_LE(hidden.size(), 36u);
    // In the grid's own order they would fill the first three or four rows.
    EXPECT_GE(rows.size(), 7u) << "hidden cells spread over the grid";
    EXPECT_FALSE(hidden.count(0) && hidden.count(1) && hidden.count(2) && hidden.count(3));
    SaveLooks(harness, QStringLiteral("win-animation"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Windows, WinAnimation, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             // Builds the suffix of the test's name, as in
                             // Windows/WinAnimation.HidesTheCellsInAShuffledOrder/390x844.
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

// ---- The first daily solve: the reward wheel, then the question -----------------------------------

class DailyWheel : public PuzzleScreenTest, public ::testing::WithParamInterface<QSize> {
public:
    DailyWheel() : PuzzleScreenTest(GetParam()) {}
    // Maps an item's own rectangle to window coordinates, so that items with different parents can
    // be compared. A null item gives an empty rectangle.
    QRectF WindowRect(const QQuickItem* item) const {
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    }
    // A hidden wheel counts as none, so a null result covers both a wheel that was removed and one
    // that is only invisible.
    QQuickItem* Wheel() const {
        QQuickItem* wheel = harness.Find("DailyReward");
        return wheel && wheel->isVisible() ? wheel : nullptr;
    }
};

// Follows the order of the boxes after a daily solve: congratulations, wheel, prize, and only then
// the question about another puzzle. The clock is moved in steps, and each step checks what is on
// screen and what is not.
TEST_P(DailyWheel, TheQuestionComesOnlyOnceTheWheelHasClosed) {
    Puzzle almost = KnownPuzzle();
    almost.dayNum = 20000;
    int last = -1;
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (almost.cellValues[i] != 0) continue;
        // The first empty cell is kept back and all the others get their solution, so one digit
        // finishes the puzzle. It is the last cell to be played, not the last in the grid.
        if (last < 0) last = i;
        else almost.cellValues[i] = almost.solution[i];
    }
    GameManager::mode = GameMode::Daily;
    ASSERT_NE(Resume(almost, GameMode::Daily, 3), nullptr);
    // Without the animation the congratulations are expected within the one second advanced below.
    GameOptions::winAnim = false;
    ASSERT_TRUE(TapCell(last));
    PressDigit(almost.solution[last]);
    ASSERT_TRUE(Current().solved);
    harness.Advance(1.0);
    ASSERT_EQ(MessageText(), "Congratulations.\n\nPuzzle successfully solved.");
    // The second tap is tried only if the first finds nothing to tap, so this works with either
    // button.
    ASSERT_TRUE(harness.Tap("Button2") || harness.Tap("Button1"));  // OK
    ASSERT_NE(Wheel(), nullptr) << "the reward wheel opens";

    // Long after the question's usual delay, the wheel is still alone, its spin button free.
    harness.Advance(3.0);
    EXPECT_EQ(Message(), nullptr) << MessageText().toStdString();
    ASSERT_NE(Wheel(), nullptr);

    // The title keeps clear of the toolbar's labels under the shade.
    const QRectF title = WindowRect(harness.Find("WheelTitle"));
    for (QQuickItem* label : screen->Toolbar()->findChildren<QQuickItem*>()) {
        // QQuickText has no public header, so labels are recognised by class name. Hidden labels
        // are skipped, and so are empty ones below, because they draw nothing the title could
        // cover.
        if (!label->isVisible() || !label->inherits("QQuickText")) continue;
        if (label->property("text").toString().isEmpty()) continue;
        EXPECT_FALSE(title.intersects(WindowRect(label))) << label->property("text").toString().toStdString();
    }
    SaveLooks(harness, QStringLiteral("daily-wheel"), GetParam());

    ASSERT_TRUE(harness.Tap("SpinButton"));
    harness.Advance(10.0);
    ASSERT_NE(Message(), nullptr) << "the prize is told";
    // Some box is up at this point, and it must be the prize rather than the question coming too
    // early.
    EXPECT_NE(MessageText(), "Do you wish to do\nanother daily puzzle?");
    SaveLooks(harness, QStringLiteral("daily-wheel-prize"), GetParam());
    // "No" to a second spin, or "OK": the wheel closes.
    Message()->ButtonPressed(Message()->NumButtons() > 1 ? 3 : 2);
    harness.Frame();
    harness.Advance(0.5);
    EXPECT_EQ(Wheel(), nullptr);
    // The delay is waited out in full after the wheel has gone, with 0.1 s to spare against
    // rounding.
    harness.Advance(PuzzleController::ASK_NEXT_DELAY + 0.1);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(MessageText(), "Do you wish to do\nanother daily puzzle?");
}

INSTANTIATE_TEST_SUITE_P(Windows, DailyWheel, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

// ---- The hint's marked cell -------------------------------------------------------------------------

using HintMark = PuzzleScreenTest;

TEST_F(HintMark, ShowsOnACellThatHoldsNotes) {
    Puzzle stored = KnownPuzzle();
    // Notes of every digit in every empty cell: wherever the hint points, the cell holds notes.
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        // All nine low bits, 511: digit d has bit d - 1.
        if (stored.cellValues[i] == 0) stored.noteMasks[i] = (1 << 9) - 1;
    }
    ASSERT_NE(Resume(stored), nullptr);
    // Set after the puzzle is opened, so that there is a point to spend when the tool is tapped.
    GameManager::hintPoints = 5;
    TapTool(Tool::Assist);
    // The box is answered only if it appears, so the test works whether or not the tool asks
    // first.
    if (Message()) Answer(1);  // Yes, spend a hint point
    const int hint = Current().hint;
    // Stops here when no cell is marked, because the value is used as an index from the next line
    // on.
    ASSERT_GE(hint, 0);
    ASSERT_NE(Current().noteMasks[hint], 0);
    EXPECT_EQ(screen->CellHighlight(hint), CellController::Highlight::Hint);

    // What is drawn: most of the cell in the hint colour.
    const QImage shot = harness.Grab();
    // The grabbed image is in device pixels while item rectangles are in scene units. This factor
    // converts between the two.
    const qreal ratio = shot.devicePixelRatio();
    QQuickItem* cell = screen->CellView(hint);
    const QRectF r = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
    const QColor hintColor = CellController::ToQColor(CellController::CELL_COLORS[CellController::StyleRow()][3]);
    int match = 0, total = 0;
    // Whole pixels only, with one more left off at each side, so edges blended with the neighbours
    // do not count. At a ratio of 2, a cell from 10.5 to 50 is read from pixel 22 to pixel 98.
    for (int y = qCeil(r.top() * ratio) + 1; y < qFloor(r.bottom() * ratio) - 1; ++y) {
        for (int x = qCeil(r.left() * ratio) + 1; x < qFloor(r.right() * ratio) - 1; ++x) {
            const QColor c = shot.pixelColor(x, y);
            ++total;
            // The comparison adds 1 or 0. A difference of 2 in each channel is allowed, so small
            // rounding in drawing does not lose a pixel.
            match += std::abs(c.red() - hintColor.red()) <= 2 && std::abs(c.green() - hintColor.green()) <= 2 &&
                     std::abs(c.blue() - hintColor.blue()) <= 2;
        }
    }
    ASSERT_GT(total, 0);
    // The cell is full of note digits, which take up part of its area, so a third is asked for and
    // not the whole. Of 5929 pixels at least 1977 must match.
    EXPECT_GT(match, total / 3) << match << " of " << total << " pixels in the hint colour";
    SaveLooks(harness, QStringLiteral("hint-on-notes"), QSize(390, 844));
}

// ---- Achievement banners --------------------------------------------------------------------------

class AchievementBanner : public PuzzleScreenTest, public ::testing::WithParamInterface<QSize> {
public:
    AchievementBanner() : PuzzleScreenTest(GetParam()) {}
};

TEST_P(AchievementBanner, HidesNoToolAndNoKey) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    ASSERT_TRUE(Achievements::Achieved(Achievements::AchType::Completes, 1000));
    harness.Frame();
    harness.Frame();
    // Runs just past the end of the slide, so the card is measured at rest and not on its way in.
    harness.Advance(AchBanner::SLIDE_SECONDS + 0.05);
    QQuickItem* card = harness.Find("AchBannerCard");
    ASSERT_NE(card, nullptr);
    const QRectF shown = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(GetParam())).contains(shown));
    // Every tool and key of the screen stays in view.
    std::vector<QQuickItem*> controls;
    // Walks the visual tree through childItems, not the QObject tree, since an item on screen need
    // not be a QObject child of the item that shows it. It is a std::function so that it can call
    // itself by name.
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        controls.push_back(item);
        for (QQuickItem* child : item->childItems()) collect(child);
    };
    collect(harness.Window()->contentItem());
    int checked = 0;
    for (QQuickItem* control : controls) {
        const QString name = control->objectName();
        bool shownControl = name.startsWith("Tool") || name.startsWith("Key") || name == "PauseButton";
        // Climbs the parents and stops at the first hidden one, so a control inside a hidden part
        // of the screen is not compared with the card.
        for (const QQuickItem* p = control; shownControl && p; p = p->parentItem()) shownControl = p->isVisible();
        if (!shownControl) continue;
        ++checked;
        const QRectF r = control->mapRectToScene(QRectF(0, 0, control->width(), control->height()));
        // The control is shrunk by a pixel on each side, so touching edges or a rounded position
        // do not count as covering it.
        EXPECT_FALSE(shown.intersects(r.adjusted(1, 1, -1, -1))) << name.toStdString();
    }
    // Keeps the loop from passing without having looked at anything, for instance after the
    // controls were renamed.
    EXPECT_GE(checked, 10);
    // Still legible: its name at least 14 pixels high.
    QQuickItem* title = harness.Find("AchBannerTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->mapRectToScene(QRectF(0, 0, title->width(), title->height())).height(), 14.0);
    SaveLooks(harness, QStringLiteral("ach-banner"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Windows, AchievementBanner, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

// ---- Tools while paused ----------------------------------------------------------------------------

using PausedTools = PuzzleScreenTest;

TEST_F(PausedTools, LookDisabledWhileTheyDoNothing) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    // Gives Undo something to take back, so that its label is enabled now and its tap during the
    // pause could show an effect.
    PressDigit(Current().solution[cell]);
    const QColor enabled = harness.Color("UndoText");
    // If the two colours were equal, the checks during the pause would prove nothing.
    ASSERT_NE(enabled.name(), ToolbarController::DisabledColor().name());
    // Looks the item up at each call, so it returns the opacity of that moment, before, during and
    // after the pause.
    const auto assistOpacity = [this] { return harness.Find("ToolAssist")->opacity(); };
    EXPECT_DOUBLE_EQ(assistOpacity(), 1.0);

    ASSERT_TRUE(harness.Tap("PauseButton"));
    for (const char* label : {"UndoText", "ClearText", "AssistText"}) {
        EXPECT_EQ(harness.Color(label).name(), ToolbarController::DisabledColor().name()) << label;
    }
    EXPECT_LT(assistOpacity(), 1.0);
    TapTool(Tool::Undo);
    EXPECT_EQ(Current().cellValues[cell], Current().solution[cell]) << "and indeed do nothing";

    // The second tap ends the pause, and the looks sampled before it must come back.
    ASSERT_TRUE(harness.Tap("PauseButton"));
    EXPECT_EQ(harness.Color("UndoText"), enabled);
    EXPECT_EQ(harness.Color("AssistText"), enabled);
    EXPECT_DOUBLE_EQ(assistOpacity(), 1.0);
}

// Every tool's label keeps a margin from the window's edges.
class ToolLabels : public PuzzleScreenTest, public ::testing::WithParamInterface<QSize> {
public:
    ToolLabels() : PuzzleScreenTest(GetParam()) {}
};

TEST_P(ToolLabels, KeepClearOfTheWindowsEdges) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    harness.Frame();
    // In a window of 390 by 844 this runs from 6 to 838 down the window, the range the text is
    // checked against.
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(GetParam())).adjusted(6, 6, -6, -6);
    for (const char* label : {"UndoText", "ClearText", "AssistText", "SettingsText", "ExitText"}) {
        QQuickItem* item = harness.Find(label);
        ASSERT_NE(item, nullptr) << label;
        // The drawn text, not the label's box: its font's line height.
        const double textHeight = item->property("font").value<QFont>().pixelSize() * 1.2;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // A band as high as the text, centred in the label's box. A font of 15 pixels gives 18, so
        // a box centred at 800 has its text from 791 to 809.
        const QRectF text(box.left(), box.center().y() - textHeight / 2, box.width(), textHeight);
        EXPECT_GE(text.top(), inside.top()) << label;
        EXPECT_LE(text.bottom(), inside.bottom()) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ToolLabels, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& paramInfo) {
                             return std::to_string(paramInfo.param.width()) + "x" + std::to_string(paramInfo.param.height());
                         });

// ---- Keyboard play --------------------------------------------------------------------------------

using KeyboardPlay = PuzzleScreenTest;

// The next cell from `cell` by `step` (±1 along the row, ±9 down the column) that is no clue,
// wrapping at the grid's edges.
int Next(const Puzzle& p, int cell, int step) {
    int row = cell / 9, col = cell % 9;
    // Eight steps reach each of the other cells in the line once. If all of them are clues, the
    // loop ends and the cell itself is returned.
    for (int k = 0; k < 8; ++k) {
        // Adding 9 keeps the left side of the remainder from going negative: column 0 with step -1
        // gives 8.
        if (step == 1 || step == -1) col = (col + step + 9) % 9;
        else row = (row + step / 9 + 9) % 9;
        // Asks for the cell's state, not for a value, so a cell the player has filled is still a
        // stop.
        if (p.cellStates[row * 9 + col] != Puzzle::CellState::Clue) return row * 9 + col;
    }
    return cell;
}

TEST_F(KeyboardPlay, ArrowsMoveTheSelectionAndWrapAtTheEdges) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const Puzzle& p = Current();
    harness.PressKey(Qt::Key_Right);
    const int first = EmptyCells()[0];
    EXPECT_EQ(screen->Selected(), first) << "from no selection, the first cell that can be selected";
    struct Step {
        Qt::Key key;
        int step;
    };
    int expected = first;
    for (const Step& s : {Step{Qt::Key_Right, 1}, Step{Qt::Key_Down, 9}, Step{Qt::Key_Left, -1}, Step{Qt::Key_Up, -9},
                          Step{Qt::Key_Up, -9}, Step{Qt::Key_Left, -1}, Step{Qt::Key_Left, -1}}) {
        // The expected cell is worked out from the puzzle alone and carried from step to step, so
        // the screen's own answer never feeds into it.
        expected = Next(p, expected, s.step);
        harness.PressKey(s.key);
        ASSERT_EQ(screen->Selected(), expected);
        EXPECT_EQ(screen->CellHighlight(expected), CellController::Highlight::Selected);
    }
    // Up from the top row comes in at the bottom of the column; left from the first column at
    // the end of the row.
    EXPECT_TRUE(expected / 9 == 8 || expected % 9 == 8 || first / 9 == 0);
    harness.PressKey(Qt::Key_End);
    EXPECT_EQ(screen->Selected() / 9, expected / 9);
    // Starts at column 0 and steps left, which wraps to column 8 and searches back from there: for
    // row 2 it tries 26, 25 and so on. If only column 0 is free, the start itself is returned.
    EXPECT_EQ(screen->Selected(), Next(p, expected / 9 * 9, -1)) << "End: the row's last free cell";
    // The selection takes digits from the keyboard as a tapped one does.
    const int cell = screen->Selected();
    PressDigit(p.solution[cell]);
    EXPECT_EQ(Current().cellValues[cell], Current().solution[cell]);
}

TEST_F(KeyboardPlay, NTogglesNoteMode) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    harness.PressKey(Qt::Key_N);
    PressDigit(4);
    // The note for 4 is bit 3, so the mask is exactly 8, and the cell's value must stay empty.
    EXPECT_EQ(Current().noteMasks[cell], 1 << 3);
    EXPECT_EQ(Current().cellValues[cell], 0);
    harness.PressKey(Qt::Key_N);
    PressDigit(Current().solution[cell]);
    EXPECT_EQ(Current().cellValues[cell], Current().solution[cell]);
}

TEST_F(KeyboardPlay, EscapeDoesWhatExitDoes) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    const int digit = Current().solution[cell];
    PressDigit(digit);
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "MainMenu");
    // Checked first because the next line dereferences the optional.
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->cellValues[cell], digit) << "saved as Exit saves";
}

TEST_F(KeyboardPlay, EscapeClosesAMessageBoxAsItsCloseButtonAndEnterAnswersItsMainButton) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    // Puts a digit at stake: it must survive the box closed with Escape and be gone after the box
    // answered with Return.
    PressDigit(Current().solution[cell]);

    TapTool(Tool::Clear);
    ASSERT_EQ(MessageText(), "Do you really want to clear the whole puzzle?");
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_EQ(Message(), nullptr) << "closed as by No";
    EXPECT_EQ(Current().cellValues[cell], Current().solution[cell]);
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "Puzzle") << "the back key closed the box only";

    TapTool(Tool::Clear);
    ASSERT_NE(Message(), nullptr);
    // Return is the main key; the number dialog's test uses Qt::Key_Enter, which is the one on the
    // numeric keypad.
    harness.PressKey(Qt::Key_Return);
    harness.Frame();
    EXPECT_EQ(Message(), nullptr);
    EXPECT_EQ(Current().cellValues[cell], 0) << "answered Yes: cleared";

    // Settings open: the back key closes them and leaves the puzzle open.
    TapTool(Tool::Settings);
    harness.PressKey(Qt::Key_Escape);
    harness.Frame();
    EXPECT_FALSE(harness.Find("SettingsPanel")->isVisible());
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "Puzzle");
}

TEST_F(KeyboardPlay, EnterConfirmsTheNumberDialog) {
    GameManager::lastPlayDay = 20000;  // no first-run message
    ASSERT_TRUE(harness.OpenScene("MainMenu"));
    harness.Frame();
    auto* main = harness.FindAs<MainMenuController>("Canvas");
    ASSERT_NE(main, nullptr);
    main->ShowMenu(2);
    harness.Frame();
    ASSERT_TRUE(harness.Tap("NumberButton"));
    harness.Frame();
    auto dialogs = harness.Window()->contentItem()->findChildren<NumberInputController*>();
    // Exactly one dialog must be open, which also makes the index below valid.
    ASSERT_EQ(dialogs.size(), 1);
    // Becomes null by itself if the dialog is deleted, so it can still be asked about after the
    // key press.
    QPointer<NumberInputController> dialog = dialogs[0];
    for (const Qt::Key key : {Qt::Key_4, Qt::Key_2}) harness.PressKey(key);
    harness.PressKey(Qt::Key_Enter);
    harness.Frame();
    // Accepts a dialog that is deleted, marked as destroyed or just hidden. The null test comes
    // first so that the other two never dereference a null pointer.
    EXPECT_TRUE(dialog.isNull() || dialog->IsDestroyed() || !dialog->isVisible());
    EXPECT_EQ(GameManager::puzzleSlot, GameManager::SEED_PUZZLE_SLOT);
    EXPECT_EQ(harness.ActiveScene()->SceneName(), "Puzzle");
}

// ---- The clock under a full-screen advert ----------------------------------------------------------

// The puzzle screen with the advert manager beside it, as the program starts them.
class AdvertClock : public PuzzleScreenTest {
public:
    void SetUp() override {
        // Advert state belongs to the process and outlives a test, so it is cleared before the
        // manager is made and again in TearDown.
        AdManager::ResetProcessState();
        AdNetwork::Install(nullptr);
        std::string error;
        // The waits in the test are chosen to lie just past these values: 1.2 for the latency of 1
        // and 6.0 for the reward of 5.
        const std::optional<HouseAdNetwork::Settings> settings = HouseAdNetwork::Settings::FromSetting("latency=1,reward=5", error);
        ASSERT_TRUE(settings) << error;
        // The settings are handed over before the manager is created.
        AdManagerController::Configure(*settings);
        manager = AdManagerController::Create(harness.GetApp());
        ASSERT_NE(manager, nullptr);
        harness.Frame();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a failed ASSERT in SetUp, so there may be no
        // manager. The pointer is also null if something else has deleted it.
        if (manager) delete manager.data();
        harness.Settle();
        AdManager::ResetProcessState();
        AdNetwork::Install(nullptr);
    }
    // An item that does not exist counts as not showing, just like a hidden one.
    bool Showing(const char* name) const {
        const QQuickItem* item = harness.Find(QString::fromLatin1(name));
        return item && item->isVisible();
    }
    QPointer<AdManagerController> manager;
};

TEST_F(AdvertClock, StandsWhileARewardedAdvertCoversTheScreen) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    PressDigit(Current().solution[cell]);
    // With no points left, the tool has to offer the advert instead of giving a hint.
    GameManager::hintPoints = 0;
    GameManager::hintAdTime = 0;
    TapTool(Tool::Assist);
    ASSERT_NE(Message(), nullptr);
    ASSERT_TRUE(MessageText().startsWith("You have no hint points left.\n\nWatch")) << MessageText().toStdString();
    Answer(1);  // Yes
    harness.Advance(1.2);
    ASSERT_TRUE(Showing("RewardedAd"));
    // Read only once the advert is up, so seconds counted while it was loading do not matter.
    const int secs = Current().secs;
    harness.Advance(6.0);
    EXPECT_EQ(Current().secs, secs) << "the clock stands under the advert";
    ASSERT_TRUE(harness.Tap("RewardedClose"));
    harness.Frame();
    EXPECT_FALSE(Showing("RewardedAd"));
    // The reward's message, then play again.
    while (Message()) Answer(Message()->NumButtons() > 1 ? 3 : 2);
    // Three seconds and a little more, so that rounding cannot leave the third one uncounted.
    harness.Advance(3.05);
    EXPECT_EQ(Current().secs, secs + 3) << "and runs again once it has closed";
}

}  // namespace
