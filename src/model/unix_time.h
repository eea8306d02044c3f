#pragma once

#include <chrono>
#include <cstdint>

// Clock readings the game stores and compares: Unix time in milliseconds and seconds (UTC) and
// the local day number. All read the installed wall clock.
class UnixTime {
public:
    static constexpr int64_t MILLIS_PER_DAY = 86400000;

    // The epoch, 1970-01-01 00:00:00 UTC.
    static constexpr std::chrono::sys_time<std::chrono::milliseconds> Jan1st1970{};

    // Milliseconds from the epoch to now (UTC).
    static int64_t CurrentTimeMillis();
    // CurrentTimeMillis() / 1000.
    static int64_t CurrentTimeSecs();
    // Milliseconds from the epoch to the local wall-clock time read as if it were UTC.
    static int64_t LocalTimeMillis();
    // LocalTimeMillis() / MILLIS_PER_DAY: whole days since 1970-01-01 by the local calendar, so
    // the number changes at local midnight. Day 0 is 1 January 1970.
    static int32_t LocalTimeDays();
};
