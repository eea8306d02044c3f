// The peer solver's side of bench/compare_solvers.sh: reads 81-character puzzles, one a line,
// and prints each one's number of solutions up to two (a uniqueness check, the peer's fastest
// mode, which keeps no solution). Built by the script from ../shared/peers/tdoku; nothing of
// the game links it.
#include "tdoku.h"

#include <cstdio>
#include <cstring>

int main() {
    char line[256];
    char puzzle[82];
    char solution[81];
    while (std::fgets(line, sizeof line, stdin)) {
        if (std::strlen(line) < 81) continue;
        for (int i = 0; i < 81; ++i) puzzle[i] = line[i] >= '1' && line[i] <= '9' ? line[i] : '.';
        puzzle[81] = '\0';
        size_t guesses = 0;
        const size_t count = TdokuSolverDpllTriadSimd(puzzle, 2, 0, solution, &guesses);
        std::printf("%zu\n", count);
    }
    return 0;
}
