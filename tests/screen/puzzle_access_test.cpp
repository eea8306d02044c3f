// The puzzle screen as a screen reader and a player with low vision meet it: what Qt's
// accessibility layer reports of the cells, keys and tools while the player plays, where the
// focus goes, and the clash frame of the styles that mark clashes by more than colour.
#include "puzzle_fixture.h"

#include "engine/sudoku_utils.h"
#include "harness/looks_checks.h"
#include "model/game_options.h"
#include "platform/text_scale.h"
#include "screen/cell_controller.h"
#include "menus/selectable_thumb.h"
#include "menus/settings_controller.h"

#include <QAccessible>
#include <QFont>
#include <QAccessibleInterface>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using GameMode = GameManager::GameMode;
using Tool = ToolbarController::Tool;

// A Medium puzzle (seed 12347) for tests that need a known grid.
Puzzle KnownPuzzle() { return Puzzle(int32_t{12347}); }

// An empty cell with a clue among its peers, and that clue's digit.
std::pair<int, int> ClashingEntryIn(const Puzzle& puzzle) {
    for (int cell = 0; cell < Puzzle::NUM_CELLS; ++cell) {
        if (puzzle.cellValues[cell] != 0) continue;
        for (int peer : SudokuUtils::linkCells[cell]) {
            if (puzzle.cellStates[peer] == Puzzle::CellState::Clue) return {cell, puzzle.cellValues[peer]};
        }
    }
    return {-1, 0};
}

class PuzzleAccessTest : public PuzzleScreenTest {
protected:
    QAccessibleInterface* Accessible(const QString& objectName) const {
        QQuickItem* item = harness.Find(objectName);
        return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    }
    // What Qt's accessibility layer names the item.
    std::string Spoken(const QString& objectName) const {
        QAccessibleInterface* a = Accessible(objectName);
        return a ? a->text(QAccessible::Name).toStdString() : "<none>";
    }
    static QString CellName(int cell) { return QStringLiteral("Cell%1").arg(cell); }
    static std::string Place(int cell) {
        return "Row " + std::to_string(cell / 9 + 1) + ", column " + std::to_string(cell % 9 + 1) + ", ";
    }

    std::pair<int, int> ClashingEntry() { return ClashingEntryIn(Current()); }
};

TEST_F(PuzzleAccessTest, CellsSayTheirPlaceWhatTheyHoldAndHowTheyAreMarked) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    int clue = 0;
    while (Current().cellStates[clue] != Puzzle::CellState::Clue) ++clue;
    EXPECT_EQ(Spoken(CellName(clue)), Place(clue) + std::to_string(Current().cellValues[clue]) + ", given");
    ASSERT_NE(Accessible(CellName(clue)), nullptr);
    EXPECT_EQ(Accessible(CellName(clue))->role(), QAccessible::Cell);

    const auto [cell, digit] = ClashingEntry();
    ASSERT_GE(cell, 0);
    EXPECT_EQ(Spoken(CellName(cell)), Place(cell) + "empty");

    // The player's digit that a clue already holds in the row, column or box.
    ASSERT_TRUE(TapCell(cell));
    PressDigit(digit);
    EXPECT_EQ(Spoken(CellName(cell)), Place(cell) + std::to_string(digit) + ", clashes");
    // With clashes not highlighted, they are not told either.
    GameOptions::highlightClash = false;
    screen->UpdateDisplay(false);
    EXPECT_EQ(Spoken(CellName(cell)), Place(cell) + std::to_string(digit));
    GameOptions::highlightClash = true;

    // Erased, then two notes.
    ASSERT_TRUE(TapCell(cell));
    PressDigit(0);
    EXPECT_EQ(Spoken(CellName(cell)), Place(cell) + "empty");
    ASSERT_TRUE(TapCell(cell));
    ToggleNoteMode();
    PressDigit(5);
    PressDigit(2);
    EXPECT_EQ(Spoken(CellName(cell)), Place(cell) + "empty, notes 2 5");

    // The hint's cell.
    const int other = EmptyCells().back();
    Current().hint = other;
    screen->UpdateDisplay(false);
    EXPECT_EQ(Spoken(CellName(other)), Place(other) + "empty, marked by the hint");
}

TEST_F(PuzzleAccessTest, TheSelectedCellTakesTheFocusAndTellsTheDigitEntered) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    for (int cell : {empty[0], empty[5]}) {
        ASSERT_TRUE(TapCell(cell));
        EXPECT_EQ(harness.Window()->activeFocusItem(), screen->CellView(cell));
        QAccessibleInterface* a = Accessible(CellName(cell));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->state().focused);
        EXPECT_TRUE(a->state().selected);
    }
    // The entry deselects the cell; the focus stays on it, so its new name is what is read.
    const int cell = empty[5];
    const int digit = Current().solution[cell];
    PressDigit(digit);
    EXPECT_EQ(screen->Selected(), -1);
    EXPECT_EQ(harness.Window()->activeFocusItem(), screen->CellView(cell));
    EXPECT_EQ(Spoken(CellName(cell)), Place(cell) + std::to_string(digit));
    EXPECT_FALSE(Accessible(CellName(cell))->state().selected);
}

