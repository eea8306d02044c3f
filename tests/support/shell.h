#pragma once

#include <string>

// A shell command line run to its end, for tests that check files with outside tools
// (pdfinfo, pdftoppm, zbarimg, the installed programs).
struct ShellRun {
    int status;       // as pclose gives it; -1 when the command could not be started
    std::string out;  // its standard output
};

ShellRun Shell(const std::string& command);
// Only the standard output.
std::string ShellOut(const std::string& command);
