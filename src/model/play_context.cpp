/*
 * Takes a snapshot of the global game state and options; later changes need a fresh call.
 */
#include "play_context.h"

#include "model/game_manager.h"
#include "model/game_options.h"

PlayContext PlayContext::Current() {
    const bool edit = GameManager::editMode;
    return {edit, GameOptions::autoFillNotes && !edit && GameManager::mode == GameManager::GameMode::Plain,
            GameOptions::autoClearNotes && !edit};
}
