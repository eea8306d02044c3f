/*
 * Reads the kernel's text files afresh on each call and keeps nothing between calls. Both memory
 * figures come from one lookup by field name, while processor time is picked by position from a
 * single line.
 */
#include "process_stats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

int64_t ProcessStats::StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps a name from matching a longer one that starts with it.
        if (line.rfind(field + ":", 0) != 0) continue;
        std::istringstream value(line.substr(field.size() + 1));
        int64_t kb = -1;
        value >> kb;
        return kb;
    }
    return -1;
}

int64_t ProcessStats::ResidentKb() { return StatusKb("VmRSS"); }

int64_t ProcessStats::PeakResidentKb() { return StatusKb("VmHWM"); }

double ProcessStats::CpuSeconds() {
    std::ifstream stat("/proc/self/stat");
    std::string text;
    std::getline(stat, text);
    // utime and stime are fields 14 and 15, the 12th and 13th after the parenthesised name.
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 1));
    std::string skipped;
    // Skips fields 3 to 13, leaving utime next.
    for (int i = 0; i < 11; ++i) fields >> skipped;
    long long utime = 0, stime = 0;
    if (!(fields >> utime >> stime)) return -1;
    const long perSecond = sysconf(_SC_CLK_TCK);
    // Clock ticks to seconds: 250 ticks at 100 per second give 2.5.
    return perSecond > 0 ? static_cast<double>(utime + stime) / static_cast<double>(perSecond) : -1;
}
