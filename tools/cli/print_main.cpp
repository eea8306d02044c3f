// numerella-cli print's program: numerella-cli runs it in its own place for that command
// alone, so that only print loads Qt's GUI libraries.
#include "engine/sudoku_utils.h"
#include "platform/random.h"
#include "print_commands.h"

#include <iostream>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] != "print") {
        std::cerr << "usage: numerella-cli print ... (see numerella-cli help)\n";
        return 2;
    }
    SudokuUtils::SetRandomSource(&Random::Instance());
    return PrintCommands::Print(args, std::cout, std::cerr);
}
