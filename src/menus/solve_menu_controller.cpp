/*
 * Starts puzzles to be solved from a saved slot or from a reference number, with typed and pasted
 * numbers both ending in SolveSeed.
 */
#include "solve_menu_controller.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "dialogs/game_manager_controller.h"

SolveMenuController::SolveMenuController(QQuickItem* parent) : SlotsMenuController(parent) {}

void SolveMenuController::SolveCustom(int customNum) { PlaySlot(customNum); }

void SolveMenuController::SolveStandard() {
    GameManagerController::ShowNumberInput(tr("Enter the unique reference of\nthe puzzle you wish to solve."), this,
                                           "SolveSeed");
}

void SolveMenuController::SolveSeed(int seed) {
    if (seed < 0) return;
    GameManager::puzzleSlot = GameManager::SEED_PUZZLE_SLOT;
    const std::optional<Puzzle> stored = GameManager::LoadPuzzle();
    // Only an empty slot or a different seed leads to a new puzzle being saved; asking for the
    // stored number again keeps the saved one.
    if (!stored || stored->seed != seed) {
        Puzzle puzzle(static_cast<int32_t>(seed));
        GameManager::SavePuzzle(puzzle);
    }
    GameManagerController::StartPuzzle(0);
}
