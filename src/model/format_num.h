#pragma once

#include <cstdint>
#include <string>

// Turns durations into the texts shown to the player.
class FormatNum {
public:
    // `secs` as "m:ss", or as "h:mm:ss" once it reaches an hour or when `max` is an hour or more
    // (so a column of times has one shape). A negative duration counts as 0.
    static std::string FormatSecs(int64_t secs, int64_t max);
};
