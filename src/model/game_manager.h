#pragma once

#include <cstdint>

// Process-wide state of one run of the game: the current mode, which puzzle is played, the
// player's counters and timing values. Other classes read and write these fields directly.
class GameManager {
public:
    enum class GameMode : int32_t { None = 0, Plain = 1, Custom = 2, Daily = 3, Sagas = 4, Solver = 5 };

    // The slot of a puzzle chosen by its reference number, or a standard puzzle.
    static constexpr int32_t SEED_PUZZLE_SLOT = -1;

    static inline GameMode mode = GameMode::None;
    static inline bool yesterday = false;
    static inline int32_t sagaTower = 0;
    static inline int32_t sagaLevel = 0;
    static inline bool editMode = false;
    static inline bool solveOnly = false;
    static inline int32_t puzzleSlot = 1;
    static inline int32_t puzzleLevel = 0;
    static inline int32_t hintPoints = 0;
    static inline int32_t solveTickets = 0;
    static inline int32_t lastPlayDay = 0;
    static inline bool showAdvert = false;
    static inline int64_t hintAdTime = 0;
    static inline bool manualPause = false;

    // Puts every process-wide field back to its value at process start (tests).
    static void ResetProcessState();
};
