#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// numerella-cli print: a printable PDF sheet of new puzzles (built where Qt is there).
namespace PrintCommands {
int Print(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
}  // namespace PrintCommands
