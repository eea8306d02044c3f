#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// numerella-cli commands that turn puzzles between reference numbers, codes and lines.
namespace CodeCommands {
int Code(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
}  // namespace CodeCommands
