#include "progress/reward_wheel.h"

#include "support/scripted_random.h"
#include "platform/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using ::testing::ElementsAreArray;

namespace {

constexpr int STEPS = 1 << 24;

std::vector<int> Sorted(const RewardWheel::Prizes& prizes) {
    std::vector<int> v(prizes.begin(), prizes.end());
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<int> TicketSlices(const RewardWheel::Prizes& prizes) {
    std::vector<int> slices;
    for (int i = 0; i < RewardWheel::NUM_SLICES; ++i)
        if (prizes[i] == RewardWheel::TICKET) slices.push_back(i);
    return slices;
}

TEST(RewardWheelTest, LevelsComeFromTheDailySlots) {
    const std::vector<std::pair<int, int>> cases = {{1, 1}, {5, 5}, {6, 1}, {8, 3}, {10, 5}, {0, 1}, {-1, 1}, {42, 5}};
    for (auto [slot, level] : cases) EXPECT_EQ(RewardWheel::LevelOfSlot(slot), level) << "slot " << slot;
}

TEST(RewardWheelTest, BasePrizesGrowWithTheLevel) {
    const std::vector<std::vector<int>> expected = {
        {1, 1, 1, 1, 2, 2, 3, 3}, {1, 1, 2, 2, 3, 3, 4, 5}, {2, 2, 3, 3, 4, 5, 6, 7},
        {3, 3, 4, 5, 6, 7, 9, 10}, {4, 5, 6, 7, 8, 10, 12, 14}};
    for (int level = 1; level <= 5; ++level)
        EXPECT_THAT(RewardWheel::BasePrizes(level), ElementsAreArray(expected[level - 1])) << "level " << level;
}

// The shuffle swaps slice j with a drawn slice, then the ticket count and the first ticket
// slice are drawn, in that order.
TEST(RewardWheelTest, DrawsShuffleThenTicketsInOrder) {
    struct Case {
        const char* name;
        int level;
        std::vector<int> script;
        std::vector<int> prizes;
    };
    // Level 1, swaps 0<->7 then identity: 3,1,1,1,2,2,3,1. Ticket draw at the low end
    // (0.75 rounds to 1), first ticket slice 2.
    const std::vector<Case> cases = {
        {"one ticket", 1, {7, 1, 2, 3, 4, 5, 6, 7, 0, 2}, {3, 1, 0, 1, 2, 2, 3, 1}},
        // Level 5: max 3.5; the top of the range (3.5) rounds to even 4: tickets at b, b+3, b+5.
        {"three tickets", 5, {0, 1, 2, 3, 4, 5, 6, 7, STEPS, 6}, {4, 0, 6, 0, 8, 10, 0, 14}},
        // Level 5 low end: 1.75 rounds to 2, opposite slices b and b+4.
        {"two tickets", 5, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1}, {4, 0, 6, 7, 8, 0, 12, 14}},
        // Level 3: max 2.5, the middle 1.875 rounds to 2.
        {"halfway", 3, {0, 1, 2, 3, 4, 5, 6, 7, STEPS / 2, 7}, {2, 2, 3, 0, 4, 5, 6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random(c.script);
        EXPECT_THAT(RewardWheel::DrawPrizes(c.level, random), ElementsAreArray(c.prizes));
        ASSERT_EQ(random.requests.size(), 10u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(random.requests[i], std::make_pair(0, 8));
        EXPECT_EQ(random.requests[8], std::make_pair(0, STEPS + 1));
        EXPECT_EQ(random.requests[9], std::make_pair(0, 8));
    }
}

// Over many wheels: prizes come from the level's set, tickets number as the level allows and sit
// opposite each other when two, at b, b+3, b+5 when three.
TEST(RewardWheelTest, EveryWheelKeepsItsLevelsPrizesAndTicketPattern) {
    struct Case {
        int level;
        int minTickets;
        int maxTickets;
        // Level 1 gets two tickets only at the very top of its draw.
        bool bothSeen;
    };
    for (const Case c : {Case{1, 1, 2, false}, Case{2, 1, 2, true}, Case{3, 1, 2, true}, Case{4, 2, 3, true},
                         Case{5, 2, 3, true}}) {
        SCOPED_TRACE(c.level);
        Random random(1234u + static_cast<unsigned>(c.level));
        const std::vector<int> base = Sorted(RewardWheel::BasePrizes(c.level));
        std::vector<int> seen(4, 0);
        for (int n = 0; n < 300; ++n) {
            const RewardWheel::Prizes prizes = RewardWheel::DrawPrizes(c.level, random);
            for (int p : prizes)
                if (p != RewardWheel::TICKET) {
                    EXPECT_NE(std::find(base.begin(), base.end(), p), base.end()) << p;
                }
            const std::vector<int> tickets = TicketSlices(prizes);
            const int count = static_cast<int>(tickets.size());
            ASSERT_GE(count, c.minTickets);
            ASSERT_LE(count, c.maxTickets);
            ++seen[count];
            if (count == 2) {
                EXPECT_EQ(tickets[1] - tickets[0], 4);
            }
            if (count == 3) {
                // Some rotation of {b, b+3, b+5}.
                bool found = false;
                for (int b : tickets) {
                    std::vector<int> want = {b, (b + 3) % 8, (b + 5) % 8};
                    std::sort(want.begin(), want.end());
                    found = found || want == tickets;
                }
                EXPECT_TRUE(found);
            }
        }
        EXPECT_GT(seen[c.minTickets], 0);
        if (c.bothSeen) {
            EXPECT_GT(seen[c.maxTickets], 0);
        }
    }
}

// A spin runs for its drawn 3-4 seconds, moves forward only and ends exactly on a slice.
TEST(RewardWheelTest, SpinsEaseForwardAndStopOnASlice) {
    for (int step : {0, STEPS / 3, STEPS}) {
        for (int extra : {0, 5, 7}) {
            SCOPED_TRACE(testing::Message() << "step " << step << " extra " << extra);
            ScriptedRandom random({extra, step});
            const RewardWheel::Spin spin = RewardWheel::DrawSpin(3, random);
            EXPECT_EQ(spin.slices, 16 + extra);
            EXPECT_DOUBLE_EQ(spin.start, 135.0);
            EXPECT_GE(spin.duration, 3.0);
            EXPECT_LE(spin.duration, 4.0);
            double last = 0.0;
            for (double t = 0.0; t < spin.duration; t += 1.0 / 60) {
                const double p = RewardWheel::Travelled(t, spin.duration);
                EXPECT_GE(p, last);
                last = p;
            }
            // The last tenth of a degree is skipped: the wheel stops in the final 0.3-0.8 seconds.
            EXPECT_FALSE(RewardWheel::Finished(spin, spin.duration - 0.8));
            EXPECT_TRUE(RewardWheel::Finished(spin, spin.duration - 0.3));
            EXPECT_TRUE(RewardWheel::Finished(spin, spin.duration));
            const double end = RewardWheel::AngleAt(spin, spin.duration + 0.5);
            EXPECT_DOUBLE_EQ(end, std::fmod(135.0 + (16 + extra) * 45.0, 360.0));
            EXPECT_DOUBLE_EQ(std::fmod(end, 45.0), 0.0);
        }
    }
    // The fast start: a fifth-power curve over the first 0.2 seconds, then continuous.
    EXPECT_DOUBLE_EQ(RewardWheel::Travelled(0.1, 3.5), 0.2 * std::pow(0.5, 5));
    EXPECT_NEAR(RewardWheel::Travelled(0.2 + 1e-9, 3.5), 0.2, 1e-6);
}

TEST(RewardWheelTest, ResultTexts) {
    EXPECT_EQ(RewardWheel::ResultText(RewardWheel::TICKET, false), "Won a solve ticket!");
    EXPECT_EQ(RewardWheel::ResultText(1, false), "Won a hint point!");
    EXPECT_EQ(RewardWheel::ResultText(6, false), "Won 6 hint points!");
    EXPECT_EQ(RewardWheel::ResultText(14, true), "Won 14 hint points!\n\nWatch a complete advert\nto get second spin?");
}

}  // namespace
