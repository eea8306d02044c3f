// The player aids on the puzzle screen, the player's way: the board check through the Hint tool
// and its answer, mistakes in the clash colour, digit first from the keypad and the keyboard,
// the counts on the keys and a tapped given lighting its digit.
#include "puzzle_fixture.h"

#include "engine/sudoku_utils.h"
#include "model/game_options.h"
#include "screen/cell_controller.h"
#include "screen/keypad_controller.h"
#include "dialogs/message_box_controller.h"

#include <QDir>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <tuple>

namespace {

using GameMode = GameManager::GameMode;
using Highlight = CellController::Highlight;
using Tool = ToolbarController::Tool;

Puzzle KnownPuzzle() { return Puzzle(int32_t{12347}); }

// The colour a cell's background is drawn in for `highlight` in the current cells style.
QColor HighlightColor(Highlight highlight) {
    return CellController::ToQColor(
        CellController::CELL_COLORS[CellController::StyleRow()][static_cast<int>(highlight)]);
}

class PlayerAidsScreen : public PuzzleScreenTest {
protected:
    PlayerAidsScreen() {
        GameOptions::confirmHints = false;
        GameManager::hintPoints = 5;
    }

    QQuickItem* Key(int key) { return harness.Find(QStringLiteral("Key%1").arg(key)); }
    QString KeyCount(int key) { return Key(key)->property("count").toString(); }
    bool Ringed(int key) {
        for (QQuickItem* child : Key(key)->childItems()) {
            if (child->objectName() == QLatin1String("KeyChosenRing")) return child->isVisible();
        }
        return false;
    }
    int FirstClue() {
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i)
            if (Current().cellStates[i] == Puzzle::CellState::Clue) return i;
        return -1;
    }
};

// A wrong digit found by the Hint tool: marked in the check colour, told in words, free; "Undo
// to before it" takes back the digit and the entries after it.
TEST_F(PlayerAidsScreen, TheHintToolMarksAWrongDigitAndUndoesToBeforeIt) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    const int wrongCell = empty[0];
    const int wrong = WrongDigit(wrongCell);
    ASSERT_TRUE(TapCell(wrongCell));
    PressDigit(wrong);
    ASSERT_FALSE(Current().cellClashes[wrongCell]) << "a wrong digit that clashes with nothing";
    ASSERT_TRUE(TapCell(empty[1]));
    PressDigit(Current().solution[empty[1]]);

    TapTool(Tool::Assist);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(MessageText(), QStringLiteral("This %1 does not fit the solution.").arg(wrong));
    EXPECT_EQ(Message()->Button1Text(), "Undo to before it");
    EXPECT_EQ(screen->CellHighlight(wrongCell), Highlight::Check);
    EXPECT_EQ(screen->CellView(wrongCell)->BackColor(), HighlightColor(Highlight::Check));
    EXPECT_NE(HighlightColor(Highlight::Check), HighlightColor(Highlight::Clash));
    EXPECT_EQ(GameManager::hintPoints, 5) << "the check is free";
    EXPECT_EQ(screen->HintLevel(), 0);

    Answer(1);
    EXPECT_EQ(Message(), nullptr);
    EXPECT_EQ(Current().cellValues[wrongCell], 0);
    EXPECT_EQ(Current().cellValues[empty[1]], 0);
    EXPECT_EQ(screen->CellView(wrongCell)->Text(), QString());
    EXPECT_NE(screen->CellHighlight(wrongCell), Highlight::Check);
}

// Notes that leave out the cell's digit: "Remove it" empties them. With the check off the same
// board gets the hint ladder and a point is spent.
TEST_F(PlayerAidsScreen, WrongNotesAreRemovedAndWithTheCheckOffTheLadderComes) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int cell = EmptyCells()[2];
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(cell));
    PressDigit(WrongDigit(cell));
    ToggleNoteMode();

    TapTool(Tool::Assist);
    EXPECT_EQ(MessageText(), "The notes in this cell leave out\nthe digit that belongs here.");
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->Button1Text(), "Remove it");
    EXPECT_EQ(screen->CellHighlight(cell), Highlight::Check);
    Answer(1);
    EXPECT_EQ(Current().noteMasks[cell], 0);
    EXPECT_EQ(screen->CellView(cell)->NoteMask(), 0);

    ToggleNoteMode();
    ASSERT_TRUE(TapCell(cell));
    PressDigit(WrongDigit(cell));
    ToggleNoteMode();
    GameOptions::boardCheck = false;
    TapTool(Tool::Assist);
    EXPECT_EQ(Message(), nullptr) << "no question with hints unconfirmed";
    EXPECT_EQ(screen->HintLevel(), 1);
    EXPECT_EQ(GameManager::hintPoints, 4);
}

