/*
 * Checks how UnixTime turns a clock reading and a local offset into milliseconds, seconds and day
 * numbers, and how SystemWallClock supplies both. The UnixTime tests install a clock they can set,
 * so every instant is exact; local time is the UTC reading plus the offset. The SystemWallClock
 * test reads the real time instead and sets TZ to control the zone.
 */
#include "model/unix_time.h"
#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;

constexpr int64_t HOUR = 3600000;

// Milliseconds since the epoch for a time of day on a UTC date. Expressions such as 4h + 30min
// convert to milliseconds without loss.
int64_t Millis(sys_days day, milliseconds timeOfDay = {}) {
    return duration_cast<milliseconds>((day + timeOfDay).time_since_epoch()).count();
}

int32_t DayNumber(sys_days day) { return static_cast<int32_t>(day.time_since_epoch().count()); }

// Runs each test on a clock of its own. The fixture keeps a pointer to the installed clock, so a
// test can move the time and offset at any point.
class UnixTimeTest : public ::testing::Test {
protected:
    std::shared_ptr<FixedWallClock> clock = std::make_shared<FixedWallClock>();
    void SetUp() override { WallClock::Install(clock); }
    void TearDown() override { WallClock::Install(nullptr); }
};

TEST_F(UnixTimeTest, ReadingsFollowTheInstalledClock) {
    clock->Set(1700000123456);
    clock->SetOffset(2 * HOUR);
    EXPECT_EQ(UnixTime::CurrentTimeMillis(), 1700000123456);
    // Whole seconds: the trailing 456 ms are dropped.
    EXPECT_EQ(UnixTime::CurrentTimeSecs(), 1700000123);
    EXPECT_EQ(UnixTime::LocalTimeMillis(), 1700000123456 + 2 * HOUR);
    EXPECT_EQ(UnixTime::Jan1st1970.time_since_epoch().count(), 0);
}

// Each row: a UTC instant, the local offset, and the local day the player is on.
TEST_F(UnixTimeTest, LocalDayFollowsTheLocalCalendar) {
    constexpr sys_days MAR14 = 2024y / March / 14;
    constexpr sys_days MAR15 = 2024y / March / 15;
    struct Case {
        const char* what;
        int64_t utc;
        int64_t offset;
        sys_days localDay;
    };
    // Day changes are tested from both sides. At UTC+10 local midnight is 14:00 UTC, so one
    // millisecond earlier is still March 14. In the last row 18:15 plus 5:45 is exactly 24:00, the
    // first instant of March 15.
    const Case cases[] = {
        {"the epoch", 0, 0, sys_days{1970y / January / 1}},
        {"UTC+10 at 08:00 local, UTC still on the previous date", Millis(MAR14, 22h), 10 * HOUR, MAR15},
        {"UTC-5 at 23:30 local, UTC already on the next date", Millis(MAR15, 4h + 30min), -5 * HOUR, MAR14},
        {"UTC+10, last millisecond before local midnight", Millis(MAR14, 14h) - 1, 10 * HOUR, MAR14},
        {"UTC+10, local midnight", Millis(MAR14, 14h), 10 * HOUR, MAR15},
        {"UTC+10, across UTC midnight the local day stays", Millis(MAR15) - 1, 10 * HOUR, MAR15},
        {"UTC+10, just after UTC midnight", Millis(MAR15), 10 * HOUR, MAR15},
        {"UTC+5:45, half-hour zones", Millis(MAR14, 18h + 15min), 5 * HOUR + 45 * 60000, MAR15},
    };
    for (const Case& c : cases) {
        clock->Set(c.utc);
        clock->SetOffset(c.offset);
        EXPECT_EQ(UnixTime::LocalTimeDays(), DayNumber(c.localDay)) << c.what;
    }
}

TEST_F(UnixTimeTest, InstantsAtTheEndsOfTheRangeDoNotOverflow) {
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    clock->Set(-1);
    // The division rounds toward zero, so -1 ms is second 0, not second -1.
    EXPECT_EQ(UnixTime::CurrentTimeSecs(), 0);
    clock->Set(MIN);
    clock->SetOffset(-10 * HOUR);
    // Adding the offset would pass the end of int64_t, so the sum stays at the limit. The same
    // holds at MAX below.
    EXPECT_EQ(UnixTime::LocalTimeMillis(), MIN);
    clock->Set(MAX);
    clock->SetOffset(14 * HOUR);
    EXPECT_EQ(UnixTime::LocalTimeMillis(), MAX);
    UnixTime::LocalTimeDays();  // a day number far out of range is still a number
}

// Sets TZ for one test and puts the previous setting back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // The old value is copied into a string before setenv, which may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv("TZ")) previous = old;
        setenv("TZ", tz, 1);
        // Makes the C library take up the changed TZ; the destructor needs the same call after
        // restoring it.
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the setting a second time, possibly over a later change.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Empty when TZ was not set at all, so the destructor removes the variable instead of setting
    // it.
    std::optional<std::string> previous;
};

TEST(SystemWallClock, ReadsTheSystemTimeAndZoneRules) {
    const SystemWallClock clock;
    const int64_t before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const int64_t now = clock.UtcMillis();
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 5000);

    {
        // POSIX zone strings count west as positive: "AEST-10" is UTC+10.
        ScopedTimeZone zone("AEST-10");
        // The clock was made before TZ changed, so the offset has to come from the zone in force
        // at the call.
        EXPECT_EQ(clock.LocalOffsetMillis(Millis(2024y / March / 14, 22h)), 10 * HOUR);
        // An instant before 1970 that is not a whole second: negative milliseconds must convert
        // too.
        EXPECT_EQ(clock.LocalOffsetMillis(Millis(1960y / July / 15, 12h) - 1), 10 * HOUR);
    }
    {
        // Eastern time with its summer rule; the offset depends on the instant asked about.
        ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(clock.LocalOffsetMillis(Millis(2024y / January / 15, 12h)), -5 * HOUR);
        EXPECT_EQ(clock.LocalOffsetMillis(Millis(2024y / July / 15, 12h)), -4 * HOUR);
    }
}

}  // namespace
