#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// numerella-cli commands that read a player's data folder.
namespace DataCommands {
int Inspect(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
}  // namespace DataCommands
