#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The "--name value" options of one numerella-cli command, checked against the names the
// command knows. Errors are written to the error stream once, naming the command.
class CliOptions {
public:
    // Reads args[1...]; every option takes one value.
    CliOptions(const std::string& command, const std::vector<std::string>& args,
               const std::vector<std::string>& known, std::ostream& err);

    // False when an option was unknown, repeated, lacked its value, or a value was refused.
    bool Ok() const { return ok; }
    bool Has(const std::string& name) const { return values.count(name) != 0; }

    // The option as an integer in [min, max]; nullopt when absent. A bad value is reported
    // and makes Ok() false.
    std::optional<int64_t> Int(const std::string& name, int64_t min, int64_t max);
    // The raw text of an option; nullopt when absent.
    std::optional<std::string> Text(const std::string& name) const;
    // Reports a problem of this command's options.
    void Fail(const std::string& message);

private:
    std::string command;
    std::map<std::string, std::string> values;
    std::ostream& err;
    bool ok = true;
};
