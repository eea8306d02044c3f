// The puzzle screen as a screen reader and a player with low vision meet it: what Qt's
// accessibility layer reports of the cells, keys and tools while the player plays, where the
// focus goes, and the clash frame of the styles that mark clashes by more than colour.
#include "puzzle_fixture.h"

#include "engine/sudoku_utils.h"
#include "model/game_options.h"
#include "screen/cell_controller.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

namespace {

using GameMode = GameManager::GameMode;
using Tool = ToolbarController::Tool;

// A Medium puzzle (seed 12347) for tests that need a known grid.
Puzzle KnownPuzzle() { return Puzzle(int32_t{12347}); }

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

    // An empty cell with a clue among its peers, and that clue's digit.
    std::pair<int, int> ClashingEntry() {
        for (int cell : EmptyCells()) {
            for (int peer : SudokuUtils::linkCells[cell]) {
                if (Current().cellStates[peer] == Puzzle::CellState::Clue) return {cell, Current().cellValues[peer]};
            }
        }
        return {-1, 0};
    }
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
        // Drawn: the pixel just inside the cell's left edge, half-way down, is the line colour.
        QQuickItem* view = screen->CellView(cell);
        const QPointF edge = view->mapToScene(QPointF(3, view->height() / 2));
        const QImage shot = harness.Grab();
        const double ratio = shot.devicePixelRatio();
        const QColor seen = shot.pixelColor(static_cast<int>(edge.x() * ratio), static_cast<int>(edge.y() * ratio));
        const QColor line = CellController::ToQColor(CellController::LINE_COLORS[c.style - 1]);
        EXPECT_LE(std::abs(seen.red() - line.red()) + std::abs(seen.green() - line.green()) +
                      std::abs(seen.blue() - line.blue()),
                  30)
            << seen.name().toStdString();
        // The board between the cells shows the style's line colour too.
        EXPECT_EQ(harness.Color("BoardFrame"), line);
        // Erased, the frame goes.
        ASSERT_TRUE(TapCell(cell));
        PressDigit(0);
        EXPECT_FALSE(frame->isVisible());
    }
}

}  // namespace
