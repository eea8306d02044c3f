#pragma once

#include "engine/process_state.h"
#include "model/color.h"
#include "model/game_manager.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Puzzle;

// Process-wide progress of the pyramid campaign: six towers of five levels, each level a
// pyramid of 36 bricks that are puzzles. Holds which bricks and levels are done, the rule that
// locks and unlocks bricks, the puzzle behind each brick, and the campaign's stored line.
// The current tower and level are GameManager::sagaTower and GameManager::sagaLevel.
class SagaState {
public:
    enum class BrickState : int32_t { Locked = 0, Allowed = 1, Done = 2 };

    static constexpr int32_t NUM_TOWERS = 6;
    static constexpr int32_t NUM_LEVELS = 5;
    static constexpr int32_t NUM_BRICKS = 36;
    // Rows of bricks; floor 1 is the bottom row, floor 8 the top brick.
    static constexpr int32_t NUM_FLOORS = 8;
    // Limits of the pyramid puzzle numbers (L - 1) * 10000 + t * 100 + n: tower and brick each
    // take two decimal digits.
    static constexpr int32_t MAX_TOWERS = 100;
    static constexpr int32_t MAX_LEVELS = 10;
    static constexpr int32_t MAX_BRICKS = 100;

    // Indexed tower - 1.
    static const std::array<const char*, NUM_TOWERS> towerNames;
    static const std::array<Color, NUM_TOWERS> towerColors;
    // Indexed level - 1.
    static const std::array<const char*, NUM_LEVELS> levelNames;
    static const std::array<Color, NUM_LEVELS> levelColors;
    // Position of each brick: row r (0 = top) holds bricks r(r + 1)/2 onwards; its k-th brick
    // lies at x = r - 2k, y = -r. The two bricks carrying brick n of row r are n + r + 1 and
    // n + r + 2.
    static const std::array<int32_t, NUM_BRICKS> brickX;
    static const std::array<int32_t, NUM_BRICKS> brickY;

    // The campaign's progress, process-wide, with its values at process start.
    struct ProcessFields {
        // [tower - 1][brick]: the brick is solved in the tower's current level.
        std::array<std::array<bool, NUM_BRICKS>, NUM_TOWERS> bricksDone{};
        // [tower - 1]: levels completed (0-5), which are completed in order.
        std::array<int32_t, NUM_TOWERS> levelsDone{};
        // [tower - 1]: the highest level the player has moved to (0 before any, else 1-5).
        std::array<int32_t, NUM_TOWERS> levelsOpen{};
        bool operator==(const ProcessFields&) const = default;
    };
    static ProcessFields processFields;
    // Each field under its own name.
    static inline std::array<std::array<bool, NUM_BRICKS>, NUM_TOWERS>& bricksDone = processFields.bricksDone;
    static inline std::array<int32_t, NUM_TOWERS>& levelsDone = processFields.levelsDone;
    static inline std::array<int32_t, NUM_TOWERS>& levelsOpen = processFields.levelsOpen;

    // State of a brick of the current tower and level; Locked for a tower or brick number
    // out of range.
    static BrickState GetBrickState(int32_t brickNum);
    // Floor 1-8 of a brick; 0 for a brick number out of range.
    static int32_t GetBrickFloor(int32_t brickNum);
    // The pyramid puzzle number of a brick: the game manager's puzzleSlot while it is played.
    static int32_t PuzzleNumber(int32_t tower, int32_t level, int32_t brickNum);
    // The puzzle of a brick, generated the same way every time; nothing for a tower, level or
    // brick out of range.
    static std::optional<Puzzle> BrickPuzzle(int32_t tower, int32_t level, int32_t brickNum);

    // Records that the brick being played (puzzleSlot mod 100) was solved: its statistics, its
    // achievement and the stored game state. A brick already done, or any brick of a completed
    // level, records nothing.
    static void SolvedPuzzle(const Puzzle& puzzle);
    // Marks the current level of the current tower completed and clears its bricks for the
    // next level.
    static void LevelDone();

    // Reads the stored line: brick bits per tower; levelsDone; levelsOpen (";"-separated
    // sections of ","-terminated numbers). Unreadable numbers read as 0; missing sections and
    // towers keep their values.
    static void LoadState(std::string_view stateStr);
    // Appends the stored line, without a line end.
    static std::string& SaveState(std::string& builder);

    // Back to a fresh campaign (tests).
    static void Reset();
};

inline SagaState::ProcessFields SagaState::processFields;
// The stored game state keeps these records on line 3, and a reset of the process empties
// them, in every program that uses them.
inline const bool sagaStateRecordAdded = GameManager::AddStateRecord(3, &SagaState::SaveState, &SagaState::LoadState) &&
                                         ProcessState::AddReset("SagaState", &SagaState::Reset);
