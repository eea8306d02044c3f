#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// numerella-cli commands that back a player's data folder up and restore it.
namespace BackupCommands {
int Backup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int Restore(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
}  // namespace BackupCommands
