#pragma once

#include <cstdio>
#include <cstdlib>

// Stops a fuzz run at a broken property, naming it, so that libFuzzer keeps the input.
[[noreturn]] inline void FuzzFail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::abort();
}

#define FUZZ_CHECK(condition) \
    do {                      \
        if (!(condition)) FuzzFail(#condition, __FILE__, __LINE__); \
    } while (false)
