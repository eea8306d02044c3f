/*
 * Replays a puzzle as a list of worded steps. Explain(givens) gets the solution from Solver, then
 * the two-grid Explain queues the givens and loops: apply the queue, look for hidden singles, then
 * locked candidates, then guess, until no cell is left. These stages share board, solvedDigits,
 * remaining and the queue, and write to the result through steps. A stage returns false on a
 * contradiction or a departure from the target solution, which ends the walk unsolved. The static
 * functions work on finished steps alone.
 */
#include "step_explainer.h"

#include "bit_utils.h"
#include "hinter.h"
#include "solver.h"
#include "sudoku_state.h"

#include <algorithm>

namespace {
const auto& cellRowGrp = SudokuUtils::cellRowGrp;
const auto& cellColGrp = SudokuUtils::cellColGrp;
const auto& cellBoxGrp = SudokuUtils::cellBoxGrp;
const auto& grpCells = SudokuUtils::grpCells;
const auto& linkCells = SudokuUtils::linkCells;
const auto& linkStrips = SudokuUtils::linkStrips;
const auto& numBits = BitUtils::numBits;
constexpr int ALL_DIGITS = 511;
// More rounds than any walk needs: every round places or removes at least one candidate.
constexpr int MAX_ROUNDS = 81 * 9;

// Expects a mask with one bit set: bit d-1 stands for digit d, so 16 gives 5.
int DigitOf(int mask) { return 1 + BitUtils::firstBitNum[mask & ALL_DIGITS]; }

std::string CellName(int cell) {
    return "r" + std::to_string(cell / 9 + 1) + "c" + std::to_string(cell % 9 + 1);
}

// Groups 0-8 are rows, 9-17 columns and 18-26 boxes; group 22 becomes "box 5".
std::string GroupName(int grp) {
    const char* kind = grp < 9 ? "row " : grp < 18 ? "column " : "box ";
    return kind + std::to_string(grp % 9 + 1);
}

// Expects a row or column group, 0-17; a box group would read as "column".
const char* LineWord(int grp) { return grp < 9 ? "row" : "column"; }

std::string DigitList(int mask) {
    std::string out;
    for (int d = 1; d <= 9; ++d) {
        if (!(mask & (1 << (d - 1)))) continue;
        // A nonzero mask >> d means higher digits follow, so the last one gets "or": mask 146
        // gives "2, 5 or 8".
        if (!out.empty()) out += mask >> d ? ", " : " or ";
        out += std::to_string(d);
    }
    return out;
}
}  // namespace

StepExplainer::Result StepExplainer::Explain(const Grid& givens) {
    Result result;
    result.givens = givens;
    Grid solution = givens;
    SudokuInfo info;
    Solver solver;
    // The limit of 2 lets the solver notice a second solution. On failure the result holds just
    // the givens, with no steps and an empty grading.
    if (!solver.Solve(solution, 2, info)) return result;
    result = Explain(givens, solution);
    // Set after the walk, because the assignment above replaces the whole result.
    result.grading = info;
    return result;
}

StepExplainer::Result StepExplainer::Explain(const Grid& givens, const Grid& solution) {
    Result result;
    result.givens = givens;
    result.solution = solution;
    board.fill(ALL_DIGITS);
    solvedDigits.fill(0);
    remaining = NUM_CELLS;
    lastGuess = 0;
    round = 0;
    count = 0;
    target = &solution;
    steps = &result.steps;
    for (int c = 0; c < NUM_CELLS; ++c) {
        // Later code shifts by the solution digit minus one, so a cell outside 1-9 ends the walk
        // before it starts.
        if (solution[c] < 1 || solution[c] > 9) return result;
        if (givens[c] >= 1 && givens[c] <= 9) Add(c, 1 << (givens[c] - 1), 0, Kind::Given);
    }

    bool ok = true;
    while (ok && remaining > 0 && round < MAX_ROUNDS) {
        ++round;
        if (count > 0) ok = ProcessQueue();
        if (!ok || remaining == 0) break;
        ok = HiddenSingles();
        if (!ok) break;
        if (count > 0) {
            // ProcessBulk may have left naked singles in the queue before this search. They are
            // stamped too, since Solver also tests the length of its whole queue when it counts a
            // search.
            for (int i = 0; i < count; ++i) queue[i].searchQueued = count;
            continue;
        }
        ok = LockedCandidates();
        // Removals that leave no single do not start a new round: with nothing queued, the guess
        // follows at once, the same order as in Solver.
        if (!ok || count > 0) continue;
        ok = Guess();
    }
    steps = nullptr;
    target = nullptr;
    result.solved = ok && remaining == 0;
    return result;
}

