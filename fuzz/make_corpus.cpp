// Writes the seed corpus of every fuzz target with the game's own writers: save strings,
// packed records, game states and command lines made the way the game and the CLI make them.
// Usage: make_corpus OUTPUT_DIR (one folder per target is made inside it).
#include "engine/process_state.h"
#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "model/game_options.h"
#include "model/packer.h"
#include "model/puzzle.h"
#include "platform/random.h"
#include "platform/wall_clock.h"
#include "progress/achievements.h"
#include "progress/saga_state.h"
#include "progress/statistics.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Level = SudokuInfo::Level;

class CorpusWriter {
public:
    explicit CorpusWriter(fs::path root) : root(std::move(root)) {}

    void Write(const std::string& target, const std::string& name, const std::string& bytes) {
        const fs::path dir = root / target;
        fs::create_directories(dir);
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }

private:
    fs::path root;
};

// A puzzle played a little: two entries (one with notes), a hint revealed, time on the clock.
Puzzle PlayedPuzzle(int32_t seed) {
    Puzzle p(seed);
    int entered = 0;
    for (int c = 0; c < Puzzle::NUM_CELLS && entered < 2; ++c) {
        if (p.cellStates[c] != Puzzle::CellState::Normal) continue;
        p.RecordUndo(c, true);
        if (entered == 0) p.noteMasks[c] = 0b101;
        else p.cellValues[c] = p.solution[c];
        p.Check(true);
        ++entered;
    }
    if (p.Hint()) p.Reveal(p.hint);
    p.secs = 95;
    p.started = true;
    return p;
}

// A custom puzzle typed in: a few digits in edit mode.
Puzzle TypedPuzzle() {
    GameManager::editMode = true;
    Puzzle p(Level::None);
    for (int c : {0, 10, 20, 40, 80}) {
        p.RecordUndo(c, true);
        p.cellValues[c] = 1 + c % 9;
        p.Check(true);
    }
    GameManager::editMode = false;
    return p;
}

std::string StateAfterPlay() {
    ProcessState::ResetAll();
    GameManager::hintPoints = 12;
    GameManager::solveTickets = 3;
    GameManager::hintAdTime = 1767225700;
    GameManager::mode = GameManager::GameMode::Plain;
    Puzzle solved(1233);  // a Master target
    solved.secs = 301;
    Statistics::RecordStart(solved);
    Statistics::RecordFinish(solved);
    GameManager::mode = GameManager::GameMode::Sagas;
    GameManager::sagaTower = 2;
    GameManager::sagaLevel = 1;
    GameManager::puzzleSlot = SagaState::PuzzleNumber(2, 1, 35);
    SagaState::SolvedPuzzle(solved);
    SagaState::levelsDone[0] = 1;
    SagaState::levelsOpen[0] = 2;
    Achievements::Achieved(Achievements::AchType::Custom, 1);
    Achievements::bannerQueue.reset();
    return GameManager::StateText();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_corpus OUTPUT_DIR\n";
        return 2;
    }
    CorpusWriter out(argv[1]);
    WallClock::Install(std::make_shared<FixedWallClock>(1767225600000));
    SudokuUtils::SetRandomSource(&Random::Instance());
    GameManager::mode = GameManager::GameMode::Plain;

    const Puzzle fresh(1234);
    Puzzle played = PlayedPuzzle(5678);
    Puzzle daily(Level::Medium, 20446);
    Puzzle typed = TypedPuzzle();
    Puzzle fresh2(1234);

    // Digit strings: givens, a solution, an empty grid, a grid of one digit.
    Grid oneDigit{};
    oneDigit[0] = 5;
    out.Write("digit_string_fuzz", "givens", SudokuUtils::Pack(fresh.cellValues));
    out.Write("digit_string_fuzz", "solution", SudokuUtils::Pack(fresh.solution));
    out.Write("digit_string_fuzz", "empty", SudokuUtils::Pack(Grid{}));
    out.Write("digit_string_fuzz", "one_digit", SudokuUtils::Pack(oneDigit));

    // Save strings, after a context byte: bit 0 edit mode, bits 1-2 the automatic notes, bit 3
    // the Custom mode instead of Plain.
    out.Write("puzzle_load_fuzz", "fresh", std::string(1, '\0') + fresh2.Pack());
    out.Write("puzzle_load_fuzz", "played", std::string(1, '\x06') + played.Pack());
    out.Write("puzzle_load_fuzz", "daily", std::string(1, '\0') + daily.Pack());
    out.Write("puzzle_load_fuzz", "typed", std::string(1, '\x09') + typed.Pack());

    // Packed records as they lie in the preference store.
    const std::string state = StateAfterPlay();
    ProcessState::ResetAll();
    const std::string freshState = GameManager::StateText();
    Packer& packer = GameManager::packer();
    out.Write("packer_unpack_fuzz", "puzzle", packer.Pack(played.Pack()));
    out.Write("packer_unpack_fuzz", "state", packer.Pack(state));
    out.Write("packer_unpack_fuzz", "empty", packer.Pack(""));
    out.Write("packer_unpack_fuzz", "utf8", packer.Pack("Grüße, 数独 ✓"));

    // Unpacked game states.
    out.Write("game_state_fuzz", "fresh", freshState);
    out.Write("game_state_fuzz", "played", state);

    // Command lines and their input: puzzles as the CLI's generate writes them.
    const std::string givens = SudokuUtils::Pack(fresh.cellValues) + "\n";
    const std::string partial = SudokuUtils::Pack(played.cellValues) + "\r\n";
    out.Write("cli_input_fuzz", "solve", "solve\n" + givens + "too short\n" + partial);
    out.Write("cli_input_fuzz", "solve_max", "solve --max 3\n" + SudokuUtils::Pack(typed.cellValues) + "\n");
    out.Write("cli_input_fuzz", "grade", "grade\n" + givens + partial);
    out.Write("cli_input_fuzz", "hint", "hint\n" + partial + SudokuUtils::Pack(fresh.solution) + "\n");
    out.Write("cli_input_fuzz", "generate", "generate --seed 1234\n");
    out.Write("cli_input_fuzz", "generate_start", "generate --start-seed 12347 --level Easy\n");
    out.Write("cli_input_fuzz", "daily", "daily --date 2026-12-24 --level 2\n");
    out.Write("cli_input_fuzz", "brick", "brick --tower 2 --level 1 --brick 30\n");
    return 0;
}
