#include "sudoku_state.h"

#include "bit_utils.h"
#include "digit_queue.h"
#include "sudoku_utils.h"

#include <cstring>

namespace {
const auto& cellRowGrp = SudokuUtils::cellRowGrp;
const auto& cellColGrp = SudokuUtils::cellColGrp;
const auto& cellBoxGrp = SudokuUtils::cellBoxGrp;
const auto& grpCells = SudokuUtils::grpCells;
const auto& linkStrips = SudokuUtils::linkStrips;
const auto& numBits = BitUtils::numBits;
constexpr int ALL_DIGITS = 511;

using CellBits = std::array<uint64_t, 2>;
constexpr int BAND_SPLIT = 54;  // the first cell of the second word
constexpr int CellWord(int c) { return c >= BAND_SPLIT ? 1 : 0; }
constexpr uint64_t CellBit(int c) { return uint64_t{1} << (c >= BAND_SPLIT ? c - BAND_SPLIT : c); }
constexpr CellBits ALL_CELLS = {(uint64_t{1} << BAND_SPLIT) - 1,
                                (uint64_t{1} << (SudokuState::NUM_CELLS - BAND_SPLIT)) - 1};
constexpr uint32_t ALL_GROUPS = (uint32_t{1} << SudokuState::NUM_GRPS) - 1;

constexpr int RowOf(int c) { return c / 9; }
constexpr int ColOf(int c) { return c % 9; }
constexpr int BoxOf(int c) { return c / 27 * 3 + c % 9 / 3; }

// The 20 peers of each cell as a set of cells.
constexpr std::array<CellBits, SudokuState::NUM_CELLS> MakePeerBits() {
    std::array<CellBits, SudokuState::NUM_CELLS> t{};
    for (int c = 0; c < SudokuState::NUM_CELLS; ++c) {
        for (int p = 0; p < SudokuState::NUM_CELLS; ++p) {
            const bool peer = RowOf(p) == RowOf(c) || ColOf(p) == ColOf(c) || BoxOf(p) == BoxOf(c);
            if (p != c && peer) t[c][CellWord(p)] |= CellBit(p);
        }
    }
    return t;
}
constexpr auto peerBits = MakePeerBits();

// The three groups of each cell as a set of groups.
constexpr std::array<uint32_t, SudokuState::NUM_CELLS> MakeCellGroups() {
    std::array<uint32_t, SudokuState::NUM_CELLS> t{};
    for (int c = 0; c < SudokuState::NUM_CELLS; ++c)
        t[c] = (uint32_t{1} << RowOf(c)) | (uint32_t{1} << (9 + ColOf(c))) | (uint32_t{1} << (18 + BoxOf(c)));
    return t;
}
constexpr auto cellGroups = MakeCellGroups();

// The groups whose cells make up each band: three rows, or three columns.
constexpr std::array<uint32_t, SudokuState::NUM_BANDS> bandGroups = {
    0007u, 0070u, 0700u, 0007u << 9, 0070u << 9, 0700u << 9};

// The three cells of each strip of each band: bands 0-2 are the rows' bands, strips taken
// along the rows; bands 3-5 the columns', strips down the columns (as grpCells orders them).
constexpr std::array<std::array<std::array<uint8_t, 3>, 9>, SudokuState::NUM_BANDS> MakeBandStripCells() {
    std::array<std::array<std::array<uint8_t, 3>, 9>, SudokuState::NUM_BANDS> t{};
    for (int band = 0; band < SudokuState::NUM_BANDS; ++band) {
        for (int j = 0; j < 9; ++j) {
            const int line = 3 * (band % 3) + j / 3;
            for (int q = 0; q < 3; ++q) {
                const int along = 3 * (j % 3) + q;
                t[band][j][q] = static_cast<uint8_t>(band < 3 ? 9 * line + along : 9 * along + line);
            }
        }
    }
    return t;
}
constexpr auto bandStripCells = MakeBandStripCells();

// Four candidate sets side by side, worked on together.
using Lanes = int __attribute__((vector_size(16)));

Lanes LoadLanes(const int* from) {
    Lanes v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

// One bit per lane that is all ones (a comparison's true), lane 0 lowest.
uint32_t LaneBits(Lanes flags) {
    const Lanes bits = flags & Lanes{1, 2, 4, 8};
    return static_cast<uint32_t>(bits[0] | bits[1] | bits[2] | bits[3]);
}

// Adds the sets (seen, seen twice or more) of more cells to those of a group, lane by lane.
void Join(Lanes& seen, Lanes& multi, Lanes moreSeen, Lanes moreMulti) {
    multi |= moreMulti | (seen & moreSeen);
    seen |= moreSeen;
}
void JoinOne(int& seen, int& multi, int moreSeen, int moreMulti) {
    multi |= moreMulti | (seen & moreSeen);
    seen |= moreSeen;
}

int LowestBit(uint64_t bits) { return __builtin_ctzll(bits); }
}  // namespace

void SudokuState::Clear() {
    board.fill(ALL_DIGITS);
    digitCells.fill(ALL_CELLS);
    touchedGroups = ALL_GROUPS;
    solved.fill(0);
    invalid = false;
    guessRemain = 0;
    remaining = NUM_CELLS;
    guessCell = -1;
}

void SudokuState::CopyFrom(const SudokuState& from) {
    board = from.board;
    digitCells = from.digitCells;
    touchedGroups = from.touchedGroups;
    solved = from.solved;
    invalid = from.invalid;
    remaining = from.remaining;
    guessCell = -1;
    guessRemain = 0;
}

void SudokuState::Restrict(int cell, int keep) {
    const int gone = board[cell] & ~keep;
    if (gone == 0) return;
    Forget(cell, gone);
    board[cell] &= keep;
}

void SudokuState::Forget(int cell, int digits) {
    const int w = CellWord(cell);
    const uint64_t keep = ~CellBit(cell);
    for (; digits != 0; digits &= digits - 1) digitCells[LowestBit(digits)][w] &= keep;
    touchedGroups |= cellGroups[cell];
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
        Forget(c, board[c]);
        Place(c, m, solutionMasks);
        // The peers that hold a digit of m, ascending; each loses those digits.
        CellBits visit{};
        for (int digits = m; digits != 0; digits &= digits - 1) {
            auto& cells = digitCells[LowestBit(digits)];
            for (int w = 0; w < 2; ++w) {
                visit[w] |= cells[w] & peerBits[c][w];
                cells[w] &= ~peerBits[c][w];
            }
        }
        uint32_t changed = 0;
        // A peer left with one candidate is queued by moving the queue's end over its entry,
        // written in any case.
        int count = queue.count;
        const auto visitWord = [&](uint64_t bits, int first) {
            for (; bits != 0; bits &= bits - 1) {
                const int p = first + LowestBit(bits);
                const int b = board[p] & ~m;
                board[p] = b;
                changed |= cellGroups[p];
                if (b == 0) return false;
                if (count < DigitQueue::QUEUE_DEPTH) {
                    queue.cell[count] = p;
                    queue.mask[count] = b;
                    queue.hint[count] = 0;
                    count += (b & (b - 1)) == 0;
                }
            }
            return true;
        };
        const bool alive = visitWord(visit[0], 0) && visitWord(visit[1], BAND_SPLIT);
        queue.count = count;
        if (!alive) {
            invalid = true;
            return false;
        }
        touchedGroups |= changed;
    }
    return true;
}

