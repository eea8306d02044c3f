#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// numerella-cli commands that make the game's puzzles from seeds, levels, days and bricks.
namespace PuzzleCommands {
int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Daily(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Brick(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
}  // namespace PuzzleCommands
