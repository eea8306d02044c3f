#include "sudoku_state.h"

#include "bit_utils.h"
#include "digit_queue.h"
#include "sudoku_utils.h"

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
// The same as tables, read without a branch on the band.
constexpr auto MakeCellWords() {
    std::array<uint8_t, SudokuState::NUM_CELLS> t{};
    for (int c = 0; c < SudokuState::NUM_CELLS; ++c) t[c] = static_cast<uint8_t>(CellWord(c));
    return t;
}
constexpr auto MakeCellBits() {
    std::array<uint64_t, SudokuState::NUM_CELLS> t{};
    for (int c = 0; c < SudokuState::NUM_CELLS; ++c) t[c] = CellBit(c);
    return t;
}
constexpr auto cellWords = MakeCellWords();
constexpr auto cellBits = MakeCellBits();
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
#ifdef __SSE2__
    return static_cast<uint32_t>(_mm_movemask_ps(std::bit_cast<__m128>(flags)));
#else
    const Lanes bits = flags & Lanes{1, 2, 4, 8};
    return static_cast<uint32_t>(bits[0] | bits[1] | bits[2] | bits[3]);
#endif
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

// The first of a non-empty set of cells from `from` on, wrapping past the last cell.
int FirstFrom(const CellBits& cells, int from) {
    const int w = CellWord(from);
    CellBits after = cells;
    after[w] &= ~(CellBit(from) - 1);
    if (w == 1) after[0] = 0;
    if (after[0] != 0) return LowestBit(after[0]);
    if (after[1] != 0) return BAND_SPLIT + LowestBit(after[1]);
    if (cells[0] != 0) return LowestBit(cells[0]);
    return BAND_SPLIT + LowestBit(cells[1]);
}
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
    const int w = cellWords[cell];
    const uint64_t keep = ~cellBits[cell];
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
        // The cell leaves every digit's cells: nine fixed steps, cheaper than a walk over its
        // candidates whose length the branch predictor cannot know.
        const int word = cellWords[c];
        for (auto& cells : digitCells) cells[word] &= ~cellBits[c];
        touchedGroups |= cellGroups[c];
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
        const int w = cellWords[c];
        for (auto& cells : digitCells) cells[w] &= ~cellBits[c];
        for (int digits = m; digits != 0; digits &= digits - 1) {
            auto& cells = digitCells[LowestBit(digits)];
            cells[0] &= ~peerBits[c][0];
            cells[1] &= ~peerBits[c][1];
        }
        Place(c, m, solutionMasks);
    }
    queue.Clear();
    // Every cell loses the digits placed in its groups, a row at a time, four cells a lane; a
    // cell that lost some and has one left is queued, in cell order. A cell left with none
    // makes the snapshot contradictory (and what else the sweep did no longer matters).
    const Lanes colsA = LoadLanes(&solved[9]), colsB = LoadLanes(&solved[13]);
    const int col8 = solved[17];
    bool emptied = false;
    for (int band = 0; band < 3; ++band) {
        const int* box = &solved[18 + 3 * band];
        const Lanes boxesA = colsA | Lanes{box[0], box[0], box[0], box[1]};
        const Lanes boxesB = colsB | Lanes{box[1], box[1], box[2], box[2]};
        const int box8 = col8 | box[2];
        for (int r = 3 * band; r < 3 * band + 3; ++r) {
            const int row = solved[r];
            const Lanes usedA = boxesA | row, usedB = boxesB | row;
            const int used8 = box8 | row;
            int* cells = &board[9 * r];
            const Lanes a = LoadLanes(cells), b = LoadLanes(cells + 4);
            const int c8 = cells[8];
            const Lanes leftA = a & ~usedA, leftB = b & ~usedB;
            const int left8 = c8 & ~used8;
            std::memcpy(cells, &leftA, sizeof leftA);
            std::memcpy(cells + 4, &leftB, sizeof leftB);
            cells[8] = left8;
            const Lanes none{};
            const Lanes hitA = (a & usedA) != none, hitB = (b & usedB) != none;
            const bool hit8 = (c8 & used8) != 0;
            const Lanes oneA = hitA & (leftA != none) & ((leftA & (leftA - 1)) == none);
            const Lanes oneB = hitB & (leftB != none) & ((leftB & (leftB - 1)) == none);
            const Lanes goneA = hitA & (leftA == none), goneB = hitB & (leftB == none);
            emptied |= (LaneBits(goneA) | LaneBits(goneB)) != 0 || (hit8 && left8 == 0);
            uint32_t singles = LaneBits(oneA) | LaneBits(oneB) << 4 |
                               uint32_t(hit8 && left8 != 0 && (left8 & (left8 - 1)) == 0) << 8;
            for (; singles != 0; singles &= singles - 1) {
                const int k = __builtin_ctz(singles);
                queue.Add(9 * r + k, cells[k], 0);
            }
        }
    }
    if (emptied) {
        invalid = true;
        return false;
    }
    return true;
}

