/*
 * Turns a grid into one hint by a single pass over the solving techniques. Hint queues the filled
 * cells, lets the state apply them, and answers with the first technique that yields something: a
 * leftover naked single, a hidden single, then a guess cell. HintInfo carries the cell and the
 * reason, which Explain puts into words.
 */
#include "hinter.h"

#include <array>

namespace {
bool IsFilled(int value) { return value >= 1 && value <= 9; }
}  // namespace

std::optional<Hinter::HintInfo> Hinter::Hint(const Grid& digits) {
    state.Clear();
    queue.Clear();
    for (int c = 0; c < NUM_CELLS; ++c)
        if (IsFilled(digits[c])) queue.Add(c, 1 << (digits[c] - 1), 0);
    std::array<int, NUM_CELLS> placed{};
    state.ProcessQueue(queue, placed);

    // When two filled digits clash, the placement stops with the filled cells still queued:
    // those are no naked singles, and the contradiction means there is no hint.
    if (queue.count > 0 && !IsFilled(digits[queue.cell[0]]))
        return HintInfo(queue.cell[0], Reason::NakedSingle, queue.hint[0]);
    if (state.remaining == 0 || state.invalid) return std::nullopt;

    state.HiddenSingles(queue);
    if (queue.count > 0) {
        int pick = 0;
        for (int i = 0; i < queue.count; ++i) {
            // Groups 18-26 are boxes. The first box entry wins; with none, pick stays 0 and the
            // first entry is used. Hints 4, 12, 20 choose the third.
            if (queue.hint[i] >= 18) {
                pick = i;
                break;
            }
        }
        return HintInfo(queue.cell[pick], Reason::HiddenSingle, queue.hint[pick]);
    }
    // Tested after the queue, so a single queued before the contradiction was met still becomes
    // the hint.
    if (state.invalid) return std::nullopt;

    state.Guess(queue);
    if (queue.count == 0) return std::nullopt;
    return HintInfo(queue.cell[0], Reason::BestGuess, queue.hint[0]);
}

std::string Hinter::HintInfo::Explain(const Puzzle* /*puzzle*/) const {
    switch (reason) {
        case Reason::NakedSingle:
            return "Only one number is possible\nas all others can be found\nin the row, column or box.";
        case Reason::HiddenSingle:
            return std::string("One of the possible\nnumbers is not allowed\nanywhere else in the ") +
                   (extra < 9 ? "row." : extra < 18 ? "column." : "box.");
        case Reason::BestGuess:
            return "This cell has just " + std::to_string(extra) + " possible numbers to consider.";
    }
    return "Consider the different possible numbers.";
}
