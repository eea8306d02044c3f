#include "model/game_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(GameManagerFields, ResetRestoresTheStartValues) {
    GameManager::mode = GameManager::GameMode::Daily;
    GameManager::puzzleSlot = 7;
    GameManager::editMode = true;
    GameManager::hintAdTime = 99;
    GameManager::ResetProcessState();
    EXPECT_EQ(GameManager::mode, GameManager::GameMode::None);
    EXPECT_EQ(GameManager::puzzleSlot, 1);
    EXPECT_FALSE(GameManager::editMode);
    EXPECT_EQ(GameManager::hintAdTime, 0);
}

}  // namespace
