/*
 * Starts, resumes and prints puzzles for one menu, and opens its statistics window. Starting over
 * an unfinished puzzle takes two steps: StartPuzzle stores the level and asks, then the message
 * box calls ForceStartPuzzle by name.
 */
#include "plain_menu_controller.h"

#include "model/game_manager.h"
#include "model/puzzle.h"
#include "dialogs/game_manager_controller.h"
#include "dialogs/message_box_controller.h"
#include "dialogs/sheet_printer.h"
#include "dialogs/ui_utils.h"

PlainMenuController::PlainMenuController(QQuickItem* parent) : MenuController(parent) {}

void PlainMenuController::Start() {
    MenuController::Start();
    DimWhenEmpty(resumeImage);
}

void PlainMenuController::StartPuzzle(int level) {
    if (level <= 0) {
        if (GameManager::HavePuzzle()) GameManagerController::StartPuzzle(0);
        return;
    }
    if (GameManager::HavePuzzle()) {
        const std::optional<Puzzle> puzzle = GameManager::LoadPuzzle();
        // A stored puzzle that is solved, or that does not load, is replaced without asking.
        if (puzzle && !puzzle->solved) {
            // Kept in a member because this call returns before the player answers, and
            // ForceStartPuzzle receives no argument.
            forceStartLevel = level;
            MessageBoxController* box = GameManagerController::ShowMessage(
                tr("End current puzzle #%1\nand start a new puzzle?").arg(puzzle->seed));
            if (box) {
                box->SetMsgObj(this);
                box->AddButton("Yes", "ForceStartPuzzle", true);
                box->SetClose("No", "");
            }
            return;
        }
    }
    GameManagerController::StartPuzzle(level);
}

void PlainMenuController::ForceStartPuzzle() { GameManagerController::StartPuzzle(forceStartLevel); }

void PlainMenuController::ShowStatistics() {
    // The menu is hidden first; the window is parented to the canvas, not to this menu, so it
    // stays visible.
    SendUp("HideMenu");
    QQuickItem* window = View::Instantiate(statsTemplate, UIUtils::FindCanvas());
    if (auto* view = qobject_cast<View*>(window)) view->SetLocalScale(1.0);
}

void PlainMenuController::PrintSheet() { SheetPrinter::PrintLevels(); }
