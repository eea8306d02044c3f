/*
 * Runs a command through popen, gathers its output in chunks until the end and takes the status
 * from pclose last.
 */
#include "support/shell.h"

#include <cstdio>

ShellRun Shell(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    return {::pclose(pipe), out};
}

std::string ShellOut(const std::string& command) { return Shell(command).out; }
