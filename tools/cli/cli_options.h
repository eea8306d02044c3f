#pragma once

#include "engine/sudoku_info.h"

#include <cstdint>
#include <map>
#include <optional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The "--name value" options of one numerella-cli command, checked against the names the
// command knows. Errors are written to the error stream once, naming the command.
class CliOptions {
public:
    // The longest value taken: the longest path the system opens.
    static constexpr size_t MAX_VALUE_LENGTH = 4096;
    // The longest number written in full (a 64-bit integer with its sign).
    static constexpr size_t MAX_NUMBER_LENGTH = 20;

    // Reads args[1...]; every option takes one value.
    CliOptions(const std::string& command, const std::vector<std::string>& args,
               const std::vector<std::string>& known, std::ostream& err);

    // False when an option was unknown, repeated, lacked its value, or a value was refused
    // (among them, one longer than MAX_VALUE_LENGTH).
    bool Ok() const { return ok; }
    bool Has(const std::string& name) const { return values.count(name) != 0; }

    // The option as an integer in [min, max]; nullopt when absent. A bad value is reported
    // and makes Ok() false.
    std::optional<int64_t> Int(const std::string& name, int64_t min, int64_t max);
    // The raw text of an option; nullopt when absent.
    std::optional<std::string> Text(const std::string& name) const;
    // Reports a problem of this command's options.
    void Fail(const std::string& message);

    // Reads the next line of `in` (without its line end) into `line`, keeping at most
    // `maxLength` characters in memory: a longer line is skipped to its end and reported by its
    // `length`. False at the end of the input.
    static bool ReadLine(std::istream& in, std::string& line, size_t maxLength, size_t& length);

    // A level by its enumeration name (any letter case), its display name, or its number 1-5.
    static std::optional<SudokuInfo::Level> ParseLevel(std::string text);

private:
    std::string command;
    std::map<std::string, std::string> values;
    std::ostream& err;
    bool ok = true;
};
