#pragma once

#include <cstdint>
#include <memory>

// The calendar clock: UTC now and the local time-zone offset. One process-wide source that tests
// replace with a fixed clock to set any instant and any offset.
class WallClock {
public:
    virtual ~WallClock() = default;

    // Milliseconds from 1970-01-01 00:00:00 UTC to now.
    virtual int64_t UtcMillis() const = 0;
    // Local time minus UTC, in milliseconds, in force at the UTC instant `utcMillis`.
    virtual int64_t LocalOffsetMillis(int64_t utcMillis) const = 0;

    // The installed clock; the system clock until another is installed.
    static const WallClock& Current();
    // Installs `clock` for the whole process (nullptr restores the system clock) and returns the
    // clock that was installed before.
    static std::shared_ptr<const WallClock> Install(std::shared_ptr<const WallClock> clock);
};

// The operating system's clock and time-zone rules.
class SystemWallClock : public WallClock {
public:
    int64_t UtcMillis() const override;
    int64_t LocalOffsetMillis(int64_t utcMillis) const override;
};

// A clock that stands still at a set instant and offset, for tests.
class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(int64_t utcMillis = 0, int64_t offsetMillis = 0)
        : now(utcMillis), offset(offsetMillis) {}

    int64_t UtcMillis() const override { return now; }
    int64_t LocalOffsetMillis(int64_t) const override { return offset; }

    void Set(int64_t utcMillis) { now = utcMillis; }
    void SetOffset(int64_t offsetMillis) { offset = offsetMillis; }
    void Advance(int64_t millis) { now += millis; }

private:
    int64_t now;
    int64_t offset;
};
