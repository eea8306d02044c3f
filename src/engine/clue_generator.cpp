/*
 * Digs clues out of a solved grid in symmetric groups, keeping a removal only when the solvers
 * accept what remains. MakeClues chooses the reflections, TryReflect and TryDig walk their base
 * cells in random order, and each dig runs PrepareDig, SetClues and SolveClues in that order.
 * clueStates is the shared record: Yes is a clue, No is removed, and Check is on trial until
 * SolveClues settles it. The clue grid is derived from these states.
 */
#include "clue_generator.h"

#include <algorithm>

namespace {

using Level = SudokuInfo::Level;
using Reflection = ClueGenerator::Reflection;
using ClueState = ClueGenerator::ClueState;

constexpr int CENTRE = 40;
// Sizes the shuffle buffer in TryDig after the longest table, noReflectCells; a longer table would
// be cut short there.
constexpr int MAX_BASE_CELLS = 80;

template <size_t N, typename CellOf>
constexpr std::array<int, N> MakeTable(CellOf cellOf) {
    std::array<int, N> t{};
    for (size_t i = 0; i < N; ++i) t[i] = cellOf(static_cast<int>(i));
    return t;
}

// The 36 pairs (r, c) with c > r, row by row, left to right, as r * 9 + c.
constexpr std::array<int, 36> AboveMainDiagonal() {
    std::array<int, 36> t{};
    int n = 0;
    for (int r = 0; r < 9; ++r)
        for (int c = r + 1; c < 9; ++c) t[n++] = r * 9 + c;
    return t;
}

// The base cells of a reflection and the image bits applied to each. The second table holds cells
// on the reflection's own axes, which have fewer distinct images than those in the first. The
// spans only refer to the static tables.
struct Kind {
    std::span<const int> first;
    std::span<const int> second;  // empty for kinds with one table
    int pattern;
};

Kind KindOf(Reflection reflect) {
    using G = ClueGenerator;
    switch (reflect) {
        case Reflection::Full:
            return {G::fullReflectCells1, G::fullReflectCells2, G::FULL_PATTERN};
        case Reflection::Cross:
            return {G::fourWayReflectCells1, G::fourWayReflectCells2, G::CROSS_PATTERN};
        case Reflection::Horiz:
            return {G::horizReflectCells1, G::horizReflectCells2, G::HORIZ_PATTERN};
        case Reflection::Vert:
            return {G::vertReflectCells1, G::vertReflectCells2, G::VERT_PATTERN};
        case Reflection::Rotate: return {G::halfTurnCells, {}, G::ROTATE_PATTERN};
        case Reflection::DiagUp:
            return {G::diagUpReflectCells1, G::diagUpReflectCells2, G::DIAG_UP_PATTERN};
        case Reflection::DiagDown:
            return {G::diagDownReflectCells1, G::diagDownReflectCells2, G::DIAG_DOWN_PATTERN};
        case Reflection::Singles: return {G::noReflectCells, {}, G::SINGLE_PATTERN};
        case Reflection::Center: return {G::centerCell, {}, G::SINGLE_PATTERN};
    }
    return {};
}

}  // namespace

// Taken through all eight images in PrepareDig, these 6 cells reach 48 cells and the 8 axis cells
// of the next table reach 32 more: 80, the whole grid but the centre.
const std::array<int, 6> ClueGenerator::fullReflectCells1 = {1, 2, 3, 11, 12, 21};
const std::array<int, 8> ClueGenerator::fullReflectCells2 = {0, 10, 20, 30, 4, 13, 22, 31};
const std::array<int, 16> ClueGenerator::fourWayReflectCells1 = {0,  1,  2,  3,  9,  10, 11, 12,
                                                                 18, 19, 20, 21, 27, 28, 29, 30};
const std::array<int, 8> ClueGenerator::fourWayReflectCells2 = {4, 13, 22, 31, 36, 37, 38, 39};
const std::array<int, 36> ClueGenerator::horizReflectCells1 =
    MakeTable<36>([](int i) { return (i / 4) * 9 + i % 4; });
