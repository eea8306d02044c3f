/*
 * Checks the text for a number of seconds against a table, where the second argument decides
 * whether the hours show even at zero.
 */
#include "model/format_num.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatNum, FormatSecs) {
    struct Case {
        int64_t secs;
        int64_t max;
        const char* expected;
    };
    // A max of 3600 forces the hours and 3599 does not, negative times read as zero, and hours run
    // past 24.
    const Case cases[] = {
        {0, 60, "0:00"},          {7, 60, "0:07"},
        {60, 60, "1:00"},         {599, 60, "9:59"},
        {3599, 60, "59:59"},      {3600, 60, "1:00:00"},
        {3909, 60, "1:05:09"},    {90061, 60, "25:01:01"},
        {5, 3600, "0:00:05"},     {5, 3599, "0:05"},
        {-5, 60, "0:00"},         {-5, 3600, "0:00:00"},
        {-3600, 60, "0:00"},      {360000, 3600, "100:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNum::FormatSecs(c.secs, c.max), c.expected) << "secs " << c.secs << ", max " << c.max;
    }
}

}  // namespace
