/*
 * Makes a Sudoku from a seed, keeps its state during play and turns it into a save string and
 * back. The constructors take a seed from the clock, the day or a given number, or load a stored
 * text; a fresh puzzle comes from Generate, whose random numbers depend on the seed alone. In
 * play, RecordUndo notes a cell before it changes, and Check afterwards runs the checker and works
 * out solved. cellStates ties the parts together: clues and revealed cells are fixed, and the undo
 * of a single cell passes over them. Pack and Load must agree on the order of the fields.
 */
#include "puzzle.h"

#include "engine/clue_generator.h"
#include "engine/grid_generator.h"
#include "engine/solver.h"
#include "model/stored_text.h"
#include "model/unix_time.h"
#include "platform/random.h"

#include <stdexcept>

const std::array<int32_t, 11> Puzzle::DAILY_MASKS = {56011926,  211196613, 162288444, 63133356,
                                                     87278422,  180696003, 162288444, 54277482,
                                                     180971948, 204827337, 110806323};

namespace {

// Each step of this span holds five seeds, one for each level: the largest is 5 * 199999999 + 4 =
// 999999999, which fits an int32_t.
constexpr int64_t SEED_SPAN = 200000000;
constexpr int CLOCK_TRIES = 20;
constexpr int DAILY_TRIES = 50;
constexpr int BRICK_TRIES = 20;

// Remainder that is never negative, for inputs that may be.
int64_t PositiveMod(int64_t value, int64_t divisor) {
    const int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

char StateChar(Puzzle::CellState state) {
    switch (state) {
        case Puzzle::CellState::Reveal: return 'r';
        case Puzzle::CellState::Clue: return 'c';
        default: return '.';
    }
}

}  // namespace

// ---- seeds ----

SudokuInfo::Level Puzzle::SeedLevel(int32_t seed) {
    // The remainder by 5 carries the level: seed 12 gives 2 + 1 = 3. The functions below that make
    // seeds add level - 1 to a multiple of 5 to match.
    return static_cast<SudokuInfo::Level>(PositiveMod(seed, 5) + 1);
}

int32_t Puzzle::ClockSeed(int64_t millis, int32_t offset, SudokuInfo::Level level) {
    const int64_t x = millis + offset;
    // Spreads neighbouring times apart: x = 1000 gives 65537000 and x = 1001 gives 65602537.
    const int64_t y = x + PositiveMod(x, 65536) * 65536;
    return static_cast<int32_t>(5 * PositiveMod(y, SEED_SPAN) + static_cast<int>(level) - 1);
}

int32_t Puzzle::DailySeed(SudokuInfo::Level level, int32_t dayNum) {
    const int lvl = static_cast<int>(level);
    // Multiplied unsigned because the product may wrap, which is undefined for signed numbers.
    // Read back as signed it can be negative, hence PositiveMod.
    const auto i = static_cast<size_t>(PositiveMod(static_cast<int64_t>(static_cast<int32_t>(
                                                       static_cast<uint32_t>(lvl + 1) * static_cast<uint32_t>(dayNum))),
                                                   11));
    const int64_t v = static_cast<int64_t>(dayNum) * 56431957 + static_cast<int64_t>(lvl - 1) * 10915684;
    return static_cast<int32_t>(5 * PositiveMod(v ^ DAILY_MASKS[i], SEED_SPAN) + lvl - 1);
}

// ---- constructors ----

Puzzle::Puzzle(SudokuInfo::Level level) {
    if (level == SudokuInfo::Level::None) {
        clueInfo.numSolutions = 100;
        Clear(true);
        return;
    }
    for (int tries = 0; tries < CLOCK_TRIES; ++tries) {
        // Each try takes a new offset, so tries within one millisecond still get different seeds.
        // If none reaches the level, the last grid stays.
        const int32_t offset = seedOffset++;
        Generate(ClockSeed(UnixTime::CurrentTimeMillis(), offset, level));
        if (clueInfo.level == level) break;
    }
}

Puzzle::Puzzle(SudokuInfo::Level level, int32_t day) {
    dayNum = day;
    TryGenerate(level, DailySeed(level, day), DAILY_TRIES);
}

Puzzle::Puzzle(int32_t fromSeed) { Generate(fromSeed); }

Puzzle::Puzzle(int32_t startSeed, SudokuInfo::Level level) {
    // Rounds down to a multiple of 5 and adds level - 1: 127 at level 2 gives 125 + 1 = 126. The
    // 64-bit type keeps the sum from overflowing.
    const int64_t first = static_cast<int64_t>(startSeed) - PositiveMod(startSeed, 5) +
                          static_cast<int>(level) - 1;
    TryGenerate(level, static_cast<int32_t>(PositiveMod(first, NUM_SEEDS)), BRICK_TRIES);
}

Puzzle::Puzzle(std::string_view loadStr) : Puzzle(loadStr, PlayContext::Current()) {}

Puzzle::Puzzle(std::string_view loadStr, const PlayContext& context) { Load(loadStr, context); }

// ---- generation ----

void Puzzle::Generate(int32_t fromSeed) {
    seed = fromSeed;
    Random& rng = Random::Instance();
    // The shared generator is borrowed: its state and the engine's random source are put back at
    // the end, so making a puzzle does not disturb other users of either.
    const Random::State saved = rng.GetState();
    RandomSource* previousSource = SudokuUtils::GetRandomSource();
    SudokuUtils::SetRandomSource(&rng);
    // Comes after the state is saved and before either generator runs, so the grid does not depend
    // on earlier use of the random numbers.
    rng.Seed(static_cast<uint32_t>(fromSeed));

    GridGenerator grids;
    solution = grids.MakeSolution();
    ClueGenerator clues;
    cellValues = clues.MakeClues(solution, SeedLevel(fromSeed));
    SetClueStates();
    clueInfo = clues.GetClueInfo();

    rng.SetState(saved);
    SudokuUtils::SetRandomSource(previousSource);
}

void Puzzle::TryGenerate(SudokuInfo::Level level, int32_t fromSeed, int maxTries) {
    int32_t s = static_cast<int32_t>(PositiveMod(fromSeed, NUM_SEEDS));
    for (int tries = 0; tries < maxTries; ++tries) {
        Generate(s);
        // Steps of 5 keep the level the seed asks for: 126, 131, 136. The grid kept is the last
        // one made, whether or not it matches.
        s = (s + 5) % NUM_SEEDS;
        if (clueInfo.level == level) break;
    }
}

// ---- cells ----

void Puzzle::Clear(bool clearClues) { Clear(clearClues, PlayContext::Current()); }

void Puzzle::Clear(bool clearClues, const PlayContext& context) {
    for (int c = 0; c < NUM_CELLS; ++c) {
        // With clearClues false, the clues stay and revealed cells turn back into empty ones.
        if (clearClues || cellStates[c] != CellState::Clue) {
            cellStates[c] = CellState::Normal;
            cellValues[c] = 0;
        }
    }
    undoList.clear();
    noteMasks.fill(0);
    cellClashes.fill(false);
    checker.Check(*this, true, usedAutoFill, context);
    hint = -1;
    solved = false;
}

void Puzzle::SetClueStates() {
    for (int c = 0; c < NUM_CELLS; ++c)
        cellStates[c] = cellValues[c] > 0 ? CellState::Clue : CellState::Normal;
}

void Puzzle::Check(bool updateNotes) { Check(updateNotes, PlayContext::Current()); }

void Puzzle::Check(bool updateNotes, const PlayContext& context) {
    checker.Check(*this, updateNotes, usedAutoFill, context);
    // Solved means that all cells are filled without a clash; solution is not consulted.
    solved = true;
    for (int c = 0; c < NUM_CELLS && solved; ++c)
        if (cellValues[c] < 1 || cellClashes[c]) solved = false;
    if (solved) hint = -1;
}

std::optional<Hinter::HintInfo> Puzzle::Hint() {
    Hinter hinter;
    auto info = hinter.Hint(cellValues);
    hint = info ? info->cell : -1;
    return info;
}

int Puzzle::Reveal(int cell) {
    if (cell < 0 || cell >= NUM_CELLS) return -1;
    if (cellStates[cell] == CellState::Clue || cellStates[cell] == CellState::Reveal) return -1;
    cellValues[cell] = solution[cell];
    cellStates[cell] = CellState::Reveal;
    if (hint == cell) hint = -1;
    Check(true);
    return cell;
}

void Puzzle::SolveAgain() {
    // Starts from all the current digits, the player's included, while Regrade takes the clues
    // alone outside edit mode.
    solution = cellValues;
    Solver solver;
    solver.Solve(solution, 2, clueInfo);
}

// ---- undo ----

void Puzzle::RecordUndo(int cell, bool manual) {
    // Stores the old value and notes, so it must be called before the change. A cell outside the
    // grid records a whole-grid entry.
    if (cell < 0 || cell >= NUM_CELLS) undoList.emplace_back(UNDO_SOLVE, 0, 0, manual);
    else undoList.emplace_back(cell, cellValues[cell], noteMasks[cell], manual);
}

bool Puzzle::CheckCanUndo() {
    while (!undoList.empty()) {
        const UndoAction& last = undoList.back();
        // UNDO_SOLVE is tested first, since it is no index into cellStates.
        if (last.cell == UNDO_SOLVE || cellStates[last.cell] == CellState::Normal) return true;
        undoList.pop_back();
    }
    return false;
}

int Puzzle::PerformUndo() { return PerformUndo(PlayContext::Current()); }

int Puzzle::PerformUndo(const PlayContext& context) {
    if (undoList.empty()) return -1;
    // One call goes back through automatic entries up to and including the manual one before them:
    // after a manual entry for cell 3 and automatic ones for 4 and 5, it restores 5, 4 and 3 and
    // returns 3. It does not call Check, so solved keeps its old value until that runs.
    UndoAction entry = undoList.back();
    undoList.pop_back();
    if (entry.cell == UNDO_SOLVE) {
        for (int c = 0; c < NUM_CELLS; ++c) {
            if (cellStates[c] != CellState::Clue) cellValues[c] = 0;
            if (context.editMode) cellStates[c] = CellState::Normal;
        }
    } else {
        for (;;) {
            if (cellStates[entry.cell] == CellState::Normal) {
                cellValues[entry.cell] = entry.value;
                noteMasks[entry.cell] = entry.notes;
            }
            if (entry.manual || undoList.empty()) break;
            // A whole-grid entry is an action of its own: it stays for the next undo.
            if (undoList.back().cell == UNDO_SOLVE) break;
            entry = undoList.back();
            undoList.pop_back();
        }
    }
    hint = -1;
    return entry.cell;
}

// ---- save string ----

Puzzle::UndoAction::UndoAction(std::string_view loadStr) {
    const auto parts = StoredText::Split(loadStr, ':');
    if (parts.size() > 0) cell = StoredText::ParseInt32(parts[0]);
    if (parts.size() > 1) value = StoredText::ParseInt32(parts[1]);
    if (parts.size() > 2) notes = StoredText::ParseInt32(parts[2]);
    // A missing fourth part counts as manual, so "12:5:0" ends an undo step at cell 12.
    manual = parts.size() < 4 || parts[3] == "1";
}

void Puzzle::UndoAction::Pack(std::string& builder) const {
    builder += std::to_string(cell);
    builder += ':';
    builder += std::to_string(value);
    builder += ':';
    builder += std::to_string(notes);
    builder += ':';
    builder += manual ? '1' : '0';
    builder += ',';
}

// Returns a reference to saveBuilder, which the next call overwrites. Load finds fields by
// position and accepts fewer, so a new field belongs at the end.
const std::string& Puzzle::Pack() {
    std::string& b = saveBuilder;
    b.clear();
    b += std::to_string(seed);
    b += ';';
    SudokuUtils::Pack(b, solution);
    b += ';';
    SudokuUtils::Pack(b, cellValues);
    b += ';';
    for (CellState s : cellStates) b += StateChar(s);
    b += ';';
    for (int n : noteMasks) {
        if (n > 0) b += std::to_string(n);
        b += ':';
    }
    b += ';';
    b += std::to_string(secs);
    b += ';';
    for (const UndoAction& u : undoList) u.Pack(b);
    b += ';';
    b += StoredText::FormatBool(started);
    b += ';';
    b += std::to_string(dayNum);
    b += ';';
    b += StoredText::FormatBool(usedAutoFill);
    b += ';';
    b += StoredText::FormatBool(usedTicket);
    return b;
}

void Puzzle::Load(std::string_view loadStr, const PlayContext& context) {
    const auto fields = StoredText::Split(loadStr, ';');
    const size_t n = fields.size();
    seed = StoredText::ParseInt32(fields[0]);
    if (n > 1) solution = SudokuUtils::Unpack(fields[1]);
    if (n > 2) cellValues = SudokuUtils::Unpack(fields[2]);
    if (n > 3) {
        const std::string_view states = fields[3];
        for (int c = 0; c < NUM_CELLS; ++c) {
            const char ch = c < static_cast<int>(states.size()) ? states[c] : '.';
            // Edit mode turns clues into Normal cells, so undo applies to them too.
            if (ch == 'c') cellStates[c] = context.editMode ? CellState::Normal : CellState::Clue;
            else if (ch == 'r') cellStates[c] = CellState::Reveal;
            else cellStates[c] = CellState::Normal;
        }
    }
    if (n > 4) {
        const auto notes = StoredText::Split(fields[4], ':');
        // Masking with 511 keeps the low nine bits: 517 becomes 5.
        for (size_t c = 0; c < notes.size() && c < NUM_CELLS; ++c)
            if (!notes[c].empty()) noteMasks[c] = StoredText::ParseInt32(notes[c]) & 511;
    }
    if (n > 5) secs = StoredText::ParseInt32(fields[5]);
    if (n > 6) {
        for (std::string_view part : StoredText::Split(fields[6], ',')) {
            if (part.empty()) continue;
            UndoAction u(part);
            // An entry naming no cell of the grid cannot be undone; it is dropped rather
            // than let it reach outside the grid.
            if (u.cell < UNDO_SOLVE || u.cell >= NUM_CELLS) continue;
            if (u.value < 0 || u.value > 9) u.value = 0;
            u.notes &= 511;
            undoList.push_back(u);
        }
    }
    if (n > 7) started = StoredText::ParseBool(fields[7]);
    if (n > 8) dayNum = StoredText::ParseInt32(fields[8]);
    if (n > 9) usedAutoFill = StoredText::ParseBool(fields[9]);
    if (n > 10) usedTicket = StoredText::ParseBool(fields[10]);

    Regrade(context);
    Check(true);
    // In a damaged string a fixed cell may hold no digit; the checker then records note
    // changes for it that can never be taken back. They are dropped now, so that the string
    // saved next loads back to the same undo list.
    CheckCanUndo();
}

// The grading is not stored: solve the givens again (every cell in edit mode).
void Puzzle::Regrade(const PlayContext& context) {
    clueInfo = SudokuInfo();
    // A separate grid, so the loaded solution stays as it is. Outside edit mode it holds the clues
    // alone, and a wrong digit of the player's cannot change the grading.
    Grid givens{};
    for (int c = 0; c < NUM_CELLS; ++c)
        if (context.editMode || cellStates[c] == CellState::Clue) givens[c] = cellValues[c];
    Solver solver;
    solver.Solve(givens, 2, clueInfo);
}