void SudokuState::HiddenSingles(DigitQueue& queue) {
    // The digits seen in each group and those seen twice or more, all 27 groups at once: the
    // columns four at a time down each band (their sums per band give the boxes), the rows
    // across. Then the groups are searched in order.
    std::array<int, NUM_GRPS + 1> seen, multi;  // a spare entry for the boxes' last store
    Lanes colSeenA{}, colMultiA{}, colSeenB{}, colMultiB{};
    int colSeen8 = 0, colMulti8 = 0;
    for (int band = 0; band < 3; ++band) {
        Lanes bandSeenA{}, bandMultiA{}, bandSeenB{}, bandMultiB{};
        int bandSeen8 = 0, bandMulti8 = 0;
        // Each row's cells 0-7 paired into four lanes, its cell 8 in a lane of its own.
        std::array<Lanes, 3> pairSeen, pairMulti;
        const int* last = &board[27 * band + 8];
        const Lanes lastCells = {last[0], last[9], last[18], 0};
        for (int k = 0; k < 3; ++k) {
            const int r = 3 * band + k;
            const Lanes a = LoadLanes(&board[9 * r]), b = LoadLanes(&board[9 * r + 4]);
            const int c = board[9 * r + 8];
            Join(bandSeenA, bandMultiA, a, Lanes{});
            Join(bandSeenB, bandMultiB, b, Lanes{});
            JoinOne(bandSeen8, bandMulti8, c, 0);
            pairSeen[k] = a | b;
            pairMulti[k] = a & b;
        }
        // The three rows folded side by side, a lane each: lanes 0 and 2, 1 and 3 of the rows
        // taken two by two, then the two halves; then cell 8. The fourth lane, written past
        // the band's rows, is overwritten by the next band's or by the columns.
        const Lanes none{};
        Lanes seen01 = __builtin_shufflevector(pairSeen[0], pairSeen[1], 0, 4, 1, 5);
        Lanes multi01 = __builtin_shufflevector(pairMulti[0], pairMulti[1], 0, 4, 1, 5);
        Join(seen01, multi01, __builtin_shufflevector(pairSeen[0], pairSeen[1], 2, 6, 3, 7),
             __builtin_shufflevector(pairMulti[0], pairMulti[1], 2, 6, 3, 7));
        Lanes seen2 = __builtin_shufflevector(pairSeen[2], none, 0, 4, 1, 5);
        Lanes multi2 = __builtin_shufflevector(pairMulti[2], none, 0, 4, 1, 5);
        Join(seen2, multi2, __builtin_shufflevector(pairSeen[2], none, 2, 6, 3, 7),
             __builtin_shufflevector(pairMulti[2], none, 2, 6, 3, 7));
        Lanes rowSeen = __builtin_shufflevector(seen01, seen2, 0, 1, 4, 5);
        Lanes rowMulti = __builtin_shufflevector(multi01, multi2, 0, 1, 4, 5);
        Join(rowSeen, rowMulti, __builtin_shufflevector(seen01, seen2, 2, 3, 6, 7),
             __builtin_shufflevector(multi01, multi2, 2, 3, 6, 7));
        Join(rowSeen, rowMulti, lastCells, none);
        std::memcpy(&seen[3 * band], &rowSeen, sizeof rowSeen);
        std::memcpy(&multi[3 * band], &rowMulti, sizeof rowMulti);
        // The band's three boxes side by side, each the sum of its three columns: (0, 3, 6),
        // (1, 4, 7) and (2, 5, 8) lane by lane. The fourth lane, written past the boxes, is
        // overwritten by the next band's or falls in the spare entry.
        Lanes boxSeen = __builtin_shufflevector(bandSeenA, bandSeenB, 0, 3, 6, 6);
        Lanes boxMulti = __builtin_shufflevector(bandMultiA, bandMultiB, 0, 3, 6, 6);
        Join(boxSeen, boxMulti, __builtin_shufflevector(bandSeenA, bandSeenB, 1, 4, 7, 7),
             __builtin_shufflevector(bandMultiA, bandMultiB, 1, 4, 7, 7));
        Lanes thirdSeen = __builtin_shufflevector(bandSeenA, bandSeenB, 2, 5, 5, 5);
        Lanes thirdMulti = __builtin_shufflevector(bandMultiA, bandMultiB, 2, 5, 5, 5);
        thirdSeen[2] = bandSeen8;
        thirdMulti[2] = bandMulti8;
        Join(boxSeen, boxMulti, thirdSeen, thirdMulti);
        std::memcpy(&seen[18 + 3 * band], &boxSeen, sizeof boxSeen);
        std::memcpy(&multi[18 + 3 * band], &boxMulti, sizeof boxMulti);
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
    {
        // The last three groups with group 23 again, which sets its bit a second time.
        constexpr int g = NUM_GRPS - 4;
        const Lanes s = LoadLanes(&seen[g]), m = LoadLanes(&multi[g]), v = LoadLanes(&solved[g]);
        const Lanes flagged = ((s | v) != all) | ((s & ~m) != none);
        pending |= LaneBits(flagged) << g;
    }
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
        // The band's nine strips as three lines of three, a fourth lane empty: strip k is line
        // k / 3, segment k % 3. A strip links to the other two of its line and the other two of
        // its segment (its box, for rows' bands).
        std::array<int, 12> strips{};
        if (band < 3) {
            const int* first = &board[27 * band];
            for (int j = 0; j < NUM_STRIPS; ++j)
                strips[4 * (j / 3) + j % 3] = first[3 * j] | first[3 * j + 1] | first[3 * j + 2];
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
            for (int j = 0; j < NUM_STRIPS; ++j) strips[4 * (j / 3) + j % 3] = columnStrips[j % 3][3 * (band - 3) + j / 3];
        }
        // The digits of each strip found in just one of its line's rest and its segment's rest,
        // all nine strips at once; the strips are not taken again while the band is worked on.
        const Lanes r0 = LoadLanes(&strips[0]), r1 = LoadLanes(&strips[4]), r2 = LoadLanes(&strips[8]);
        const auto rest = [](Lanes r) {
            return __builtin_shufflevector(r, r, 1, 2, 0, 3) | __builtin_shufflevector(r, r, 2, 0, 1, 3);
        };
        const Lanes a0 = r0 & (rest(r0) ^ (r1 | r2));
        const Lanes a1 = r1 & (rest(r1) ^ (r0 | r2));
        const Lanes a2 = r2 & (rest(r2) ^ (r0 | r1));
        const Lanes any = a0 | a1 | a2;
        if ((any[0] | any[1] | any[2]) == 0) continue;
        std::array<int, 12> locked;
        std::memcpy(&locked[0], &a0, sizeof a0);
        std::memcpy(&locked[4], &a1, sizeof a1);
        std::memcpy(&locked[8], &a2, sizeof a2);
        for (int k = 0; k < NUM_STRIPS; ++k) {
            const int a = locked[4 * (k / 3) + k % 3];
            if (a == 0) continue;
            const auto& l = linkStrips[k];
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
    // The cells with exactly two candidates, counted across the digit sets (seen once, twice,
    // more): when there is one, the first of them from lastGuess on is the guess cell.
    CellBits once{}, twice{}, more{};
    for (const auto& cells : digitCells) {
        for (int w = 0; w < 2; ++w) {
            more[w] |= twice[w] & cells[w];
            twice[w] |= once[w] & cells[w];
            once[w] |= cells[w];
        }
    }
    const CellBits pairs = {twice[0] & ~more[0], twice[1] & ~more[1]};
    int best = 10;
    int bestCell;
    if ((pairs[0] | pairs[1]) != 0) {
        best = 2;
        bestCell = FirstFrom(pairs, lastGuess);
    } else {
        bestCell = GuessCell(board, lastGuess, best);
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
