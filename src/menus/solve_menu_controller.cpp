#include "solve_menu_controller.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "menus/custom_menu_controller.h"
#include "dialogs/game_manager_controller.h"

SolveMenuController::SolveMenuController(QQuickItem* parent) : MenuController(parent) {}

void SolveMenuController::Start() {
    MenuController::Start();
    CustomMenuController::DimEmptySlots(customImages);
}

void SolveMenuController::EnterPuzzle() { GameManagerController::EditPuzzle(); }

void SolveMenuController::SolveCustom(int customNum) { CustomMenuController::PlaySlot(customNum); }

void SolveMenuController::SolveStandard() {
    GameManagerController::ShowNumberInput(tr("Enter the unique reference of\nthe puzzle you wish to solve."), this,
                                           "SolveSeed");
}

void SolveMenuController::SolveSeed(int seed) {
    if (seed < 0) return;
    GameManager::puzzleSlot = GameManager::SEED_PUZZLE_SLOT;
    const std::optional<Puzzle> stored = GameManager::LoadPuzzle();
    if (!stored || stored->seed != seed) {
        Puzzle puzzle(static_cast<int32_t>(seed));
        GameManager::SavePuzzle(puzzle);
    }
    GameManagerController::StartPuzzle(0);
}

void SolveMenuController::PastePuzzle() { GameManagerController::ShowPaste(this); }

void SolveMenuController::PasteGivens(const QString& line) {
    GameManagerController::EditGivens(SudokuUtils::Unpack(line.toStdString()));
}
