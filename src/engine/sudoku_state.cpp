#include "sudoku_state.h"

#include "bit_utils.h"
#include "digit_queue.h"
#include "sudoku_utils.h"

int SudokuState::lastGuess = 0;
std::array<int, SudokuState::NUM_STRIPS> SudokuState::strips{};

namespace {
const auto& cellRowGrp = SudokuUtils::cellRowGrp;
const auto& cellColGrp = SudokuUtils::cellColGrp;
const auto& cellBoxGrp = SudokuUtils::cellBoxGrp;
const auto& grpCells = SudokuUtils::grpCells;
const auto& linkCells = SudokuUtils::linkCells;
const auto& linkStrips = SudokuUtils::linkStrips;
const auto& numBits = BitUtils::numBits;
constexpr int ALL_DIGITS = 511;
}  // namespace

void SudokuState::Clear() {
    board.fill(ALL_DIGITS);
    solved.fill(0);
    invalid = false;
    guessRemain = 0;
    remaining = NUM_CELLS;
    guessCell = -1;
}

void SudokuState::CopyFrom(const SudokuState& from) {
    board = from.board;
    solved = from.solved;
    invalid = from.invalid;
    remaining = from.remaining;
    guessCell = -1;
    guessRemain = 0;
}

void SudokuState::Place(int cell, int mask, std::array<int, NUM_CELLS>& solutionMasks) {
    board[cell] = 0;
    solutionMasks[cell] = mask;
    solved[cellRowGrp[cell]] |= mask;
    solved[cellColGrp[cell]] |= mask;
    solved[cellBoxGrp[cell]] |= mask;
    --remaining;
}

void SudokuState::ProcessQueue(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks) {
    if (queue.count <= 3) {
        if (ProcessIncremental(queue, solutionMasks)) queue.Clear();
    } else {
        ProcessBulk(queue, solutionMasks);
    }
}

// Returns false when a contradiction stopped it (the queue is then left as it is).
bool SudokuState::ProcessIncremental(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks) {
    for (int i = 0; i < queue.count; ++i) {
        const int c = queue.cell[i];
        if (board[c] == 0) continue;
        const int m = queue.mask[i];
        if ((m & board[c]) == 0) {
            invalid = true;
            return false;
        }
        Place(c, m, solutionMasks);
        for (int p : linkCells[c]) {
            int b = board[p];
            if (b & m) {
                b &= ~m;
                board[p] = b;
                if (b == 0) {
                    invalid = true;
                    return false;
                }
                if (numBits[b] == 1) queue.Add(p, b, 0);
            }
        }
    }
    return true;
}

bool SudokuState::ProcessBulk(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks) {
    for (int i = 0; i < queue.count; ++i) {
        const int c = queue.cell[i];
        if (board[c] == 0) continue;
        const int m = queue.mask[i];
        if ((m & board[c]) == 0 || (solved[cellRowGrp[c]] & m) || (solved[cellColGrp[c]] & m) ||
            (solved[cellBoxGrp[c]] & m)) {
            invalid = true;
            return false;
        }
        Place(c, m, solutionMasks);
    }
    queue.Clear();
    for (int c = 0; c < NUM_CELLS; ++c) {
        int b = board[c];
        const int used = solved[cellRowGrp[c]] | solved[cellColGrp[c]] | solved[cellBoxGrp[c]];
        if (b & used) {
            b &= ~used;
            board[c] = b;
            if (b == 0) {
                invalid = true;
                return false;
            }
            if (numBits[b] == 1) queue.Add(c, b, 0);
        }
    }
    return true;
}

void SudokuState::HiddenSingles(DigitQueue& queue) {
    for (int g = 0; g < NUM_GRPS; ++g) {
        const auto& cells = grpCells[g];
        int seen = 0, multi = 0;
        for (int c : cells) {
            const int b = board[c];
            multi |= seen & b;
            seen |= b;
        }
        if ((seen | solved[g]) != ALL_DIGITS) {
            invalid = true;
            return;
        }
        int singles = seen & ~multi;
        if (singles == 0) continue;
        for (int c : cells) {
            if (singles == 0) break;
            const int d = board[c] & singles;
            if (d == 0) continue;
            if (numBits[d] >= 2) {
                invalid = true;
                return;
            }
            queue.Add(c, d, g);
            singles &= ~d;
        }
        if (queue.count > 1) return;
    }
}

void SudokuState::LockedCandidates(DigitQueue& queue) {
    for (int band = 0; band < NUM_BANDS; ++band) {
        const int firstLine = band * 3;
        for (int j = 0; j < NUM_STRIPS; ++j) {
            const auto& line = grpCells[firstLine + j / 3];
            const int p = 3 * (j % 3);
            strips[j] = board[line[p]] | board[line[p + 1]] | board[line[p + 2]];
        }
        for (int k = 0; k < NUM_STRIPS; ++k) {
            const auto& l = linkStrips[k];
            const int a = strips[k] & ((strips[l[0]] | strips[l[1]]) ^ (strips[l[2]] | strips[l[3]]));
            if (a == 0) continue;
            for (int s : l) {
                const auto& line = grpCells[firstLine + s / 3];
                const int p = 3 * (s % 3);
                for (int q = p; q < p + 3; ++q) {
                    const int c = line[q];
                    int b = board[c];
                    if (b & a) {
                        b &= ~a;
                        board[c] = b;
                        if (b == 0) {
                            invalid = true;
                            return;
                        }
                        if (numBits[b] == 1) queue.Add(c, b, 0);
                    }
                }
            }
        }
    }
}

void SudokuState::Guess(DigitQueue& queue) {
    int best = 10;
    int bestCell = lastGuess;
    int c = lastGuess;
    for (int n = 0; n < NUM_CELLS; ++n) {
        const int k = numBits[board[c]];
        if (k >= 2 && k < best) {
            best = k;
            bestCell = c;
            if (k == 2) break;
        }
        if (++c == NUM_CELLS) c = 0;
    }
    const int cands = board[bestCell];
    if (best == 10 || cands == 0) {
        // No cell left to guess in: nothing can be tried from this snapshot.
        invalid = true;
        return;
    }
    lastGuess = bestCell;
    guessCell = bestCell;
    const int d = cands & -cands;
    guessRemain = cands & ~d;
    queue.Add(bestCell, d, best);
}