const std::array<int, 8> ClueGenerator::horizReflectCells2 = {4, 13, 22, 31, 49, 58, 67, 76};
const std::array<int, 36> ClueGenerator::vertReflectCells1 = MakeTable<36>([](int i) { return i; });
const std::array<int, 8> ClueGenerator::vertReflectCells2 = {36, 37, 38, 39, 41, 42, 43, 44};
// The half turn takes cell i to 80 - i, so cells 0 to 39 cover every pair and the centre is its
// own partner.
const std::array<int, 40> ClueGenerator::halfTurnCells = MakeTable<40>([](int i) { return i; });
const std::array<int, 36> ClueGenerator::diagUpReflectCells1 = AboveMainDiagonal();
const std::array<int, 8> ClueGenerator::diagUpReflectCells2 = {0, 10, 20, 30, 50, 60, 70, 80};
// The same (r, c) pairs as above the main diagonal, taken as (r, 8 - c).
const std::array<int, 36> ClueGenerator::diagDownReflectCells1 = MakeTable<36>([](int i) {
    // Cell 1, at row 0 and column 1, becomes cell 7, at row 0 and column 7.
    const int cell = AboveMainDiagonal()[i];
    return (cell / 9) * 9 + 8 - cell % 9;
});
const std::array<int, 8> ClueGenerator::diagDownReflectCells2 = {8, 16, 24, 32, 48, 56, 64, 72};
// Steps over the centre: index 39 is cell 39, index 40 is cell 41.
const std::array<int, 80> ClueGenerator::noReflectCells =
    MakeTable<80>([](int i) { return i < CENTRE ? i : i + 1; });
const std::array<int, 1> ClueGenerator::centerCell = {CENTRE};

const Grid& ClueGenerator::MakeClues(const Grid& sol, SudokuInfo::Level lvl) {
    solution = sol;
    level = lvl;
    // Starts from the full solution. goodClues needs its reset as well, because SolveClues only
    // ever sets it.
    clueStates.fill(ClueState::Yes);
    goodClues = false;

    // The order of passes matters: each later one digs only at base cells that the earlier ones
    // left as clues.
    TryReflect(Reflection::Full);
    if (lvl == Level::Simple || lvl == Level::Easy || lvl == Level::Medium) {
        TryReflect(Reflection::Cross);
    } else if (lvl == Level::Hard || lvl == Level::Master) {
        // Draws 1 to 3 follow Cross with reflection r + 1. Draw 0 adds a second reflection only if
        // no accepted trial has met the target level. Higher draws replace Cross with a diagonal.
        // The casts rely on the numeric order of Reflection, so reordering that enum changes what
        // is tried.
        const int r = SudokuUtils::Random(0, 6);
        if (r <= 3) {
            TryReflect(Reflection::Cross);
            if (r > 0) {
                TryReflect(static_cast<Reflection>(r + 1));
            } else if (!goodClues) {
                const int k = SudokuUtils::Random(1, 4);
                TryReflect(static_cast<Reflection>(k + 1));
            }
        } else {
            TryReflect(r == 4 ? Reflection::DiagUp : Reflection::DiagDown);
        }
        if (lvl == Level::Master && !goodClues) TryReflect(Reflection::Singles);
    }
    // The centre is in none of the other tables, so it is still a clue here and this trial takes
    // place for every grid.
    TryReflect(Reflection::Center);

    // Rebuilds the clues from the settled states: if the last trial was refused, the grid still
    // lacks the cells that were restored.
    SetClues();
    return clues;
}

void ClueGenerator::TryReflect(Reflection reflect) {
    const Kind kind = KindOf(reflect);
    TryDig(reflect, kind.first, kind.pattern);
    if (!kind.second.empty()) TryDig(reflect, kind.second, kind.pattern);
}

void ClueGenerator::TryDig(Reflection reflect, std::span<const int> baseCells, int pattern) {
    // The tables are const and shared, so the shuffle works on a copy.
    std::array<int, MAX_BASE_CELLS> order;
    const size_t n = std::min(baseCells.size(), order.size());
    std::copy_n(baseCells.begin(), n, order.begin());
    const std::span<int> shuffled(order.data(), n);
    SudokuUtils::RandomOrder(shuffled);
    for (int cell : shuffled) {
        // Only the base cell is tested. PrepareDig overwrites the states of its images unseen, and
        // a refusal turns them all to Yes, so a new sequence of reflections must not pair a
        // remaining clue with an image already removed.
        if (cell < 0 || cell >= NUM_CELLS || clueStates[cell] == ClueState::No) continue;
        PrepareDig(cell, pattern);
        SetClues();
        SolveClues(reflect);
    }
}

