// Fuzzes numerella-cli's reading of its options and puzzle lines. The input's first line is
// the command line (arguments separated by spaces), the rest is standard input. Every input
// line must give one result line or one "error: line N" report (and only a line of 81
// characters or more a result), a solution must be a full valid grid that keeps the givens,
// and a hint must point at an empty cell.
#include "cli.h"
#include "fuzz_check.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr size_t NUM_CELLS = 81;

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) words.emplace_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs that would only take long, not read differently: reading files, or asking for many
// puzzles or solution counts.
bool TooSlow(const std::vector<std::string>& args) {
    if (!args.empty() && args[0] == "inspect") return true;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        const int64_t cap = args[i] == "--count" ? 2 : args[i] == "--max" ? 50 : -1;
        if (cap < 0) continue;
        int64_t value = 0;
        const std::string& text = args[i + 1];
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && value > cap) return true;
    }
    return false;
}

// A complete grid in which every row, column and box holds 1-9 once, keeping the givens.
bool SolvesGivens(std::string_view solution, std::string_view givens) {
    for (size_t c = 0; c < NUM_CELLS; ++c) {
        if (solution[c] < '1' || solution[c] > '9') return false;
        if (givens[c] >= '1' && givens[c] <= '9' && givens[c] != solution[c]) return false;
    }
    for (size_t i = 0; i < 9; ++i) {
        unsigned row = 0, col = 0, box = 0;
        for (size_t j = 0; j < 9; ++j) {
            row |= 1u << (solution[i * 9 + j] - '1');
            col |= 1u << (solution[j * 9 + i] - '1');
            box |= 1u << (solution[(i / 3) * 27 + (i % 3) * 3 + (j / 3) * 9 + j % 3] - '1');
        }
        if (row != 511 || col != 511 || box != 511) return false;
    }
    return true;
}

// The numbers of the input lines reported as "error: line N: ...".
std::set<size_t> ReportedLines(const std::string& err) {
    constexpr std::string_view PREFIX = "error: line ";
    std::set<size_t> reported;
    for (const std::string& line : Lines(err)) {
        if (line.rfind(PREFIX, 0) != 0) continue;
        size_t number = 0;
        std::from_chars(line.data() + PREFIX.size(), line.data() + line.size(), number);
        reported.insert(number);
    }
    return reported;
}

void CheckPuzzleLines(const std::string& command, const std::string& input, const std::string& out,
                      const std::string& err) {
    const std::vector<std::string> lines = Lines(input);
    const std::set<size_t> reported = ReportedLines(err);
    std::vector<std::string> puzzles;  // the lines read as puzzles: those not reported
    for (size_t number = 1; number <= lines.size(); ++number) {
        if (reported.count(number)) continue;
        FUZZ_CHECK(lines[number - 1].size() >= NUM_CELLS);
        puzzles.push_back(lines[number - 1]);
    }
    FUZZ_CHECK(puzzles.size() + reported.size() == lines.size());
    const std::vector<std::string> results = Lines(out);
    FUZZ_CHECK(results.size() == puzzles.size());

    for (size_t i = 0; i < results.size(); ++i) {
        const std::string& result = results[i];
        if (command == "solve") {
            FUZZ_CHECK(result.size() > NUM_CELLS + 1);
            const std::string_view solution(result.data(), NUM_CELLS);
            const bool none = result.compare(NUM_CELLS, 3, " 0 ") == 0;
            FUZZ_CHECK(none ? solution == std::string(NUM_CELLS, '.') : SolvesGivens(solution, puzzles[i]));
        } else if (command == "hint") {
            int cell = -2;
            std::from_chars(result.data(), result.data() + result.size(), cell);
            FUZZ_CHECK(cell >= -1 && cell < static_cast<int>(NUM_CELLS));
            if (cell >= 0) FUZZ_CHECK(puzzles[i][cell] < '1' || puzzles[i][cell] > '9');
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = std::min(text.find('\n'), text.size());
    const std::vector<std::string> args = Words(text.substr(0, lineEnd));
    if (TooSlow(args)) return 0;
    const std::string input(text.substr(std::min(lineEnd + 1, text.size())));

    std::istringstream in(input);
    std::ostringstream out, err;
    const int code = RunCli(args, in, out, err);
    FUZZ_CHECK(code >= 0 && code <= 2);
    const bool readsPuzzles = !args.empty() && (args[0] == "solve" || args[0] == "grade" || args[0] == "hint");
    if (readsPuzzles && code != 2) CheckPuzzleLines(args[0], input, out.str(), err.str());
    if (code == 0) FUZZ_CHECK(err.str().empty());
    return 0;
}