TEST_F(PlayerAidsScreen, MistakesShowInTheClashColourAtOnceAndNotesAreNotJudged) {
    GameOptions::showMistakes = true;
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    ASSERT_TRUE(TapCell(empty[0]));
    PressDigit(WrongDigit(empty[0]));
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(empty[1]));
    PressDigit(WrongDigit(empty[1]));
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(empty[2]));
    PressDigit(Current().solution[empty[2]]);
    ASSERT_TRUE(TapCell(empty[3]));  // away from the others

    EXPECT_EQ(screen->CellHighlight(empty[0]), Highlight::Clash);
    EXPECT_EQ(screen->CellView(empty[0])->BackColor(), HighlightColor(Highlight::Clash));
    EXPECT_NE(screen->CellHighlight(empty[1]), Highlight::Clash);
    EXPECT_NE(screen->CellHighlight(empty[2]), Highlight::Clash);
}

// Digit first: the tapped key stays chosen and ringed, its cells light up; taps on cells place
// and remove it; the key again, or Escape, ends it. The keyboard chooses a digit too.
// The Hint tool's first step while a digit is chosen: the hinted cell is drawn lit at once, and
// the digit stays chosen.
TEST_F(PlayerAidsScreen, AHintWhileADigitIsChosenLightsItsCellAtOnce) {
    GameOptions::digitFirst = true;
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    ASSERT_TRUE(harness.Tap(QStringLiteral("Key%1").arg(5)));
    ASSERT_EQ(screen->Keypad()->ChosenKey(), 5);
    TapTool(Tool::Assist);
    ASSERT_EQ(screen->HintLevel(), 1);
    const int hinted = Current().hint;
    ASSERT_GE(hinted, 0);
    EXPECT_EQ(screen->CellView(hinted)->BackColor(), HighlightColor(Highlight::Hint));
    EXPECT_TRUE(screen->CellView(hinted)->Hinted());
    EXPECT_EQ(screen->Keypad()->ChosenKey(), 5);
    EXPECT_TRUE(Ringed(5));
}

TEST_F(PlayerAidsScreen, DigitFirstFromTheKeypadAndTheKeyboard) {
    GameOptions::digitFirst = true;
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const std::vector<int> empty = EmptyCells();
    const int digit = Current().solution[empty[0]];

    ASSERT_TRUE(harness.Tap(QStringLiteral("Key%1").arg(digit)));
    EXPECT_EQ(screen->Keypad()->ChosenKey(), digit);
    EXPECT_TRUE(Ringed(digit));
    EXPECT_FALSE(Ringed(digit % 9 + 1));
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (Current().cellValues[i] == digit) {
            EXPECT_EQ(screen->CellHighlight(i), Highlight::Same) << i;
        }
    }

    ASSERT_TRUE(TapCell(empty[0]));
    EXPECT_EQ(screen->CellView(empty[0])->Text(), QString::number(digit));
    EXPECT_EQ(screen->Selected(), -1);
    EXPECT_EQ(screen->CellHighlight(empty[0]), Highlight::Same) << "the new digit lights up with the others";
    EXPECT_TRUE(screen->NeedSave());
    ASSERT_TRUE(TapCell(empty[0]));
    EXPECT_EQ(screen->CellView(empty[0])->Text(), QString());
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(empty[1]));
    EXPECT_EQ(screen->CellView(empty[1])->NoteMask(), 1 << (digit - 1));
    ToggleNoteMode();
    TapTool(Tool::Undo);
    EXPECT_EQ(screen->CellView(empty[1])->NoteMask(), 0);
    EXPECT_EQ(screen->Keypad()->ChosenKey(), digit);

    ASSERT_TRUE(harness.Tap(QStringLiteral("Key%1").arg(digit)));
    EXPECT_EQ(screen->Keypad()->ChosenKey(), -1);
    EXPECT_FALSE(Ringed(digit));

    PressDigit(3);
    EXPECT_EQ(screen->Keypad()->ChosenKey(), 3);
    EXPECT_TRUE(Ringed(3));
    harness.PressKey(Qt::Key_Escape);
    EXPECT_EQ(screen->Keypad()->ChosenKey(), -1);
    EXPECT_FALSE(Ringed(3));
    EXPECT_NE(screen->CellHighlight(FirstClue()), Highlight::Same);

    // Switched off in the settings, or a new puzzle: cells come first again.
    PressDigit(4);
    GameOptions::digitFirst = false;
    screen->SettingsChanged();
    EXPECT_EQ(screen->Keypad()->ChosenKey(), -1);
    GameOptions::digitFirst = true;
    PressDigit(4);
    screen->NewGame();
    EXPECT_EQ(screen->Keypad()->ChosenKey(), -1);
    ASSERT_TRUE(TapCell(EmptyCells()[0]));
    EXPECT_EQ(screen->Selected(), EmptyCells()[0]);
}

