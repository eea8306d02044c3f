#pragma once

#include "engine/hinter.h"
#include "engine/process_state.h"
#include "engine/sudoku_info.h"
#include "engine/sudoku_utils.h"
#include "model/checker.h"
#include "model/play_context.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One Sudoku being played, edited or solved: solution, cell values, notes and kinds, clashes,
// the grading of its givens, the undo history and how it was played. Made from a seed, a
// level, a day, a start seed, or its own save string.
class Puzzle {
public:
    enum class CellState : int32_t { Unset = 0, Normal = 1, Clue = 2, Reveal = 3 };

    static constexpr int UNDO_SOLVE = -1;
    static constexpr int NUM_CELLS = 81;
    static constexpr int32_t NUM_SEEDS = 1000000000;
    static const std::array<int32_t, 11> DAILY_MASKS;
    // The process-wide fields with their values at process start.
    struct ProcessFields {
        // Added to the clock reading of each clock-seeded puzzle, so that puzzles made within
        // the same millisecond still differ.
        int32_t seedOffset = 0;
        bool operator==(const ProcessFields&) const = default;
    };
    static ProcessFields processFields;
    static inline int32_t& seedOffset = processFields.seedOffset;

    // One entry of the undo history: the cell's value and notes before a change.
    class UndoAction {
    public:
        int cell = 0;
        int value = 0;
        int notes = 0;
        bool manual = true;  // begins one player action; false for the automatic note changes after it

        UndoAction() = default;
        UndoAction(int c, int v, int n, bool m) : cell(c), value(v), notes(n), manual(m) {}
        explicit UndoAction(std::string_view loadStr);
        void Pack(std::string& builder) const;
    };

    std::array<int, NUM_CELLS> solution{};
    std::array<int, NUM_CELLS> cellValues{};
    std::array<int, NUM_CELLS> noteMasks{};
    std::array<CellState, NUM_CELLS> cellStates{};
    std::array<bool, NUM_CELLS> cellClashes{};
    SudokuInfo clueInfo;
    bool solved = false;
    int32_t seed = -1;
    int32_t hint = -1;
    int32_t secs = 0;
    bool started = false;
    bool usedAutoFill = false;
    bool usedTicket = false;
    int32_t dayNum = 0;
    std::vector<UndoAction> undoList;
    Checker checker;
    std::string saveBuilder;

    // Level None: an empty puzzle to type in. Simple ... Master: a random puzzle of that
    // level seeded from the clock (up to 20 generations).
    explicit Puzzle(SudokuInfo::Level level);
    // The daily puzzle of that local day and level (up to 50 generations).
    Puzzle(SudokuInfo::Level level, int32_t dayNum);
    // The puzzle of one seed (0 ... 999 999 999; seed mod 5 + 1 is the target level).
    explicit Puzzle(int32_t seed);
    // A pyramid brick: the seed of the given level at or below startSeed, up to 20 tries.
    Puzzle(int32_t startSeed, SudokuInfo::Level level);
    // Restores a puzzle from its save string. Throws std::invalid_argument when the solution
    // or values field is shorter than 81 characters.
    explicit Puzzle(std::string_view loadStr);
    // The same in `context` (typed-in puzzles keep every cell editable).
    Puzzle(std::string_view loadStr, const PlayContext& context);

    void Generate(int32_t seed);
    void TryGenerate(SudokuInfo::Level level, int32_t seed, int maxTries);
    void Clear(bool clearClues);
    void Clear(bool clearClues, const PlayContext& context);
    void SetClueStates();
    void Check(bool updateNotes);
    void Check(bool updateNotes, const PlayContext& context);
    std::optional<Hinter::HintInfo> Hint();
    int Reveal(int cell);
    void SolveAgain();

    void RecordUndo(int cell, bool manual);
    bool CheckCanUndo();
    int PerformUndo();
    int PerformUndo(const PlayContext& context);

    // The save string; reuses saveBuilder.
    const std::string& Pack();

    // The target level coded in a seed.
    static SudokuInfo::Level SeedLevel(int32_t seed);
    // The seed of a clock reading: 5 * (y mod 200 000 000) + level - 1.
    static int32_t ClockSeed(int64_t millis, int32_t offset, SudokuInfo::Level level);
    // The seed the daily puzzle of that day and level starts from.
    static int32_t DailySeed(SudokuInfo::Level level, int32_t dayNum);

private:
    void Load(std::string_view loadStr, const PlayContext& context);
    void Regrade(const PlayContext& context);
};

inline Puzzle::ProcessFields Puzzle::processFields;
// A reset of the process numbers clock-seeded puzzles from the start again.
inline const bool puzzleResetAdded = ProcessState::AddReset("Puzzle", [] { Puzzle::processFields = {}; });