TEST_F(PuzzleAccessTest, KeysSayTheirDigitAndHowManyAreLeftToolsWhetherTheyCanBeUsed) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int cell = EmptyCells()[0];
    const int digit = Current().solution[cell];
    int placed = 0;
    for (int v : Current().cellValues) placed += v == digit ? 1 : 0;
    const QString key = QStringLiteral("Key%1").arg(digit);
    EXPECT_EQ(Spoken(key), std::to_string(digit) + ", " + std::to_string(9 - placed) + " left");
    EXPECT_EQ(Spoken("ToolUndo"), "Undo, not available");
    EXPECT_EQ(Spoken("ToolClear"), "Clear, not available");
    EXPECT_EQ(Spoken("ToolAssist"), "Hint, " + std::to_string(GameManager::hintPoints) + " left");
    EXPECT_EQ(Spoken("Key0"), "Erase");
    ASSERT_NE(Accessible("Key10"), nullptr);
    EXPECT_FALSE(Accessible("Key10")->state().checked);

    ASSERT_TRUE(TapCell(cell));
    PressDigit(digit);
    EXPECT_EQ(Spoken(key), std::to_string(digit) + ", " + std::to_string(8 - placed) + " left");
    EXPECT_EQ(Spoken("ToolUndo"), "Undo");
    EXPECT_EQ(Spoken("ToolClear"), "Clear");
    ToggleNoteMode();
    EXPECT_TRUE(Accessible("Key10")->state().checked);

    // A screen reader's press on a tool uses it: Undo takes the entry back.
    QAccessibleActionInterface* undo = Accessible("ToolUndo")->actionInterface();
    ASSERT_NE(undo, nullptr);
    undo->doAction(QAccessibleActionInterface::pressAction());
    harness.Frame();
    EXPECT_EQ(Current().cellValues[cell], 0);
    EXPECT_EQ(Spoken("ToolUndo"), "Undo, not available");
}

// A screen reader's press stops at an open dialog's shade as a tap does: the question over the
// screen answers it, the tools and cells under it do not.
TEST_F(PuzzleAccessTest, PressesStopAtAnOpenDialog) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    const int cell = empty[0];
    ASSERT_TRUE(TapCell(cell));
    PressDigit(Current().solution[cell]);
    const auto press = [this](const QString& name) {
        QAccessibleInterface* target = Accessible(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        ASSERT_NE(target->actionInterface(), nullptr) << name.toStdString();
        target->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        harness.Frame();
    };

    GameOptions::confirmHints = true;
    TapTool(Tool::Assist);
    ASSERT_NE(Message(), nullptr) << "the hint asks first";
    const int selected = screen->Selected();
    press("ToolUndo");
    press(CellName(empty[1]));
    press("Key5");
    EXPECT_EQ(Current().cellValues[cell], Current().solution[cell]) << "Undo under the question";
    EXPECT_EQ(screen->Selected(), selected) << "a cell under the question";
    EXPECT_NE(Message(), nullptr);

    // The question's own button is above the shade: "No" closes it, and the tools answer again.
    press("Button3");
    harness.Settle();
    EXPECT_EQ(Message(), nullptr);
    press("ToolUndo");
    EXPECT_EQ(Current().cellValues[cell], 0);
}

