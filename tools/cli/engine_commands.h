#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// numerella-cli commands that run the engine over grids read from standard input.
namespace EngineCommands {
int Solve(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int Grade(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int Hint(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
int Explain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
}  // namespace EngineCommands
