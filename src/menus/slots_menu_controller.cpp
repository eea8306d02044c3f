/*
 * Dims the pictures of the puzzle slots on start and turns the menu's actions into
 * GameManagerController calls that play a slot or edit typed or pasted givens.
 */
#include "slots_menu_controller.h"

#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "dialogs/game_manager_controller.h"

SlotsMenuController::SlotsMenuController(QQuickItem* parent) : MenuController(parent) {}

void SlotsMenuController::Start() {
    MenuController::Start();
    for (int k = 1; k <= customImages.size(); ++k) DimWhenEmpty(customImages[k - 1], k);
}

void SlotsMenuController::PlaySlot(int customNum) {
    // HavePuzzle takes no slot number, so the selection must come first; it stays changed even
    // when no puzzle starts.
    GameManager::puzzleSlot = customNum;
    if (GameManager::HavePuzzle()) GameManagerController::StartPuzzle(0);
}

void SlotsMenuController::EnterPuzzle() { GameManagerController::EditPuzzle(); }

void SlotsMenuController::PastePuzzle() { GameManagerController::ShowPaste(this); }

void SlotsMenuController::PasteGivens(const QString& line) {
    GameManagerController::EditGivens(SudokuUtils::Unpack(line.toStdString()));
}