// High contrast and Colour-blind safe frame a clashing cell in the line colour; the twelve first
// styles do not.
TEST_F(PuzzleAccessTest, TheNewStylesFrameAClashTheOldOnesDoNot) {
    struct Case {
        int style;
        bool framed;
    };
    for (const Case c : {Case{CellController::HIGH_CONTRAST, true}, Case{CellController::COLOUR_BLIND_SAFE, true},
                         Case{1, false}, Case{11, false}}) {
        SCOPED_TRACE(c.style);
        GameOptions::cellsNum = c.style;
        ASSERT_NE(Resume(KnownPuzzle()), nullptr);
        const auto [cell, digit] = ClashingEntry();
        ASSERT_GE(cell, 0);
        ASSERT_TRUE(TapCell(cell));
        PressDigit(digit);
        ASSERT_TRUE(Current().cellClashes[cell]);
        QQuickItem* frame = harness.Find(CellName(cell) + "ClashFrame");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->isVisible(), c.framed);
        if (!c.framed) continue;
        // Drawn: half-way down, the ring in the line colour lies inside the cell, apart from the
        // board's line by the clash colour.
        QQuickItem* view = screen->CellView(cell);
        const QPointF ring = frame->mapToScene(QPointF(1.5, frame->height() / 2));
        const QPointF gap = view->mapToScene(QPointF(1.5, view->height() / 2));
        const QImage shot = harness.Grab();
        const double ratio = shot.devicePixelRatio();
        const auto seen = [&](QPointF p) {
            return shot.pixelColor(static_cast<int>(p.x() * ratio), static_cast<int>(p.y() * ratio));
        };
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 30;
        };
        const QColor line = CellController::ToQColor(CellController::LINE_COLORS[c.style - 1]);
        const QColor clash = CellController::ToQColor(CellController::CELL_COLORS[c.style - 1][4]);
        EXPECT_GE(frame->x(), 3.0);
        EXPECT_TRUE(near(seen(ring), line)) << seen(ring).name().toStdString();
        EXPECT_TRUE(near(seen(gap), clash)) << seen(gap).name().toStdString();
        // The board between the cells shows the style's line colour too.
        EXPECT_EQ(harness.Color("BoardFrame"), line);
        // Erased, the frame goes.
        ASSERT_TRUE(TapCell(cell));
        PressDigit(0);
        EXPECT_FALSE(frame->isVisible());
    }
}

// ---- Large notes and the new styles in each window shape --------------------------------------

// The note digits a cell shows: their font size and place in the window.
struct ShownNote {
    int digit;
    double pixelSize;
    QRectF place;
};

void Descendants(QQuickItem* item, std::vector<QQuickItem*>& into) {
    for (QQuickItem* child : item->childItems()) {
        into.push_back(child);
        Descendants(child, into);
    }
}

std::vector<ShownNote> ShownNotes(QQuickItem* cell) {
    std::vector<ShownNote> notes;
    std::vector<QQuickItem*> items;
    Descendants(cell, items);
    for (QQuickItem* item : items) {
        if (!item->inherits("QQuickText") || !item->isVisible() || item->parentItem() == cell) continue;
        const int digit = item->property("text").toInt();
        if (digit < 1) continue;
        const double size = item->property("font").value<QFont>().pixelSize();
        // The digit's box: a digit is about 0.6 of the font size wide and 0.75 of it tall,
        // centred in the text's area.
        const QPointF mid = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        notes.push_back({digit, size, QRectF(mid.x() - size * 0.3, mid.y() - size * 0.375, size * 0.6, size * 0.75)});
    }
    return notes;
}

class PuzzleAccessLooks : public PuzzleScreenTest, public ::testing::WithParamInterface<QSize> {
public:
    PuzzleAccessLooks() : PuzzleScreenTest(GetParam()) {}

    // Notes `digits` in `cell`, keyed in as the player does.
    void Note(int cell, std::initializer_list<int> digits) {
        ASSERT_TRUE(TapCell(cell));
        ToggleNoteMode();
        for (int d : digits) PressDigit(d);
        ToggleNoteMode();
    }

    // The player switches large notes on in Settings, from the puzzle screen's tool.
    void SwitchOnLargeNotes() {
        TapTool(Tool::Settings);
        auto* panel = harness.FindAs<SettingsController>("SettingsPanel");
        ASSERT_NE(panel, nullptr);
        // Scrolled down to the toggle, as the player would.
        QQuickItem* toggle = harness.Find("OptLargeNotes");
        ASSERT_NE(toggle, nullptr);
        QQuickItem* scroll = harness.Find("SettingsScroll");
        scroll->setProperty("contentY", toggle->y() - 40);
        harness.Settle();
        ASSERT_TRUE(harness.Tap("OptLargeNotes"));
        EXPECT_TRUE(GameOptions::largeNotes);
        ASSERT_TRUE(harness.Tap("SettingsClose"));
    }
};

