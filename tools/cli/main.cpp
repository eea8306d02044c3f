/*
 * Passes the arguments after the program name and the standard streams to RunCli and returns its
 * status, except that a build with a print helper replaces the process for print.
 */
#include "cli.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace {

#ifdef NUMERELLA_CLI_PRINT_HELPER
// Runs print's own program in this process's place, with the same arguments; returns only when
// it cannot be started.
int RunPrintProgram(char** argv) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path dir = self.parent_path();
        // An absolute helper path replaces dir when joined with it, while a relative one is looked
        // up beside this executable. A successful execv does not return, so reaching the next
        // candidate means this one failed to start.
        for (const fs::path& program : {dir / "numerella-cli-print", dir / NUMERELLA_CLI_PRINT_HELPER}) {
            if (::access(program.c_str(), X_OK) != 0) continue;
            ::execv(program.c_str(), argv);
        }
    }
    std::cerr << "error: print: cannot start numerella-cli-print, installed with numerella-cli\n";
    return 2;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef NUMERELLA_CLI_PRINT_HELPER
    if (!args.empty() && args[0] == "print") return RunPrintProgram(argv);
#endif
    return RunCli(args, std::cin, std::cout, std::cerr);
}
