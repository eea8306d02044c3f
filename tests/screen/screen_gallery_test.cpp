// The puzzle screen's views together as the screen lays them out: the grid of 81 cells in the
// puzzle area, the keypad and the toolbar of each layout, on several tables. Checks that every
// layout fits its window with touch-sized controls; with NUMERELLA_SCREENSHOT_DIR=folder it
// also saves the gallery as PNG files for looking at.
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/puzzle.h"
#include "screen/cell_controller.h"
#include "screen/keypad_controller.h"
#include "screen/toolbar_controller.h"
#include "screen_stage.h"

#include <QDir>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <array>

namespace {

using Highlight = CellController::Highlight;
using CellState = Puzzle::CellState;

enum class Layout { RightLand = 1, LeftLand = 2, RightPort = 3, LeftPort = 4 };

const char* LayoutName(Layout layout) {
    switch (layout) {
        case Layout::RightLand: return "RightLand";
        case Layout::LeftLand: return "LeftLand";
        case Layout::RightPort: return "RightPort";
        case Layout::LeftPort: return "LeftPort";
    }
    return "";
}

// A puzzle part-way through: clues, the player's digits, a revealed cell, a clash, notes, a
// selected cell with its row, column and box, and a hint.
struct Sample {
    Puzzle puzzle{int32_t{123456782}};
    int selected = -1;
    int hint = -1;
    std::array<Highlight, 81> highlights{};

    Sample() {
        std::array<int, 81> empties{};
        int count = 0;
        for (int i = 0; i < 81; ++i) {
            if (puzzle.cellStates[i] != CellState::Clue) empties[count++] = i;
        }
        // Every third empty cell gets the player's right digit, one cell is revealed.
        for (int k = 0; k < count; k += 3) puzzle.cellValues[empties[k]] = puzzle.solution[empties[k]];
        puzzle.cellValues[empties[4]] = puzzle.solution[empties[4]];
        puzzle.cellStates[empties[4]] = CellState::Reveal;
        // A wrong digit that clashes with a clue in its row.
        const int wrong = empties[7];
        for (int c = 0; c < 9; ++c) {
            const int peer = wrong / 9 * 9 + c;
            if (puzzle.cellStates[peer] == CellState::Clue) {
                puzzle.cellValues[wrong] = puzzle.cellValues[peer];
                highlights[wrong] = highlights[peer] = Highlight::Clash;
                break;
            }
        }
        // Notes in the remaining empty cells: the candidates left by their peers, or all nine.
        for (int k = 1; k < count; k += 3) {
            const int cell = empties[k];
            if (puzzle.cellValues[cell] != 0) continue;
            int mask = 0;
            for (int d = 1; d <= 9; ++d) {
                if (d == puzzle.solution[cell] || (cell + d) % 3 == 0) mask |= 1 << (d - 1);
            }
            puzzle.noteMasks[cell] = k == 1 ? 511 : mask;
        }
        selected = empties[10];
        hint = empties[count - 2];
        for (int i = 0; i < 81; ++i) {
            const bool peer = i / 9 == selected / 9 || i % 9 == selected % 9 ||
                              (i / 27 == selected / 27 && i % 9 / 3 == selected % 9 / 3);
            if (peer && highlights[i] == Highlight::Normal) highlights[i] = Highlight::Group;
        }
        highlights[hint] = Highlight::Hint;
        highlights[selected] = Highlight::Selected;
    }
};

// The screen's views made as the puzzle screen makes them, for one layout.
class MockScreen {
public:
    MockScreen(ScreenStage& screenStage, Layout layout) : stage(screenStage) {
        View* gameArea = stage.recorder;
        puzzleArea = new View(gameArea);
        puzzleArea->setParent(gameArea);
        switch (layout) {
            case Layout::RightLand: puzzleArea->SetAnchors({0.12, 0}, {0.73, 1}); break;
            case Layout::LeftLand: puzzleArea->SetAnchors({0.27, 0}, {0.88, 1}); break;
            default: puzzleArea->SetAnchors({0, 0.27}, {1, 0.85}); break;
        }
        cellParent = new View(puzzleArea);
        cellParent->setParent(puzzleArea);
        cellParent->setObjectName("CellParent");
        cellParent->SetAnchors({0.5, 0.5}, {0.5, 0.5});
        FitGrid();
        for (int i = 0; i < 81; ++i) {
            const int c = i % 9, r = i / 9, bc = c / 3, br = r / 3;
            auto* cell = stage.MakeAs<CellController>("Cell", cellParent);
            const double x = 0.5 + (c - 4) * 0.105 + (bc - 1) * 0.015;
            const double y = 0.5 - (r - 4) * 0.105 - (br - 1) * 0.015;
            cell->SetAnchors({x - 0.05, y - 0.05}, {x + 0.05, y + 0.05});
            cell->id = i;
            cell->evenBack = (br + bc) % 2 == 1;
            cell->setObjectName("Cell" + QString::number(i));
            cells[i] = cell;
        }
        const QString name = LayoutName(layout);
        toolbar = stage.MakeAs<ToolbarController>("Toolbar" + name, gameArea);
        keypad = stage.MakeAs<KeypadController>("Keypad" + name, gameArea);
    }

