/*
 * Splits a command's arguments into name and value pairs, and turns values into numbers, text or
 * levels. The constructor stores raw text only; a number is checked when Int asks for it, so a
 * command must look at Ok() again after its Int calls. Problems go through Fail, which prints the
 * first and drops later ones. ReadLine and ParseLevel are static and leave reporting to their
 * caller.
 */
#include "cli_options.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {
// A value as error messages quote it: long ones cut short.
std::string Quoted(const std::string& text) {
    constexpr size_t SHOWN = 40;
    return "'" + (text.size() <= SHOWN ? text : text.substr(0, SHOWN) + "...") + "'";
}
}  // namespace

CliOptions::CliOptions(const std::string& cmd, const std::vector<std::string>& args,
                       const std::vector<std::string>& known, std::ostream& errors)
    : command(cmd), err(errors) {
    // Starts at 1 to skip the command, and stops at the first failure. The test for a missing
    // value must precede the reads of args[i + 1].
    for (size_t i = 1; i < args.size() && ok; i += 2) {
        const std::string& name = args[i];
        if (std::find(known.begin(), known.end(), name) == known.end()) Fail("unknown option '" + name + "'");
        else if (i + 1 >= args.size()) Fail(name + " needs a value");
        else if (args[i + 1].size() > MAX_VALUE_LENGTH)
            Fail(name + " is too long (" + std::to_string(args[i + 1].size()) + " characters, at most " +
                 std::to_string(MAX_VALUE_LENGTH) + ")");
        else if (!values.emplace(name, args[i + 1]).second) Fail(name + " is given twice");
    }
}

std::optional<int64_t> CliOptions::Int(const std::string& name, int64_t min, int64_t max) {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    const std::string& text = it->second;
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so 12x yields 12 with ptr at the x,
    // and the end check refuses it.
    if (text.empty() || text.size() > MAX_NUMBER_LENGTH || ec != std::errc() || ptr != text.data() + text.size() || value < min || value > max) {
        Fail(name + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
             ", not " + Quoted(text));
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> CliOptions::Text(const std::string& name) const {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void CliOptions::Fail(const std::string& message) {
    if (ok) err << "error: " << command << ": " << message << '\n';
    ok = false;
}

bool CliOptions::ReadLine(std::istream& in, std::string& line, size_t maxLength, size_t& length) {
    length = 0;
    if (!in.good()) {
        line.clear();
        return false;
    }
    // A bounded getline, which searches the stream's buffer as a whole; one character more than
    // maxLength tells a line that is too long, whose rest is then skipped and counted.
    const auto room = static_cast<std::streamsize>(maxLength) + 1;
    // Room for maxLength + 1 characters and the closing zero that getline writes.
    line.resize(maxLength + 2);
    in.getline(line.data(), room + 1);
    const std::streamsize got = in.gcount();
    // An empty line still counts its line end, so zero means the input is over.
    if (got == 0) {
        line.clear();
        return false;
    }
    if (in.fail() && !in.eof()) {
        // room characters stored, and no line end among them.
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        // The line end was counted unless the input ended first. With maxLength 4, abcdefgh stores
        // 5 characters, skips 3 and its line end, and gives length 8.
        const std::streamsize rest = in.gcount() - (in.eof() ? 0 : 1);
        line.resize(maxLength);
        length = static_cast<size_t>(room + rest);
        return true;
    }
    const bool ended = !in.eof();  // the line end was taken (and counted) too
    length = static_cast<size_t>(got - (ended ? 1 : 0));
    line.resize(length);
    // Drops the carriage return of a Windows line end.
    if (length <= maxLength && !line.empty() && line.back() == '\r') {
        line.pop_back();
        --length;
    }
    return true;
}

std::optional<SudokuInfo::Level> CliOptions::ParseLevel(std::string text) {
    using Level = SudokuInfo::Level;
    const auto lower = [](std::string& t) {
        for (char& ch : t)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    };
    lower(text);
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') return static_cast<Level>(text[0] - '0');
    if (text == "gentle") return Level::Simple;
    // Starts at 1, so the value 0 can't be chosen by name.
    for (int l = 1; l <= 5; ++l) {
        std::string name = SudokuInfo::LevelEnumName(static_cast<Level>(l));
        lower(name);
        if (text == name) return static_cast<Level>(l);
    }
    return std::nullopt;
}
