/*
 * Keeps one text record per mode, so that a newly solved puzzle replaces the previous one of that
 * mode. Record() writes the three fields and Parse() accepts them only when all are well formed,
 * giving no entry otherwise.
 */
#include "last_solved.h"

#include "puzzle.h"

#include "platform/preference_store.h"

#include <charconv>
#include <sstream>

std::string LastSolved::Key(int32_t mode) { return "lastSolved" + std::to_string(mode); }

void LastSolved::Record(int32_t mode, const Puzzle& puzzle) {
    Grid givens{};
    int hints = 0;
    for (int c = 0; c < Puzzle::NUM_CELLS; ++c) {
        // Only clue cells get a digit; the others stay 0 in the grid.
        if (puzzle.cellStates[c] == Puzzle::CellState::Clue) givens[c] = puzzle.solution[c];
        if (puzzle.cellStates[c] == Puzzle::CellState::Reveal) ++hints;
    }
    PreferenceStore::Instance().SetString(
        Key(mode), SudokuUtils::Pack(givens) + " " + std::to_string(puzzle.secs) + " " + std::to_string(hints));
}

std::optional<LastSolved::Entry> LastSolved::Load(int32_t mode) {
    return Parse(PreferenceStore::Instance().GetString(Key(mode), ""));
}

std::optional<LastSolved::Entry> LastSolved::Parse(const std::string& text) {
    std::istringstream in(text);
    std::string digits, secs, hints, rest;
    // Reading a fourth word must fail, so trailing text makes the record invalid.
    if (!(in >> digits >> secs >> hints) || (in >> rest) || digits.size() != SudokuUtils::NUM_CELLS) return std::nullopt;
    for (char ch : digits)
        if (ch != '.' && (ch < '1' || ch > '9')) return std::nullopt;
    Entry entry;
    entry.givens = SudokuUtils::Unpack(digits);
    const auto readInt = [](const std::string& s, auto& value, long long max) {
        long long v = -1;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        // The whole word has to be a number from 0 to max: "12x" stops before the "x" and is
        // refused. Checking as long long keeps the cast below in range.
        if (ec != std::errc() || end != s.data() + s.size() || v < 0 || v > max) return false;
        value = static_cast<std::remove_reference_t<decltype(value)>>(v);
        return true;
    };
    if (!readInt(secs, entry.secs, INT32_MAX) || !readInt(hints, entry.hints, SudokuUtils::NUM_CELLS)) return std::nullopt;
    return entry;
}
