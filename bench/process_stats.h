#pragma once

#include <cstdint>
#include <string>

// What the system counts for this process, read from /proc: resident memory now and at its
// peak, and the processor time used.
class ProcessStats {
public:
    // VmRSS and VmHWM of /proc/self/status, in KiB; -1 when unreadable.
    static int64_t ResidentKb();
    static int64_t PeakResidentKb();
    // utime + stime of /proc/self/stat, in seconds; -1 when unreadable.
    static double CpuSeconds();

private:
    static int64_t StatusKb(const std::string& field);
};