// Each key shows how many of its digit are left, through entries, undo and clear, in note mode
// too; nothing at 0, where "Hide finished digits" hides the key.
TEST_F(PlayerAidsScreen, TheKeysCountTheDigitsLeft) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    std::array<int, 10> placed{};
    for (const int value : Current().cellValues) ++placed[value];
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(KeyCount(d), QString::number(9 - placed[d])) << d;

    const std::vector<int> empty = EmptyCells();
    const int digit = Current().solution[empty[0]];
    ASSERT_TRUE(TapCell(empty[0]));
    PressDigit(digit);
    EXPECT_EQ(KeyCount(digit), QString::number(8 - placed[digit]));
    ToggleNoteMode();
    EXPECT_EQ(KeyCount(digit), QString::number(8 - placed[digit])) << "the counts stay in note mode";
    ToggleNoteMode();
    TapTool(Tool::Undo);
    EXPECT_EQ(KeyCount(digit), QString::number(9 - placed[digit]));

    // Every cell of the digit filled: no count, and the key hides with finished digits hidden.
    for (const int cell : empty) {
        if (Current().solution[cell] != digit) continue;
        ASSERT_TRUE(TapCell(cell));
        PressDigit(digit);
    }
    EXPECT_EQ(KeyCount(digit), QString());
    EXPECT_TRUE(Key(digit)->isVisible());
    GameOptions::hideDoneDigits = true;
    screen->UpdateDisplay(false);
    harness.Frame();
    EXPECT_FALSE(Key(digit)->isVisible());

    screen->ClearPuzzle();
    harness.Frame();
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(KeyCount(d), QString::number(9 - placed[d])) << d;
    GameOptions::digitsLeft = false;
    screen->UpdateDisplay(false);
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(KeyCount(d), QString()) << d;
}

TEST_F(PlayerAidsScreen, ATappedGivenLightsItsDigitAcrossTheGrid) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    const int clue = FirstClue();
    const int digit = Current().cellValues[clue];
    const int cell = EmptyCells()[0];
    ASSERT_TRUE(TapCell(cell));
    ASSERT_TRUE(TapCell(clue));
    EXPECT_EQ(screen->Selected(), cell) << "the given is not selected for entry";
    for (int i = 0; i < Puzzle::NUM_CELLS; ++i) {
        if (Current().cellValues[i] == digit) {
            EXPECT_EQ(screen->CellHighlight(i), Highlight::Same) << i;
            EXPECT_EQ(screen->CellView(i)->BackColor(), HighlightColor(Highlight::Same)) << i;
        }
    }
}

// The check's box sits at the other end of the screen from the cell it marks, which stays in
// sight; in a phone turned on its side it sits beside the grid, all of which stays in sight.
struct BoxShape {
    QSize size;
    bool besideGrid;
};

