#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// numerella-cli: the game's engine from the command line. Reads puzzles from `in`, writes one
// result line per puzzle to `out` and problems to `err`; returns the process exit code.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);
