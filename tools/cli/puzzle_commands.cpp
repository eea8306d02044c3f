/*
 * Makes puzzles from a seed, a level, a day or a pyramid brick and prints each on one line with
 * its solution. Each command collects its options, lets CliOptions record the first conflict, and
 * returns 2 before making any puzzle if something is wrong. What remains is to choose the Puzzle
 * constructor, or SagaState::BrickPuzzle, that fits the options given. The shared Print function
 * keeps the output of all three commands alike.
 */
#include "puzzle_commands.h"

#include "cli_options.h"
#include "engine/sudoku_info.h"
#include "engine/sudoku_utils.h"
#include "model/puzzle.h"
#include "model/unix_time.h"
#include "progress/saga_state.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <ostream>
#include <string_view>

namespace {

using Level = SudokuInfo::Level;

// An empty result means either that --level was not given or that it was wrong. Only the second
// case calls Fail, so callers must check options.Ok() before they take empty as "not given".
std::optional<Level> LevelOption(CliOptions& options) {
    const auto text = options.Text("--level");
    if (!text) return std::nullopt;
    const auto level = CliOptions::ParseLevel(*text);
    if (!level) options.Fail("--level needs Simple, Easy, Medium, Hard or Master (or 1-5), not '" + *text + "'");
    return level;
}

// One part of a date: 1 to maxDigits decimal digits and nothing else.
std::optional<unsigned> DatePart(std::string_view text, size_t maxDigits) {
    unsigned value = 0;
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    // from_chars accepts no plus sign or leading blank, and no minus sign for an unsigned value.
    // It stops quietly at the first other character, so "1x" is caught by comparing ptr with the
    // end.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The local day number of a calendar date written YYYY-MM-DD (the month and the day may have
// one digit). Each part is checked before it becomes a date: the calendar types keep only the
// low bits of values out of their range, which would turn month 257 into January.
std::optional<int32_t> ParseDate(std::string_view text) {
    const size_t first = text.find('-');
    // Without a first hyphen, second takes over npos, so the one test below covers both missing
    // hyphens.
    const size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto y = DatePart(text.substr(0, first), 4);
    // For "2024-3-07" first is 4 and second is 6, so the month is the one character at 5 and the
    // day is "07". A third hyphen would end up in the day and be refused there.
    const auto m = DatePart(text.substr(first + 1, second - first - 1), 2);
    const auto d = DatePart(text.substr(second + 1), 2);
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(*y)), std::chrono::month(*m),
                                           std::chrono::day(*d)};
    // Catches days that the month does not have: 2023-02-29 passes the range checks above but is
    // no date.
    if (!date.ok()) return std::nullopt;
    // Counts days from 1970-01-01, which is day 0, so 1970-01-02 gives 1. No time zone enters into
    // it.
    return static_cast<int32_t>(std::chrono::sys_days(date).time_since_epoch().count());
}

// Daily puts the level first, as its lines differ by level; the other commands start with the
// seed.
void Print(std::ostream& out, const Puzzle& p, bool levelFirst) {
    const char* level = SudokuInfo::LevelEnumName(p.clueInfo.level);
    if (levelFirst) out << level << ' ' << p.seed;
    else out << p.seed << ' ' << level;
    out << ' ' << SudokuUtils::Pack(p.cellValues) << ' ' << SudokuUtils::Pack(p.solution) << '\n';
}

}  // namespace

// generate --seed S | --level L [--count N] | --start-seed S --level L
int PuzzleCommands::Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options("generate", args, {"--seed", "--level", "--count", "--start-seed"}, err);
    const auto seed = options.Int("--seed", 0, Puzzle::NUM_SEEDS - 1);
    const auto startSeed = options.Int("--start-seed", 0, Puzzle::NUM_SEEDS - 1);
    const auto count = options.Int("--count", 1, 1000000);
    const auto level = LevelOption(options);
    // The order of the tests matters: --start-seed without --level fails the second one, so level
    // is known to hold a value wherever it is dereferenced below.
    if (options.Ok()) {
        if (seed && (level || count || startSeed)) options.Fail("--seed takes no other option");
        else if (!seed && !level) options.Fail("give --seed S, --level L [--count N] or --start-seed S --level L");
        else if (startSeed && count) options.Fail("--start-seed makes one puzzle; --count does not apply");
    }
    if (!options.Ok()) return 2;

    // The constructor's arguments decide what is made: a seed alone, a start seed with a level, or
    // a level alone, which is repeated count times.
    if (seed) Print(out, Puzzle(static_cast<int32_t>(*seed)), false);
    else if (startSeed) Print(out, Puzzle(static_cast<int32_t>(*startSeed), *level), false);
    else
        for (int64_t i = 0; i < count.value_or(1); ++i) Print(out, Puzzle(*level), false);
    return 0;
}

// daily [--day N | --date YYYY-MM-DD] [--level L]
int PuzzleCommands::Daily(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options("daily", args, {"--day", "--date", "--level"}, err);
    auto day = options.Int("--day", INT32_MIN, INT32_MAX);
    const auto level = LevelOption(options);
    // A date is turned into a day number and stored in day, so the rest of the function handles
    // both options the same way.
    if (const auto date = options.Text("--date")) {
        if (day) options.Fail("give --day or --date, not both");
        else if (const auto parsed = ParseDate(*date)) day = *parsed;
        else options.Fail("--date needs a calendar date written YYYY-MM-DD, not '" + *date + "'");
    }
    if (!options.Ok()) return 2;

    // With neither option, the current local day is used. The range given for --day makes the cast
    // lossless.
    const auto dayNum = static_cast<int32_t>(day.value_or(UnixTime::LocalTimeDays()));
    // Without --level this prints five lines, from level 1 up to level 5; with it, just the
    // matching one.
    for (int l = 1; l <= 5; ++l)
        if (!level || *level == static_cast<Level>(l)) Print(out, Puzzle(static_cast<Level>(l), dayNum), true);
    return 0;
}

// brick --tower T --level L --brick N: the puzzle the game makes for that pyramid brick.
int PuzzleCommands::Brick(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions options("brick", args, {"--tower", "--level", "--brick"}, err);
    // Towers and levels count from 1 but bricks from 0. The level is read as a plain number here,
    // so names such as Easy are not accepted as they are by the other commands.
    const auto tower = options.Int("--tower", 1, SagaState::NUM_TOWERS);
    const auto level = options.Int("--level", 1, SagaState::NUM_LEVELS);
    const auto brick = options.Int("--brick", 0, SagaState::NUM_BRICKS - 1);
    // Checking Ok() in each round means that only the first missing option is reported. Past the
    // return below, all three values can be dereferenced.
    for (const char* name : {"--tower", "--level", "--brick"})
        if (options.Ok() && !options.Has(name))
            options.Fail(std::string(name) + " is missing (brick --tower T --level L --brick N)");
    if (!options.Ok()) return 2;
    const std::optional<Puzzle> puzzle = SagaState::BrickPuzzle(static_cast<int32_t>(*tower),
                                                                static_cast<int32_t>(*level),
                                                                static_cast<int32_t>(*brick));
    if (!puzzle) return 2;
    Print(out, *puzzle, false);
    return 0;
}
