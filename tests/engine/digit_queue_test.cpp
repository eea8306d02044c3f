/*
 * Fills a DigitQueue to its 120 entries, checks that one more Add leaves the count and last entry
 * alone, and that Add after Clear starts at slot 0.
 */
#include "engine/digit_queue.h"

#include <gtest/gtest.h>

namespace {

TEST(DigitQueue, DropsEntriesPastItsCapacitySilently) {
    DigitQueue q;
    for (int i = 0; i < DigitQueue::QUEUE_DEPTH; ++i) q.Add(i % 81, 1 << (i % 9), i);
    ASSERT_EQ(q.count, 120);
    q.Add(5, 7, 99);
    EXPECT_EQ(q.count, 120);
    EXPECT_EQ(q.cell[119], 119 % 81);
    EXPECT_EQ(q.hint[119], 119);
    q.Clear();
    EXPECT_EQ(q.count, 0);
    q.Add(5, 7, 99);
    EXPECT_EQ(q.count, 1);
    EXPECT_EQ(q.cell[0], 5);
    EXPECT_EQ(q.mask[0], 7);
    EXPECT_EQ(q.hint[0], 99);
}

}  // namespace
