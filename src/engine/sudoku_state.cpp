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
const auto& linkStrips = SudokuUtils::linkStrips;
const auto& numBits = BitUtils::numBits;
constexpr int ALL_DIGITS = 511;

using CellBits = std::array<uint64_t, 2>;
constexpr CellBits ALL_CELLS = {~uint64_t{0}, (uint64_t{1} << (SudokuState::NUM_CELLS - 64)) - 1};

// The 20 peers of each cell as a set of cells.
constexpr std::array<CellBits, SudokuState::NUM_CELLS> MakePeerBits() {
    std::array<CellBits, SudokuState::NUM_CELLS> t{};
    for (int c = 0; c < SudokuState::NUM_CELLS; ++c) {
        for (int p = 0; p < SudokuState::NUM_CELLS; ++p) {
            const bool row = p / 9 == c / 9, col = p % 9 == c % 9;
            const bool box = p / 27 == c / 27 && p % 9 / 3 == c % 9 / 3;
            if (p != c && (row || col || box)) t[c][p / 64] |= uint64_t{1} << (p % 64);
        }
    }
    return t;
}
constexpr auto peerBits = MakePeerBits();

int LowestBit(uint64_t bits) { return __builtin_ctzll(bits); }
}  // namespace

void SudokuState::Clear() {
    board.fill(ALL_DIGITS);
    digitCells.fill(ALL_CELLS);
    solved.fill(0);
    invalid = false;
    guessRemain = 0;
    remaining = NUM_CELLS;
    guessCell = -1;
}

void SudokuState::CopyFrom(const SudokuState& from) {
    board = from.board;
    digitCells = from.digitCells;
    solved = from.solved;
    invalid = from.invalid;
    remaining = from.remaining;
    guessCell = -1;
    guessRemain = 0;
}

void SudokuState::Forget(int cell, int digits) {
    const uint64_t keep = ~(uint64_t{1} << (cell % 64));
    for (; digits != 0; digits &= digits - 1) digitCells[LowestBit(digits)][cell / 64] &= keep;
}

void SudokuState::Place(int cell, int mask, std::array<int, NUM_CELLS>& solutionMasks) {
    Forget(cell, board[cell]);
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
        // The peers that may hold a digit of m, ascending; each loses those digits.
        CellBits visit{};
        for (int digits = m; digits != 0; digits &= digits - 1) {
            auto& cells = digitCells[LowestBit(digits)];
            for (int w = 0; w < 2; ++w) {
                visit[w] |= cells[w] & peerBits[c][w];
                cells[w] &= ~peerBits[c][w];
            }
        }
        for (int w = 0; w < 2; ++w) {
            for (uint64_t bits = visit[w]; bits != 0; bits &= bits - 1) {
                const int p = 64 * w + LowestBit(bits);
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
            Forget(c, b & used);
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
                        Forget(c, b & a);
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