    void FitGrid() {
        stage.harness.Settle();
        const double side = std::min(puzzleArea->width(), puzzleArea->height());
        cellParent->SetSizeDelta({side, side});
    }

    // Pushes the sample into the views as a refresh with digits does.
    void Show(const Sample& sample) {
        const Puzzle& p = sample.puzzle;
        for (int i = 0; i < 81; ++i) {
            cells[i]->SetState(p.cellStates[i], true);
            cells[i]->SetDigit(p.cellValues[i], p.noteMasks[i]);
            cells[i]->SetHighlight(sample.highlights[i], true);
        }
        GameManager::mode = GameManager::GameMode::Plain;
        GameManager::hintPoints = 12;
        keypad->ShowKeys(KeypadController::VisibleKeys::All);
        keypad->UpdateKeys(&p, sample.selected);
        keypad->ShowStatus(&p);
        keypad->ShowPuzzleId(&p);
        toolbar->UpdateButtons(true, false);
        toolbar->ShowHintPoints();
        stage.harness.Settle();
    }

    ScreenStage& stage;
    View* puzzleArea = nullptr;
    View* cellParent = nullptr;
    std::array<CellController*, 81> cells{};
    KeypadController* keypad = nullptr;
    ToolbarController* toolbar = nullptr;
};

struct Shot {
    Layout layout;
    QSize window;
};

const Shot SHOTS[] = {
    {Layout::RightPort, QSize(390, 844)},  {Layout::LeftPort, QSize(390, 844)},
    {Layout::RightLand, QSize(844, 390)},  {Layout::LeftLand, QSize(844, 390)},
    {Layout::RightLand, QSize(1280, 800)}, {Layout::RightPort, QSize(800, 1280)},
};

// Everything the player taps is at least 48 pixels both ways, inside the window and clear of
// the grid; the texts fit their boxes; nothing is logged.
TEST(ScreenLayoutTest, EveryLayoutFitsItsWindowWithTouchSizedControls) {
    for (const Shot& shot : SHOTS) {
        SCOPED_TRACE(testing::Message() << LayoutName(shot.layout) << " " << shot.window.width() << "x"
                                        << shot.window.height());
        ScreenStage stage(shot.window);
        GameOptions::hideDoneDigits = false;
        MockScreen screen(stage, shot.layout);
        Sample sample;
        screen.Show(sample);
        GameManager::mode = GameManager::GameMode::Sagas;
        GameManager::sagaTower = 3;
        GameManager::sagaLevel = 5;
        GameManager::puzzleSlot = 30512;
        screen.keypad->ShowPuzzleId(&sample.puzzle);
        sample.puzzle.clueInfo.level = SudokuInfo::Level::Master;
        sample.puzzle.secs = 36000 - 1;
        screen.keypad->ShowStatus(&sample.puzzle);
        stage.harness.Settle();

        const QRectF window(QPointF(0, 0), QSizeF(shot.window));
        const QRectF grid = ScreenStage::WindowRect(screen.cellParent).adjusted(1, 1, -1, -1);
        EXPECT_TRUE(window.contains(grid));
        QStringList controls{"PauseButton"};
        for (int key = 0; key <= 10; ++key) controls << "Key" + QString::number(key);
        for (const char* tool : {"ToolUndo", "ToolClear", "ToolAssist", "ToolSettings", "ToolExit"}) controls << tool;
        for (const QString& name : controls) {
            SCOPED_TRACE(name.toStdString());
            QQuickItem* item = stage.harness.Find(name);
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isVisible());
            const QRectF r = ScreenStage::WindowRect(item);
            EXPECT_GE(r.width(), 48.0);
            EXPECT_GE(r.height(), 48.0);
            EXPECT_TRUE(window.contains(r));
            EXPECT_FALSE(r.intersects(grid));
        }
        for (const char* text : {"Status", "PuzzleId", "UndoText", "SettingsText", "AssistText"}) {
            SCOPED_TRACE(text);
            QQuickItem* item = stage.harness.Find(text);
            ASSERT_NE(item, nullptr);
            EXPECT_LE(item->property("contentWidth").toDouble(), item->width() + 0.5);
            EXPECT_LE(item->property("contentHeight").toDouble(), item->height() + 0.5);
            EXPECT_FALSE(ScreenStage::WindowRect(item).intersects(grid));
        }
        EXPECT_TRUE(stage.harness.Warnings().empty());
    }
}