void StepExplainer::Add(int cell, int mask, int tag, Kind kind, bool afterLocked) {
    if (count >= QUEUE_DEPTH) return;
    queue[count++] = Entry{cell, mask, tag, kind, afterLocked, 0};
}

// Leaves the candidates of the other cells alone: ProcessIncremental strikes them right after,
// ProcessBulk in one sweep at the end. A board value of 0 marks a filled cell, which later scans
// pass over.
void StepExplainer::Place(int cell, int mask) {
    board[cell] = 0;
    solvedDigits[cellRowGrp[cell]] |= mask;
    solvedDigits[cellColGrp[cell]] |= mask;
    solvedDigits[cellBoxGrp[cell]] |= mask;
    --remaining;
}

// Must run before Place, which zeroes the board entry that a guess reads for its options. Givens
// are placed without a step.
void StepExplainer::Record(const Entry& e) {
    if (e.kind == Kind::Given) return;
    Step s;
    s.cell = e.cell;
    s.digit = DigitOf(e.mask);
    // This is the round that applies the entry: singles queued by the search of round 4 are
    // recorded in round 5, together under that number.
    s.round = round;
    s.searchQueued = e.searchQueued;
    s.afterLocked = e.afterLocked;
    switch (e.kind) {
        case Kind::Hidden:
            s.technique = Technique::HiddenSingle;
            s.groups = {e.tag};
            s.explanation = Hinter::HintInfo(e.cell, Hinter::Reason::HiddenSingle, e.tag).Explain();
            break;
        case Kind::Guess:
            s.technique = Technique::Guess;
            s.options = board[e.cell];
            s.explanation = Hinter::HintInfo(e.cell, Hinter::Reason::BestGuess, e.tag).Explain() +
                            "\nNo logic is left: guess among " + DigitList(s.options) +
                            ".\nThe solution's branch takes " + std::to_string(s.digit) + ".";
            break;
        default:
            s.technique = Technique::NakedSingle;
            s.groups = {cellRowGrp[e.cell], cellColGrp[e.cell], cellBoxGrp[e.cell]};
            s.explanation = Hinter::HintInfo(e.cell, Hinter::Reason::NakedSingle, 0).Explain();
            break;
    }
    steps->push_back(std::move(s));
}

bool StepExplainer::ProcessQueue() {
    // Short queues are followed through at once, including the singles they cause; longer ones,
    // such as the opening givens, are placed together and leave new singles queued for the next
    // round.
    const bool ok = count <= 3 ? ProcessIncremental() : ProcessBulk();
    return ok;
}

bool StepExplainer::ProcessIncremental() {
    // count grows while the loop runs, as Add appends new naked singles, so a chain of them is
    // worked off in this one call.
    for (int i = 0; i < count; ++i) {
        const Entry e = queue[i];
        const int c = e.cell;
        // The same cell can be queued twice, for instance as a hidden single of its row and of its
        // box; the first entry makes the step and the second is skipped.
        if (board[c] == 0) continue;
        const int m = e.mask;
        if ((m & board[c]) == 0 || DigitOf(m) != (*target)[c]) return false;
        Record(e);
        Place(c, m);
        for (int p : linkCells[c]) {
            int b = board[p];
            // Testing for the bit first means a cell is queued just when this strike leaves it one
            // candidate: 18 (digits 2 and 5) minus 16 becomes 2, and digit 2 is queued. Filled
            // cells hold 0 and never match.
            if (b & m) {
                b &= ~m;
                board[p] = b;
                if (b == 0) return false;
                if (numBits[b] == 1) Add(p, b, 0, Kind::Naked);
            }
        }
    }
    count = 0;
    return true;
}

bool StepExplainer::ProcessBulk() {
    for (int i = 0; i < count; ++i) {
        const Entry& e = queue[i];
        const int c = e.cell;
        if (board[c] == 0) continue;
        const int m = e.mask;
        // Candidates of other cells are not updated until the sweep below, so a clash between two
        // entries shows up only in solvedDigits: a second 5 in a row finds bit 16 already set
        // there.
        if ((m & board[c]) == 0 || (solvedDigits[cellRowGrp[c]] & m) || (solvedDigits[cellColGrp[c]] & m) ||
            (solvedDigits[cellBoxGrp[c]] & m) || DigitOf(m) != (*target)[c])
            return false;
        Record(e);
        Place(c, m);
    }
    // Emptied before the sweep, because the sweep refills the queue from its first slot.
    count = 0;
    for (int c = 0; c < NUM_CELLS; ++c) {
        int b = board[c];
        const int used = solvedDigits[cellRowGrp[c]] | solvedDigits[cellColGrp[c]] | solvedDigits[cellBoxGrp[c]];
        if (b & used) {
            b &= ~used;
            board[c] = b;
            if (b == 0) return false;
            if (numBits[b] == 1) Add(c, b, 0, Kind::Naked);
        }
    }
    return true;
}

