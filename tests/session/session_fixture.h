#pragma once

#include "session/puzzle_session.h"

#include "engine/process_state.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "platform/memory_preference_store.h"
#include "platform/preference_store.h"
#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// A fresh store, the wall clock stopped at NOW_SECS, the game manager and options at their start
// values (hints not confirmed) and a Plain session on the Medium puzzle of seed 12347, nothing
// selected.
class SessionTest : public ::testing::Test {
protected:
    static constexpr int64_t NOW_SECS = 1766448000;

    void SetUp() override {
        PreferenceStore::Install(std::make_shared<MemoryPreferenceStore>());
        previousClock = WallClock::Install(std::make_shared<FixedWallClock>(NOW_SECS * 1000, 0));
        ProcessState::ResetAll();
        GameManager::mode = GameManager::GameMode::Plain;
        GameOptions::confirmHints = false;
        session.puzzle.emplace(int32_t{12347});
    }
    void TearDown() override {
        ProcessState::ResetAll();
        WallClock::Install(previousClock);
        PreferenceStore::Install(nullptr);
    }

    Puzzle& P() { return *session.puzzle; }
    int FirstClue() const {
        for (int i = 0; i < Puzzle::NUM_CELLS; ++i)
            if (session.puzzle->cellStates[i] == Puzzle::CellState::Clue) return i;
        return -1;
    }

    PuzzleSession session;
    std::shared_ptr<const WallClock> previousClock;
};