QString ScreenshotDir() {
    const QString dir = qEnvironmentVariable("NUMERELLA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) QDir().mkpath(dir);
    return dir;
}

// The cells in every state for three styles, and every layout on three tables.
TEST(ScreenGalleryTest, SavesTheGallery) {
    const QString dir = ScreenshotDir();
    if (dir.isEmpty()) GTEST_SKIP() << "set NUMERELLA_SCREENSHOT_DIR to save the gallery";

    const std::pair<int, const char*> styles[] = {{1, "Classic"}, {2, "Pastel"}, {11, "Night"}};
    for (const auto& [style, name] : styles) {
        ScreenStage stage(QSize(390, 844));
        GameOptions::cellsNum = style;
        stage.SetTable(2);
        MockScreen screen(stage, Layout::RightPort);
        screen.Show(Sample());
        EXPECT_TRUE(stage.harness.SaveScreenshot(dir + QStringLiteral("/cells-%1.png").arg(name)));
    }

    const std::pair<int, const char*> tables[] = {{2, "Green"}, {10, "Oak"}, {13, "Nebula"}};
    for (const Shot& shot : SHOTS) {
        for (const auto& [table, name] : tables) {
            ScreenStage stage(shot.window);
            stage.SetTable(table);
            MockScreen screen(stage, shot.layout);
            Sample sample;
            screen.Show(sample);
            if (table == 13) {
                // Note mode on, and the puzzle paused on the wood table, so both looks are seen.
                screen.keypad->KeySelected(KeypadController::NOTE_KEY);
                screen.keypad->UpdateKeys(&sample.puzzle, sample.selected);
            }
            if (table == 10) screen.keypad->PausePressed();
            stage.harness.Settle();
            EXPECT_TRUE(stage.harness.SaveScreenshot(dir + QStringLiteral("/layout-%1-%2x%3-%4.png")
                                                               .arg(LayoutName(shot.layout))
                                                               .arg(shot.window.width())
                                                               .arg(shot.window.height())
                                                               .arg(name)));
        }
    }

    // Every other background once: the textured tables, and the effects over a plain blue table.
    for (int background = 9; background <= 27; ++background) {
        ScreenStage stage(QSize(390, 844));
        stage.SetTable(background <= 20 ? background : 3);
        if (background > 20) stage.SetEffect(background - 19);
        MockScreen screen(stage, Layout::RightPort);
        screen.Show(Sample());
        EXPECT_TRUE(stage.harness.SaveScreenshot(
            dir + (background <= 20 ? QStringLiteral("/table-%1.png").arg(background)
                                    : QStringLiteral("/effect-%1.png").arg(background - 19))));
    }
}

}  // namespace
