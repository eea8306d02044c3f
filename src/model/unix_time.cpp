/*
 * Derives each reading from the installed wall clock's UTC milliseconds; the local ones add the
 * clock's offset for that instant.
 */
#include "unix_time.h"

#include "platform/wall_clock.h"

#include <limits>

namespace {
// a + b, held at the ends of the 64-bit range instead of overflowing.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands share a sign, so the sign of b tells which end was
    // passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
}  // namespace

int64_t UnixTime::CurrentTimeMillis() { return WallClock::Current().UtcMillis(); }

int64_t UnixTime::CurrentTimeSecs() { return CurrentTimeMillis() / 1000; }

int64_t UnixTime::LocalTimeMillis() {
    const WallClock& clock = WallClock::Current();
    const int64_t utc = clock.UtcMillis();
    return SaturatingAdd(utc, clock.LocalOffsetMillis(utc));
}

int32_t UnixTime::LocalTimeDays() { return static_cast<int32_t>(LocalTimeMillis() / MILLIS_PER_DAY); }