class CheckBoxPlace : public PuzzleScreenTest, public ::testing::WithParamInterface<BoxShape> {
protected:
    CheckBoxPlace() : PuzzleScreenTest(GetParam().size) { GameOptions::confirmHints = false; }
    static QRectF SceneRect(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
};

TEST_P(CheckBoxPlace, TheMarkedCellStaysInSight) {
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    for (const int row : {0, 2, 3, 4, 5, 6, 8}) {
        SCOPED_TRACE(row);
        int cell = -1;
        for (const int c : EmptyCells()) {
            if (c / 9 == row) cell = c;
        }
        ASSERT_GE(cell, 0);
        ASSERT_TRUE(TapCell(cell));
        PressDigit(WrongDigit(cell));
        TapTool(Tool::Assist);
        ASSERT_NE(Message(), nullptr);
        harness.Settle();
        const QQuickItem* box = harness.Find("MsgBox");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(screen->CellHighlight(cell), Highlight::Check);
        EXPECT_FALSE(SceneRect(box).intersects(SceneRect(screen->CellView(cell))));
        if (GetParam().besideGrid) {
            EXPECT_FALSE(SceneRect(box).intersects(SceneRect(harness.Find("CellParent"))));
        }
        EXPECT_TRUE(QRectF(QPointF(0, 0), GetParam().size).contains(SceneRect(box)));
        // Every answer's label is whole.
        for (const char* name : {"Button1", "Button3"}) {
            const QQuickItem* button = harness.Find(name);
            ASSERT_NE(button, nullptr) << name;
            const QQuickItem* label = button->property("contentItem").value<QQuickItem*>()->childItems().value(0);
            ASSERT_NE(label, nullptr) << name;
            EXPECT_FALSE(label->property("truncated").toBool()) << name << " " << label->property("text").toString().toStdString();
        }
        Answer(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CheckBoxPlace,
                         ::testing::Values(BoxShape{{390, 844}, false}, BoxShape{{844, 390}, true},
                                           BoxShape{{1280, 800}, false}),
                         [](const auto& param) {
                             return std::to_string(param.param.size.width()) + "x"
                                    + std::to_string(param.param.size.height());
                         });

// The aids as the player sees them, in three window shapes and three looks (a cells style on a
// plain table, or a textured table), saved as PNG files with NUMERELLA_SCREENSHOT_DIR=folder:
// the check marking a wrong digit and wrong notes, mistakes shown, digit first with its chosen
// key, the counts on the keys, and the Settings group.
struct Look {
    const char* name;
    int cells;
    int table;
};

class PlayerAidsLooks : public PuzzleScreenTest, public ::testing::WithParamInterface<std::tuple<QSize, Look>> {
protected:
    PlayerAidsLooks() : PuzzleScreenTest(std::get<0>(GetParam())) {}
    bool Save(const QString& dir, const char* what) {
        const auto& [size, look] = GetParam();
        harness.Settle();
        harness.Frame();
        return harness.SaveScreenshot(
            dir + QStringLiteral("/aids-%1-%2-%3x%4.png").arg(what, look.name).arg(size.width()).arg(size.height()));
    }
};

TEST_P(PlayerAidsLooks, Screenshots) {
    const QString dir = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (dir.isEmpty()) GTEST_SKIP() << "set NUMERELLA_SCREENSHOT_DIR to save the screenshots";
    QDir().mkpath(dir);
    const Look look = std::get<1>(GetParam());
    GameOptions::cellsNum = look.cells;
    GameOptions::tableNum = look.table;
    GameOptions::confirmHints = false;
    ASSERT_NE(Resume(KnownPuzzle()), nullptr);
    screen->SettingsChanged();
    const std::vector<int> empty = EmptyCells();
    for (int k = 0; k < 12; k += 2) {
        ASSERT_TRUE(TapCell(empty[k]));
        PressDigit(Current().solution[empty[k]]);
    }

    // The check on a wrong digit.
    const int wrongCell = empty[13];
    ASSERT_TRUE(TapCell(wrongCell));
    PressDigit(WrongDigit(wrongCell));
    TapTool(Tool::Assist);
    ASSERT_NE(Message(), nullptr);
    EXPECT_TRUE(Save(dir, "check-digit"));
    Answer(1);

    // The check on wrong notes.
    ToggleNoteMode();
    ASSERT_TRUE(TapCell(empty[15]));
    for (int d = 1, notes = 0; d <= 9 && notes < 3; ++d) {
        if (d == Current().solution[empty[15]]) continue;
        PressDigit(d);
        ++notes;
    }
    ToggleNoteMode();
    TapTool(Tool::Assist);
    ASSERT_NE(Message(), nullptr);
    EXPECT_TRUE(Save(dir, "check-notes"));
    Answer(3);

    // Mistakes shown, with the counts on the keys.
    GameOptions::showMistakes = true;
    ASSERT_TRUE(TapCell(wrongCell));
    PressDigit(WrongDigit(wrongCell));
    ASSERT_TRUE(TapCell(empty[20]));
    PressDigit(WrongDigit(empty[20]));
    EXPECT_TRUE(Save(dir, "mistakes"));

    // Digit first with a chosen key.
    GameOptions::digitFirst = true;
    ASSERT_TRUE(harness.Tap(QStringLiteral("Key%1").arg(Current().solution[empty[1]])));
    ASSERT_TRUE(TapCell(empty[1]));
    EXPECT_TRUE(Save(dir, "digit-first"));
    harness.PressKey(Qt::Key_Escape);

    // The Settings group, scrolled into view.
    TapTool(Tool::Settings);
    harness.Frame();
    QQuickItem* header = harness.Find("SettingsAidsHeader");
    ASSERT_NE(header, nullptr);
    auto* panel = harness.FindAs<View>("SettingsPanel");
    ASSERT_NE(panel, nullptr);
    QQuickItem* scroller = harness.Find("SettingsScroll");
    if (scroller) {
        const QPointF top = scroller->mapFromItem(header, QPointF(0, 0));
        scroller->setProperty("contentY", scroller->property("contentY").toDouble() + top.y() - 20);
    }
    QTest::qWait(300);  // the switches slide to their places
    EXPECT_TRUE(Save(dir, "settings"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayerAidsLooks,
                         ::testing::Combine(::testing::Values(QSize(390, 844), QSize(844, 390), QSize(1280, 800)),
                                            ::testing::Values(Look{"Classic", 1, 2}, Look{"Night", 11, 5},
                                                              Look{"Oak", 1, 10})),
                         [](const auto& param) {
                             const QSize size = std::get<0>(param.param);
                             return std::string(std::get<1>(param.param).name) + "_" + std::to_string(size.width()) +
                                    "x" + std::to_string(size.height());
                         });

}  // namespace
