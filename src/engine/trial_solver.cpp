#include "trial_solver.h"

void TrialSolver::UseSolution(const Grid& grid) {
    if (grid == solution) return;
    solution = grid;
    for (int c = 0; c < NUM_CELLS; ++c)
        solutionMasks[c] = solution[c] >= 1 && solution[c] <= 9 ? 1 << (solution[c] - 1) : 0;
    knownCount = 0;
    knownNext = 0;
}

bool TrialSolver::KnownSecondSolution(const Grid& givens) const {
    if (knownCount == 0) return false;
    Cells given;
    for (int c = 0; c < NUM_CELLS; ++c)
        if (givens[c] >= 1 && givens[c] <= 9) given.set(c);
    for (int i = 0; i < knownCount; ++i)
        if ((known[i] & given).none()) return true;
    return false;
}

namespace {
// The counts so far already grade above the ceiling: more steps only ever raise the grade.
// Without a guess nothing grades above Hard.
bool GradedAbove(SudokuInfo& info, SudokuInfo::Level ceiling) {
    if (ceiling >= SudokuInfo::Level::Hard) return false;
    info.CalcLevel();
    return info.level > ceiling;
}
}  // namespace

TrialSolver::Logic TrialSolver::SolveLogically(const Grid& givens, SudokuInfo::Level ceiling, SudokuInfo& info) {
    SudokuState& state = StateAt(0);
    state.Clear();
    queue.Clear();
    info.Clear();
    for (int c = 0; c < NUM_CELLS; ++c)
        if (givens[c] >= 1 && givens[c] <= 9) queue.Add(c, 1 << (givens[c] - 1), 0);
    info.numClues = queue.count;
    if (GradedAbove(info, ceiling)) return Logic::Harder;

    // The solver's loop while its stack holds the first snapshot only.
    for (;;) {
        if (queue.count > 0) state.ProcessQueue(queue, placed);
        if (state.remaining >= 1 && !state.invalid) {
            state.HiddenSingles(queue);
            if (queue.count > 0) {
                ++info.numHidden;
                if (queue.count == 1) ++info.numOneHidden;
                if (GradedAbove(info, ceiling)) return Logic::Harder;
            }
            if (queue.count == 0 && !state.invalid) {
                state.LockedCandidates(queue);
                if (queue.count > 0) {
                    ++info.numLocked;
                    if (GradedAbove(info, ceiling)) return Logic::Harder;
                }
            }
            if (queue.count == 0 && !state.invalid) return Logic::NeedsGuess;
        }
        if (state.invalid) return Logic::NoSolution;
        if (state.remaining > 0) continue;
        info.numSolutions = 1;
        info.CalcLevel();
        return Logic::Solved;
    }
}

bool TrialSolver::HasSecondSolution() { return Search(0, false); }

bool TrialSolver::Search(int depth, bool differs) {
    for (;;) {
        if (StateAt(depth).remaining == 0) {
            Cells differing;
            for (int c = 0; c < NUM_CELLS; ++c)
                if (placed[c] != solutionMasks[c]) differing.set(c);
            // Away from the grid, its own digits come last: reaching the grid itself means
            // everything else has been tried.
            if (differing.none()) return false;
            Remember(differing);
            return true;
        }
        int fewest = 10;
        const int cell = SudokuState::GuessCell(StateAt(depth).Board(), 0, fewest);
        // As in the solver: a snapshot with no cell to guess in is a dead end.
        if (fewest == 10) return false;
        const int candidates = StateAt(depth).Candidates(cell);
        const int own = solutionMasks[cell] & candidates;
        // Once the search has left the grid, its own digits come first, so that the second
        // solution found differs from the grid in few cells.
        std::array<int, 9> tries;
        int n = 0;
        if (differs && own) tries[n++] = own;
        for (int others = candidates & ~own; others != 0; others &= others - 1) tries[n++] = others & -others;
        if (!differs && own) tries[n++] = own;
        if (n == 0) return false;
        for (int i = 0; i + 1 < n; ++i) {
            SudokuState& next = StateAt(depth + 1);
            next.CopyFrom(StateAt(depth));
            queue.Clear();
            queue.Add(cell, tries[i], 0);
            if (Propagate(next) && Search(depth + 1, differs || tries[i] != own)) return true;
        }
        // The last try goes on in this snapshot.
        differs = differs || tries[n - 1] != own;
        queue.Clear();
        queue.Add(cell, tries[n - 1], 0);
        if (!Propagate(StateAt(depth))) return false;
    }
}

bool TrialSolver::Propagate(SudokuState& state) {
    for (;;) {
        if (queue.count > 0) state.ProcessQueue(queue, placed);
        if (state.invalid) return false;
        if (state.remaining == 0) return true;
        if (queue.count > 0) continue;
        state.HiddenSingles(queue);
        if (state.invalid) return false;
        if (queue.count == 0) return true;
    }
}

void TrialSolver::Remember(const Cells& differing) {
    known[knownNext] = differing;
    knownNext = (knownNext + 1) % MAX_KNOWN;
    if (knownCount < MAX_KNOWN) ++knownCount;
}

SudokuState& TrialSolver::StateAt(int depth) {
    while (static_cast<int>(stack.size()) <= depth) stack.emplace_back();
    return stack[depth];
}
