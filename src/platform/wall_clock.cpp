#include "wall_clock.h"

#include <chrono>
#include <ctime>

namespace {
std::shared_ptr<const WallClock>& Installed() {
    static std::shared_ptr<const WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}

// Floor division, so that instants before 1970 map to the second that contains them.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    const int64_t q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}
}  // namespace

const WallClock& WallClock::Current() { return *Installed(); }

std::shared_ptr<const WallClock> WallClock::Install(std::shared_ptr<const WallClock> clock) {
    if (!clock) clock = std::make_shared<SystemWallClock>();
    std::shared_ptr<const WallClock> previous = std::move(Installed());
    Installed() = std::move(clock);
    return previous;
}

int64_t SystemWallClock::UtcMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemWallClock::LocalOffsetMillis(int64_t utcMillis) const {
    const std::time_t secs = static_cast<std::time_t>(FloorDiv(utcMillis, 1000));
    std::tm local{};
    tzset();  // picks up a changed TZ setting; cheap when nothing changed
    // An instant the C library cannot convert has no known zone rule: treat it as UTC.
    if (localtime_r(&secs, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}
