#pragma once

#include "harness/app_harness.h"
#include "model/game_manager.h"
#include "model/puzzle.h"
#include "screen/puzzle_controller.h"
#include "screen/toolbar_controller.h"

#include <QSize>
#include <QString>
#include <gtest/gtest.h>

#include <optional>

class MessageBoxController;

// A puzzle-screen test: the game offscreen from its first scene, with the puzzle screen opened
// the way the menus open it, and the player's taps, keys and tools.
class PuzzleScreenTest : public ::testing::Test {
public:
    explicit PuzzleScreenTest(QSize windowSize = QSize(390, 844));
    ~PuzzleScreenTest() override;

    // Opens the puzzle screen in `mode` and `slot` with a new puzzle of `level` (0: resume the
    // stored one). Returns the screen, or nullptr.
    PuzzleController* Start(GameManager::GameMode mode, int level, int slot = 1);
    // Stores `stored` in `slot` of `mode` and resumes it.
    PuzzleController* Resume(Puzzle stored, GameManager::GameMode mode = GameManager::GameMode::Plain, int slot = 1);

    Puzzle& Current() { return *screen->CurrentPuzzle(); }
    // Taps cell `cell` (true when it could be tapped).
    bool TapCell(int cell);
    // A digit key of the keyboard's main row (0 erases).
    void PressDigit(int digit);
    // Taps the middle of a tool's zone on the toolbar.
    void TapTool(ToolbarController::Tool tool);
    // The keypad's note-mode key.
    void ToggleNoteMode();
    // The message box on screen, or nullptr.
    MessageBoxController* Message() const;
    QString MessageText() const;
    // Presses button `num` (1-3) of the message box on screen.
    void Answer(int num);
    // The puzzle stored in the current slot, read back as the game reads it.
    std::optional<Puzzle> Stored() const { return GameManager::LoadPuzzle(); }

    // Empty cells of the current puzzle, in order.
    std::vector<int> EmptyCells();
    // A digit other than the cell's solution, one that no peer holds when there is one.
    int WrongDigit(int cell);

    AppHarness harness;
    PuzzleController* screen = nullptr;
};
