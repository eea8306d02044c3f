/*
 * Splits a count of seconds into clock fields and pads all but the leading one to two digits.
 */
#include "format_num.h"

namespace {
void AppendTwoDigits(std::string& out, int64_t value) {
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}
}  // namespace

std::string FormatNum::FormatSecs(int64_t secs, int64_t max) {
    if (secs < 0) secs = 0;
    const int64_t seconds = secs % 60;
    const int64_t minutes = (secs / 60) % 60;
    const int64_t hours = secs / 3600;

    std::string out;
    // For example, 65 seconds gives "1:05", but "0:01:05" when max is 3600.
    if (max >= 3600 || secs >= 3600) {
        out = std::to_string(hours);
        out += ':';
        AppendTwoDigits(out, minutes);
    } else {
        out = std::to_string(minutes);
    }
    out += ':';
    AppendTwoDigits(out, seconds);
    return out;
}