TEST_P(PuzzleAccessLooks, LargeNotesShowUpToFourNotesLargerInsideTheirCell) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    const int one = empty[1], three = empty[4], six = empty[8];
    Note(one, {6});
    Note(three, {2, 5, 9});
    Note(six, {1, 2, 3, 4, 5, 6});
    const double small = ShownNotes(screen->CellView(three)).at(0).pixelSize;

    SwitchOnLargeNotes();
    harness.Frame();
    for (int cell : {one, three}) {
        SCOPED_TRACE(cell);
        QQuickItem* view = screen->CellView(cell);
        const QRectF box = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
        const std::vector<ShownNote> notes = ShownNotes(view);
        ASSERT_EQ(notes.size(), cell == one ? 1u : 3u);
        for (size_t i = 0; i < notes.size(); ++i) {
            EXPECT_GE(notes[i].pixelSize, 1.4 * small) << notes[i].digit;
            EXPECT_GE(notes[i].pixelSize, 14.0) << "legible on a phone";
            EXPECT_TRUE(box.contains(notes[i].place)) << notes[i].digit;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(notes[i].place.intersects(notes[j].place));
        }
    }
    // More than four: the nine small places again, every note shown.
    EXPECT_EQ(ShownNotes(screen->CellView(six)).size(), 6u);
    EXPECT_DOUBLE_EQ(ShownNotes(screen->CellView(six)).at(0).pixelSize, small);
    // A screen reader still hears every note.
    EXPECT_EQ(screen->CellView(three)->NoteDigits(), "2 5 9");
    SaveLooks(harness, "large-notes", GetParam());
}

// The two new styles on a puzzle part-way through (entries, notes, a clash, a hint, the
// selection and its groups), for the screenshots; the clash is framed in every shape.
TEST_P(PuzzleAccessLooks, HighContrastAndColourBlindSafeOnAPuzzleInPlay) {
    for (int style : {CellController::HIGH_CONTRAST, CellController::COLOUR_BLIND_SAFE}) {
        GameOptions::cellsNum = style;
        ASSERT_NE(Resume(KnownPuzzle()), nullptr);
        const std::vector<int> empty = EmptyCells();
        for (size_t k = 0; k < empty.size(); k += 5) {
            ASSERT_TRUE(TapCell(empty[k]));
            PressDigit(Current().solution[empty[k]]);
        }
        Note(empty[1], {3, 7});
        Note(empty[6], {1, 4, 8});
        const auto [cell, digit] = ClashingEntryIn(Current());
        ASSERT_TRUE(TapCell(cell));
        PressDigit(digit);
        Current().hint = empty[3];
        const QString name = style == CellController::HIGH_CONTRAST ? "style-high-contrast" : "style-colour-blind-safe";
        // The selection with its row, column and box; then, with none, the cells of a digit.
        ASSERT_TRUE(TapCell(empty[7]));
        EXPECT_TRUE(harness.Find(QStringLiteral("Cell%1ClashFrame").arg(cell))->isVisible());
        SaveLooks(harness, name + "-selected", GetParam());
        ASSERT_TRUE(TapCell(empty[7]));
        PressDigit(0);
        PressDigit(Current().solution[empty[0]]);
        EXPECT_EQ(screen->CellHighlight(empty[0]), CellController::Highlight::Same);
        SaveLooks(harness, name + "-same-digit", GetParam());
    }
}

// The settings panel with the large-notes option and the fourteen styles: everything fits, at
// both text sizes.
TEST_P(PuzzleAccessLooks, SettingsOfferLargeNotesAndTheNewStyles) {
    GameOptions::cellsNum = CellController::COLOUR_BLIND_SAFE;
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    TapTool(Tool::Settings);
    ASSERT_NE(harness.Find("OptLargeNotes"), nullptr);
    ASSERT_NE(harness.Find("Cells14"), nullptr);
    EXPECT_TRUE(harness.FindAs<SelectableThumb>("Cells14")->IsOn());
    // Every option's label has room in its row, at both text sizes.
    for (const double setting : {1.0, 1.5}) {
        TextScale::SetSystemSetting(setting);
        harness.Settle();
        for (QQuickItem* toggle : harness.FindAs<SettingsController>("SettingsPanel")->optionToggles) {
            auto* label = toggle->property("contentItem").value<QQuickItem*>();
            ASSERT_NE(label, nullptr);
            EXPECT_LE(label->implicitWidth(), label->width() + 0.5) << toggle->objectName().toStdString() << " at " << setting;
        }
        if (setting > 1.0) {
            // The toggles' knobs slide on Qt's own animation clock: let them arrive before a
            // screenshot.
            if (qEnvironmentVariableIsSet("NUMERELLA_SCREENSHOT_DIR")) QTest::qWait(300);
            SaveLooks(harness, "settings-text150", GetParam());
        }
    }
    TextScale::SetSystemSetting(1.0);
    harness.Settle();
    QQuickItem* scroll = harness.Find("SettingsScroll");
    scroll->setProperty("contentY", harness.Find("OptShowTimer")->y());
    harness.Settle();
    SaveLooks(harness, "settings-options", GetParam());
    scroll->setProperty("contentY", harness.Find("SettingsCellsGrid")->y() - 40);
    harness.Settle();
    SaveLooks(harness, "settings-styles", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shapes, PuzzleAccessLooks, ::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width()) + "x" + std::to_string(shape.param.height());
                         });

}  // namespace
