// Fuzzes reading a puzzle's save string. The first byte sets the play context (edit mode, the
// automatic-note options, the game mode); the rest is the save string. A string that loads
// must save and load back to the same string, hold only values the game can show, and let
// every stored undo entry be taken back.
#include "fuzz_check.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/puzzle.h"
#include "platform/log.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

bool InRange(const std::array<int, Puzzle::NUM_CELLS>& values, int low, int high) {
    for (int v : values)
        if (v < low || v > high) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const bool quiet = (Log::SetSink([](Log::Level, const std::string&) {}), true);
    (void)quiet;
    const uint8_t context = data[0];
    GameManager::editMode = context & 1;
    GameOptions::autoFillNotes = context & 2;
    GameOptions::autoClearNotes = context & 4;
    GameManager::mode = (context & 8) ? GameManager::GameMode::Custom : GameManager::GameMode::Plain;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::optional<Puzzle> loaded;
    try {
        loaded.emplace(text);
    } catch (const std::invalid_argument&) {
        return 0;  // a digit string shorter than 81 characters: the slot counts as empty
    }
    Puzzle& puzzle = *loaded;
    FUZZ_CHECK(InRange(puzzle.solution, 0, 9));
    FUZZ_CHECK(InRange(puzzle.cellValues, 0, 9));
    FUZZ_CHECK(InRange(puzzle.noteMasks, 0, 511));
    for (const Puzzle::UndoAction& u : puzzle.undoList)
        FUZZ_CHECK(u.cell >= Puzzle::UNDO_SOLVE && u.cell < Puzzle::NUM_CELLS);

    const std::string saved = puzzle.Pack();
    Puzzle reloaded{std::string_view(saved)};
    FUZZ_CHECK(reloaded.Pack() == saved);
    FUZZ_CHECK(reloaded.clueInfo.level == puzzle.clueInfo.level);
    FUZZ_CHECK(reloaded.clueInfo.numSolutions == puzzle.clueInfo.numSolutions);

    // What the puzzle screen does with a resumed puzzle: hints, reveals and undo.
    if (puzzle.Hint()) FUZZ_CHECK(puzzle.hint >= 0 && puzzle.hint < Puzzle::NUM_CELLS);
    if (puzzle.hint >= 0) puzzle.Reveal(puzzle.hint);
    for (size_t steps = 0; puzzle.CheckCanUndo(); ++steps) {
        FUZZ_CHECK(steps <= saved.size());
        puzzle.PerformUndo();
    }
    puzzle.Check(true);
    FUZZ_CHECK(InRange(puzzle.cellValues, 0, 9));
    return 0;
}