bool SudokuState::ProcessBulk(DigitQueue& queue, std::array<int, NUM_CELLS>& solutionMasks) {
    touchedGroups = ALL_GROUPS;
    for (int i = 0; i < queue.count; ++i) {
        const int c = queue.cell[i];
        if (board[c] == 0) continue;
        const int m = queue.mask[i];
        if ((m & board[c]) == 0 || (solved[cellRowGrp[c]] & m) || (solved[cellColGrp[c]] & m) ||
            (solved[cellBoxGrp[c]] & m)) {
            invalid = true;
            return false;
        }
        // The cell leaves every digit's cells; its peers leave the placed digit's, which is
        // what the sweep below does to the candidates.
        const int w = CellWord(c);
        for (auto& cells : digitCells) cells[w] &= ~CellBit(c);
        for (int digits = m; digits != 0; digits &= digits - 1) {
            auto& cells = digitCells[LowestBit(digits)];
            cells[0] &= ~peerBits[c][0];
            cells[1] &= ~peerBits[c][1];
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
    // The digits seen in each group and those seen twice or more, all 27 groups at once: the
    // columns four at a time down each band (their sums per band give the boxes), the rows
    // across. Then the groups are searched in order.
    std::array<int, NUM_GRPS> seen, multi;
    Lanes colSeenA{}, colMultiA{}, colSeenB{}, colMultiB{};
    int colSeen8 = 0, colMulti8 = 0;
    for (int band = 0; band < 3; ++band) {
        Lanes bandSeenA{}, bandMultiA{}, bandSeenB{}, bandMultiB{};
        int bandSeen8 = 0, bandMulti8 = 0;
        for (int r = 3 * band; r < 3 * band + 3; ++r) {
            const Lanes a = LoadLanes(&board[9 * r]), b = LoadLanes(&board[9 * r + 4]);
            const int c = board[9 * r + 8];
            Join(bandSeenA, bandMultiA, a, Lanes{});
            Join(bandSeenB, bandMultiB, b, Lanes{});
            JoinOne(bandSeen8, bandMulti8, c, 0);
            Lanes rs = a | b, rm = a & b;
            Join(rs, rm, __builtin_shufflevector(rs, rs, 2, 3, 0, 1), __builtin_shufflevector(rm, rm, 2, 3, 0, 1));
            Join(rs, rm, __builtin_shufflevector(rs, rs, 1, 0, 3, 2), __builtin_shufflevector(rm, rm, 1, 0, 3, 2));
            seen[r] = rs[0];
            multi[r] = rm[0];
            JoinOne(seen[r], multi[r], c, 0);
        }
        int* boxSeen = &seen[18 + 3 * band];
        int* boxMulti = &multi[18 + 3 * band];
        boxSeen[0] = bandSeenA[0];
        boxMulti[0] = bandMultiA[0];
        JoinOne(boxSeen[0], boxMulti[0], bandSeenA[1], bandMultiA[1]);
        JoinOne(boxSeen[0], boxMulti[0], bandSeenA[2], bandMultiA[2]);
        boxSeen[1] = bandSeenA[3];
        boxMulti[1] = bandMultiA[3];
        JoinOne(boxSeen[1], boxMulti[1], bandSeenB[0], bandMultiB[0]);
        JoinOne(boxSeen[1], boxMulti[1], bandSeenB[1], bandMultiB[1]);
        boxSeen[2] = bandSeenB[2];
        boxMulti[2] = bandMultiB[2];
        JoinOne(boxSeen[2], boxMulti[2], bandSeenB[3], bandMultiB[3]);
        JoinOne(boxSeen[2], boxMulti[2], bandSeen8, bandMulti8);
        Join(colSeenA, colMultiA, bandSeenA, bandMultiA);
        Join(colSeenB, colMultiB, bandSeenB, bandMultiB);
        JoinOne(colSeen8, colMulti8, bandSeen8, bandMulti8);
    }
    for (int k = 0; k < 4; ++k) {
        seen[9 + k] = colSeenA[k];
        multi[9 + k] = colMultiA[k];
        seen[13 + k] = colSeenB[k];
        multi[13 + k] = colMultiB[k];
    }
    seen[17] = colSeen8;
    multi[17] = colMulti8;

    // The groups that lack a digit or hold a hidden single, as a set; then those in order.
    uint32_t pending = 0;
    const Lanes all = {ALL_DIGITS, ALL_DIGITS, ALL_DIGITS, ALL_DIGITS}, none{};
    for (int g = 0; g < 24; g += 4) {
        const Lanes s = LoadLanes(&seen[g]), m = LoadLanes(&multi[g]), v = LoadLanes(&solved[g]);
        const Lanes flagged = ((s | v) != all) | ((s & ~m) != none);
        pending |= LaneBits(flagged) << g;
    }
    for (int g = 24; g < NUM_GRPS; ++g)
        pending |= uint32_t((seen[g] | solved[g]) != ALL_DIGITS || (seen[g] & ~multi[g]) != 0) << g;
    for (; pending != 0; pending &= pending - 1) {
        const int g = __builtin_ctz(pending);
        if ((seen[g] | solved[g]) != ALL_DIGITS) {
            invalid = true;
            return;
        }
        int singles = seen[g] & ~multi[g];
        for (int c : grpCells[g]) {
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
    std::array<std::array<int, 9>, 3> columnStrips;
    bool columnStripsTaken = false;
    const uint32_t before = touchedGroups;
    touchedGroups = 0;
    for (int band = 0; band < NUM_BANDS; ++band) {
        // A band none of whose cells lost a candidate since the last pass, which took nothing
        // away there, still holds no locked digit.
        if (((before | touchedGroups) & bandGroups[band]) == 0) continue;
        const auto& cells = bandStripCells[band];
        std::array<int, NUM_STRIPS> lines;
        if (band < 3) {
            const int* first = &board[27 * band];
            for (int j = 0; j < NUM_STRIPS; ++j) lines[j] = first[3 * j] | first[3 * j + 1] | first[3 * j + 2];
        } else {
            // The strips down the columns, all 27 once the rows' bands are done (a band's
            // eliminations stay within its own columns, so the later bands' strips still hold):
            // three rows at a time, four columns a lane.
            if (!columnStripsTaken) {
                columnStripsTaken = true;
                for (int t = 0; t < 3; ++t) {
                    const int* top = &board[27 * t];
                    const Lanes a = LoadLanes(top) | LoadLanes(top + 9) | LoadLanes(top + 18);
                    const Lanes b = LoadLanes(top + 4) | LoadLanes(top + 13) | LoadLanes(top + 22);
                    std::memcpy(&columnStrips[t][0], &a, sizeof a);
                    std::memcpy(&columnStrips[t][4], &b, sizeof b);
                    columnStrips[t][8] = top[8] | top[17] | top[26];
                }
            }
            for (int j = 0; j < NUM_STRIPS; ++j) lines[j] = columnStrips[j % 3][3 * (band - 3) + j / 3];
        }
        for (int k = 0; k < NUM_STRIPS; ++k) {
            const auto& l = linkStrips[k];
            const int a = lines[k] & ((lines[l[0]] | lines[l[1]]) ^ (lines[l[2]] | lines[l[3]]));
            if (a == 0) continue;
            for (int s : l) {
                for (int c : cells[s]) {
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

int SudokuState::GuessCell(const std::array<int, NUM_CELLS>& board, int from, int& fewest) {
    fewest = 10;
    int bestCell = from;
    int c = from;
    for (int n = 0; n < NUM_CELLS; ++n) {
        const int k = numBits[board[c]];
        if (k >= 2 && k < fewest) {
            fewest = k;
            bestCell = c;
            if (k == 2) break;
        }
        if (++c == NUM_CELLS) c = 0;
    }
    return bestCell;
}

void SudokuState::Guess(DigitQueue& queue) {
    int best = 10;
    const int bestCell = GuessCell(board, lastGuess, best);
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
