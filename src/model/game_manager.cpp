#include "game_manager.h"

void GameManager::ResetProcessState() {
    mode = GameMode::None;
    yesterday = false;
    sagaTower = 0;
    sagaLevel = 0;
    editMode = false;
    solveOnly = false;
    puzzleSlot = 1;
    puzzleLevel = 0;
    hintPoints = 0;
    solveTickets = 0;
    lastPlayDay = 0;
    showAdvert = false;
    hintAdTime = 0;
    manualPause = false;
}
