/*
 * Checks how a setting string is cut at commas into field and value pairs, and which message comes
 * back for a piece without an equals sign. One loop runs the table of cases, comparing the message
 * first and the pairs only where the split succeeded.
 */
#include "platform/setting_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(SettingList, SplitsPairsInOrderAndNamesTheFirstBadPiece) {
    struct Case {
        const char* setting;
        Pairs pairs;
        const char* why;  // empty: it splits
    };
    // Only the first equals sign divides a piece, so "a=b=c," gives field a with value b=c, and
    // the comma at its end adds no piece.
    const std::vector<Case> cases = {
        {"", {}, ""},
        {"fill=0.5,latency=3", {{"fill", "0.5"}, {"latency", "3"}}, ""},
        {"installer=,play=0", {{"installer", ""}, {"play", "0"}}, ""},
        {"a=b=c,", {{"a", "b=c"}}, ""},
        {"fill=1,,latency=2", {}, "\"\" is not of the form field=value"},
        {"rotation", {}, "\"rotation\" is not of the form field=value"},
        {"fill=1,close", {}, "\"close\" is not of the form field=value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        std::string why;
        const auto items = SettingList::Split(c.setting, why);
        EXPECT_EQ(why, c.why);
        ASSERT_EQ(items.has_value(), std::string(c.why).empty());
        if (!items) continue;
        Pairs pairs;
        for (const SettingList::Item& item : *items) pairs.emplace_back(item.field, item.value);
        EXPECT_EQ(pairs, c.pairs);
    }
}

}  // namespace
