/*
 * Counts solutions by depth-first search over a stack of SudokuState snapshots that share one
 * queue. Each pass of the loop in Solve applies the queue, then tries hidden singles, locked
 * candidates and a guess, going on to the next while nothing is queued. A contradiction or a
 * counted solution leads to RemoveGuess, which returns to the parent level; the search ends when
 * level 0 is popped or the limit is reached.
 */
#include "solver.h"

#include "bit_utils.h"

Solver::Solver() {
    stack[0] = std::make_unique<SudokuState>();
    state = stack[0].get();
}

bool Solver::Solve(Grid& nums, int maxSolutions, SudokuInfo& info) {
    SudokuState::NewSolve();
    stack_depth = 0;
    state = stack[0].get();
    state->Clear();
    queue.Clear();
    info.Clear();

    for (int c = 0; c < NUM_CELLS; ++c)
        if (nums[c] >= 1 && nums[c] <= 9) queue.Add(c, 1 << (nums[c] - 1), 0);
    info.numClues = queue.count;

    std::array<int, NUM_CELLS> placed{};
    while (stack_depth >= 0) {
        if (queue.count > 0) state->ProcessQueue(queue, placed);
        if (state->remaining >= 1 && !state->invalid) {
            state->HiddenSingles(queue);
            if (queue.count > 0) {
                // Counts searches, not singles: a search that leaves three entries queued adds 1
                // here and nothing to numOneHidden.
                ++info.numHidden;
                if (queue.count == 1) ++info.numOneHidden;
            }
            if (queue.count == 0 && !state->invalid) {
                state->LockedCandidates(queue);
                if (queue.count > 0) ++info.numLocked;
            }
            if (queue.count == 0 && !state->invalid) {
                MakeGuess();
                ++info.numGuesses;
            }
        }
        if (state->invalid) {
            RemoveGuess();
            continue;
        }
        if (state->remaining > 0) continue;

        if (++info.numSolutions == 1) {
            for (int c = 0; c < NUM_CELLS; ++c) nums[c] = 1 + BitUtils::firstBitNum[placed[c] & 511];
        }
        // Proving a single solution takes a limit of at least 2; with 1 the search stops at the
        // first solution and Solve returns true even if others exist.
        if (info.numSolutions >= maxSolutions) break;
        RemoveGuess();
    }

    if (info.numSolutions == 1) {
        info.CalcLevel();
        return true;
    }
    return false;
}

void Solver::MakeGuess() {
    if (stack_depth + 1 >= STACK_DEPTH) {
        // Deeper than any 9x9 search goes; treat as a dead end rather than overrun.
        state->invalid = true;
        return;
    }
    ++stack_depth;
    auto& slot = stack[stack_depth];
    if (!slot) slot = std::make_unique<SudokuState>();
    slot->CopyFrom(*state);
    state = slot.get();
    state->Guess(queue);
}

void Solver::RemoveGuess() {
    // Read before state moves to the parent, because they describe the guess made on the level
    // being dropped.
    const int cell = state->guessCell;
    const int remain = state->guessRemain;
    --stack_depth;
    queue.Clear();
    if (stack_depth < 0) return;
    state = stack[stack_depth].get();
    if (cell < 0) {
        state->invalid = true;
        return;
    }
    // A remain of 130 (digits 2 and 8) narrows the cell; a remain of 2 leaves digit 2 alone, which
    // is queued as a placement.
    if (BitUtils::numBits[remain] < 2) queue.Add(cell, remain, 0);
    else state->Restrict(cell, remain);
}