void ClueGenerator::PrepareDig(int baseCell, int pattern) {
    if (baseCell < 0 || baseCell >= NUM_CELLS) return;
    const int r = baseCell / 9, c = baseCell % 9;
    // Images of (r, c) by pattern bit, in bit order.
    const std::array<int, 8> images = {
        r * 9 + c,                 // identity
        r * 9 + (8 - c),           // mirror left-right
        c * 9 + (8 - r),           // quarter turn clockwise
        (8 - c) * 9 + (8 - r),     // anti-diagonal mirror
        (8 - r) * 9 + (8 - c),     // half turn
        (8 - r) * 9 + c,           // mirror top-bottom
        (8 - c) * 9 + r,           // quarter turn anticlockwise
        c * 9 + r,                 // main-diagonal mirror
    };
    // With all bits set, cell 1 marks 1, 7, 17, 71, 79, 73, 63 and 9. A cell on an axis has
    // coinciding images and is simply marked more than once.
    for (int bit = 0; bit < 8; ++bit)
        if (pattern & (1 << bit)) clueStates[images[bit]] = ClueState::Check;
}

void ClueGenerator::SetClues() {
    // Cells in Check are blanked like removed ones, which makes the grid the trial puzzle.
    for (int i = 0; i < NUM_CELLS; ++i) clues[i] = clueStates[i] == ClueState::Yes ? solution[i] : 0;
}

bool ClueGenerator::HarderThanTarget(SudokuInfo::Level graded) const {
    // A level below Simple sets no limit.
    return level >= Level::Simple && graded > level;
}

// On acceptance solverInfo has to describe this trial, since SolveClues reads its level and copies
// it; each accepting path has passed it to a solver.
bool ClueGenerator::Accepts(Reflection reflect) {
    if (reflect == Reflection::Center) {
        // The last trial of a grid goes through the full solver, limit and all: where its
        // guesses end (SudokuState::lastGuess) is where the next hint's guess search starts.
        return solver.Solve(clues, 10, solverInfo) && !HarderThanTarget(solverInfo.level);
    }
    trials.UseSolution(solution);
    if (trials.KnownSecondSolution(clues)) return false;
    // Matches HarderThanTarget: without a target the ceiling is Master.
    const Level ceiling = level >= Level::Simple ? level : Level::Master;
    switch (trials.SolveLogically(clues, ceiling, solverInfo)) {
        case TrialSolver::Logic::Solved: return !HarderThanTarget(solverInfo.level);
        case TrialSolver::Logic::NoSolution:
        case TrialSolver::Logic::Harder: return false;
        case TrialSolver::Logic::NeedsGuess: break;
    }
    // Any guess grades the trial Master, when it has one solution at all.
    if (HarderThanTarget(Level::Master) || trials.HasSecondSolution()) return false;
    return solver.Solve(clues, 2, solverInfo);
}

void ClueGenerator::SolveClues(Reflection reflect) {
    const bool accepted = Accepts(reflect);
    if (accepted) {
        // A trial graded below the target is accepted too but does not set goodClues, so MakeClues
        // may go on to further reflections.
        if (solverInfo.level == level) goodClues = true;
        // Saved before CopyFrom so that digging the centre keeps the reflection recorded by
        // earlier digs.
        const SudokuInfo::Reflection previous = clueInfo.reflection;
        clueInfo.CopyFrom(solverInfo);
        clueInfo.reflection = reflect == Reflection::Center
                                  ? previous
                                  : static_cast<SudokuInfo::Reflection>(reflect);
    }
    // All cells of the trial share one verdict, which preserves the symmetry and leaves no Check
    // behind for the next dig.
    const ClueState verdict = accepted ? ClueState::No : ClueState::Yes;
    for (ClueState& s : clueStates)
        if (s == ClueState::Check) s = verdict;
}