bool StepExplainer::HiddenSingles() {
    for (int g = 0; g < SudokuUtils::NUM_GRPS; ++g) {
        const auto& cells = grpCells[g];
        int seen = 0, multi = 0;
        for (int c : cells) {
            const int b = board[c];
            // multi collects digits met at least twice, so it must be updated before seen. Two
            // cells with masks 3 and 6 give seen 7 and multi 2, leaving singles 5: digits 1 and 3.
            multi |= seen & b;
            seen |= b;
        }
        // A digit that is neither placed in the group nor a candidate of one of its cells has no
        // place left.
        if ((seen | solvedDigits[g]) != ALL_DIGITS) return false;
        int singles = seen & ~multi;
        if (singles == 0) continue;
        for (int c : cells) {
            if (singles == 0) break;
            const int d = board[c] & singles;
            if (d == 0) continue;
            // One cell is the sole place for two digits, which cannot both go there.
            if (numBits[d] >= 2) return false;
            Add(c, d, g, Kind::Hidden);
            singles &= ~d;
        }
        // The search ends after the first group that brings the queue above one entry; with a
        // single entry it goes on through the remaining groups.
        if (count > 1) return true;
    }
    return true;
}

bool StepExplainer::LockedCandidates() {
    std::array<int, SudokuUtils::NUM_STRIPS> strips{};
    for (int band = 0; band < SudokuUtils::NUM_BANDS; ++band) {
        const int firstLine = band * 3;
        for (int j = 0; j < SudokuUtils::NUM_STRIPS; ++j) {
            const auto& line = grpCells[firstLine + j / 3];
            const int p = 3 * (j % 3);
            // A strip is the three cells shared by a line and a box. Strip j lies in line j / 3 of
            // the band and holds the union of its cells' candidates.
            strips[j] = board[line[p]] | board[line[p + 1]] | board[line[p + 2]];
        }
        for (int k = 0; k < SudokuUtils::NUM_STRIPS; ++k) {
            const auto& l = linkStrips[k];
            const int inLine = strips[l[0]] | strips[l[1]];
            // Keeps the strip's digits that also occur in exactly one of the two remainders, line
            // or box. If 3 is in the strip and elsewhere in the line but not elsewhere in the box,
            // the box needs it in the strip, so the line loses it. A digit in both remainders
            // proves nothing, and one in neither has nothing to remove.
            const int a = strips[k] & (inLine ^ (strips[l[2]] | strips[l[3]]));
            if (a == 0) continue;
            const int lineGrp = firstLine + k / 3;
            const int boxGrp = cellBoxGrp[grpCells[lineGrp][3 * (k % 3)]];
            // One step per digit, told before the removal changes the board.
            for (int m = a; m != 0; m &= m - 1) {
                // m & -m isolates the lowest digit. Digits are handled apart because one strip can
                // be pointing for one digit and claiming for another.
                const int d = m & -m;
                Step s;
                s.digit = DigitOf(d);
                s.round = round;
                const bool pointing = (inLine & d) != 0;
                s.technique = pointing ? Technique::Pointing : Technique::Claiming;
                s.groups = pointing ? std::vector<int>{boxGrp, lineGrp} : std::vector<int>{lineGrp, boxGrp};
                for (int c : grpCells[pointing ? boxGrp : lineGrp])
                    if (board[c] & d) s.cells.push_back(c);
                // Pointing clears the rest of the line, claiming the rest of the box.
                for (int c : grpCells[pointing ? lineGrp : boxGrp]) {
                    const bool inStrip = cellBoxGrp[c] == boxGrp &&
                                         (cellRowGrp[c] == lineGrp || cellColGrp[c] == lineGrp);
                    if ((board[c] & d) && !inStrip) s.removed.push_back(c);
                }
                // strips is read once per band and not refreshed after removals, so a later strip
                // can call for a removal already made; no step is told for it.
                if (s.removed.empty()) continue;
                const std::string digit = std::to_string(s.digit);
                const std::string line = LineWord(lineGrp);
                s.explanation = pointing
                    ? "In this box the " + digit + " can only be\nin one " + line + ", so it is not\nallowed anywhere else in the " + line + "."
                    : "In this " + line + " the " + digit + " can only be\nin one box, so it is not\nallowed anywhere else in the box.";
                steps->push_back(std::move(s));
            }
            // Striking from both remainders is enough for either technique, since each digit in a
            // is absent from one of them.
            for (int s : l) {
                const auto& line = grpCells[firstLine + s / 3];
                const int p = 3 * (s % 3);
                for (int q = p; q < p + 3; ++q) {
                    const int c = line[q];
                    int b = board[c];
                    if (b & a) {
                        b &= ~a;
                        board[c] = b;
                        if (b == 0) return false;
                        if (numBits[b] == 1) Add(c, b, 0, Kind::Naked, true);
                    }
                }
            }
        }
    }
    // Removals are not compared with the solution as placements are, so this checks that each open
    // cell still holds its solution digit.
    for (int c = 0; c < NUM_CELLS; ++c)
        if (board[c] != 0 && !(board[c] & (1 << ((*target)[c] - 1)))) return false;
    return true;
}

