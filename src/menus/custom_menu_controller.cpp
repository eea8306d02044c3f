/*
 * Starts puzzles from the Custom menu, either from a saved slot or by reference number. Reference
 * numbers share one slot, so PlayStandard first offers the puzzle stored there, and PlaySeed
 * overwrites it.
 */
#include "custom_menu_controller.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"

CustomMenuController::CustomMenuController(QQuickItem* parent) : SlotsMenuController(parent) {}

void CustomMenuController::PlayCustom(int customNum) { PlaySlot(customNum); }

void CustomMenuController::PlayStandard() {
    // LoadPuzzle takes no slot argument, so the slot has to be chosen first.
    GameManager::puzzleSlot = GameManager::SEED_PUZZLE_SLOT;
    const std::optional<Puzzle> puzzle = GameManager::LoadPuzzle();
    if (!puzzle) {
        AskNumber();
        return;
    }
    MessageBoxController* box =
        GameManagerController::ShowMessage(tr("Continue with current\npuzzle #%1 ?").arg(puzzle->seed));
    if (!box) return;
    box->SetMsgObj(this);
    // The handlers are given by name: renaming PlayCurrent or AskNumber means changing these
    // strings too.
    box->AddButton("Yes", "PlayCurrent", true);
    box->SetClose("No", "AskNumber");
}

void CustomMenuController::PlayCurrent() { GameManagerController::StartPuzzle(0); }

void CustomMenuController::AskNumber() {
    GameManagerController::ShowNumberInput(tr("Enter the unique reference of\nthe puzzle you wish to play."), this,
                                           "PlaySeed");
}

void CustomMenuController::PlaySeed(int seed) {
    // A negative number leaves the slot and its stored puzzle untouched; 0 is accepted.
    if (seed < 0) return;
    GameManager::puzzleSlot = GameManager::SEED_PUZZLE_SLOT;
    Puzzle puzzle(static_cast<int32_t>(seed));
    GameManager::SavePuzzle(puzzle);
    GameManagerController::StartPuzzle(0);
}