bool StepExplainer::Guess() {
    // Starts above the nine candidates a cell can have, so a value still at 10 means no cell was
    // found.
    int best = 10;
    const int bestCell = SudokuState::GuessCell(board, lastGuess, best);
    if (best == 10 || board[bestCell] == 0) return false;
    lastGuess = bestCell;
    // Taking the solution's digit means there is no branch to undo, so unlike Solver this walk
    // keeps no snapshots.
    const int d = 1 << ((*target)[bestCell] - 1);
    if (!(board[bestCell] & d)) return false;
    Add(bestCell, d, best, Kind::Guess);
    return true;
}

SudokuInfo StepExplainer::Count(const std::vector<Step>& steps, const Grid& givens) {
    SudokuInfo info;
    info.numClues = SudokuUtils::NumDigits(givens);
    // Rounds start at 1, so -1 matches no step and the first search is counted.
    int lastSearch = -1, lastLocked = -1;
    for (const Step& s : steps) {
        if (s.technique == Technique::Guess) ++info.numGuesses;
        // Placements queued by one search share a round, so they count once: three steps of round
        // 5 with searchQueued 3 add 1 to numHidden and nothing to numOneHidden.
        if (s.searchQueued > 0 && s.round != lastSearch) {
            lastSearch = s.round;
            ++info.numHidden;
            if (s.searchQueued == 1) ++info.numOneHidden;
        }
        if (s.afterLocked && s.round != lastLocked) {
            lastLocked = s.round;
            ++info.numLocked;
        }
    }
    info.numSolutions = 1;
    info.CalcLevel();
    return info;
}

int StepExplainer::Difficulty(const Step& step) {
    switch (step.technique) {
        case Technique::NakedSingle: return 1;
        case Technique::HiddenSingle: return !step.groups.empty() && step.groups[0] >= 18 ? 2 : 3;
        case Technique::Pointing:
        case Technique::Claiming: return 4;
        case Technique::Guess: return 5;
    }
    return 0;
}

int StepExplainer::Hardest(const std::vector<Step>& steps) {
    int best = -1, bestLevel = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const int d = Difficulty(steps[i]);
        // The strict comparison keeps the earliest of equals: difficulties 1, 3, 3, 2 return index
        // 1.
        if (d > bestLevel) {
            bestLevel = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Grid StepExplainer::GridAfter(const Result& result, int count) {
    Grid g = result.givens;
    // A count past the end gives the grid after the last step, and zero or less gives the givens.
    // Eliminations use up part of the count without placing a digit.
    const int n = std::min<int>(count, static_cast<int>(result.steps.size()));
    for (int i = 0; i < n; ++i) {
        const Step& s = result.steps[i];
        if (s.IsPlacement()) g[s.cell] = s.digit;
    }
    return g;
}

const char* StepExplainer::TechniqueName(Technique technique) {
    switch (technique) {
        case Technique::NakedSingle: return "naked single";
        case Technique::HiddenSingle: return "hidden single";
        case Technique::Pointing: return "pointing";
        case Technique::Claiming: return "claiming";
        case Technique::Guess: return "guess";
    }
    return "";
}

std::string StepExplainer::Describe(const Step& step) {
    std::string out;
    if (step.IsPlacement()) {
        out = CellName(step.cell) + " = " + std::to_string(step.digit) + " " + TechniqueName(step.technique);
        if (step.technique == Technique::HiddenSingle) out += " (" + GroupName(step.groups[0]) + ")";
        if (step.technique == Technique::Guess) out += " (of " + DigitList(step.options) + ")";
        return out;
    }
    // Relies on the two groups stored by LockedCandidates, so pointing prints the box first and
    // claiming the line first.
    out = std::string(TechniqueName(step.technique)) + " " + std::to_string(step.digit) + ": " +
          GroupName(step.groups[0]) + ", " + GroupName(step.groups[1]) + " -x";
    for (int c : step.removed) out += " " + CellName(c);
    return out;
}
