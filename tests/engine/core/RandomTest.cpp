/*
 * Checks the bounds and repeatability of the random generator, with fixed seeds so that each run
 * draws the same numbers.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace {

TEST(Random, IntegerRangeReachesBothBoundsAndNeverBeyond) {
    engine::Random random(7);
    bool sawMin = false, sawMax = false;
    // 50 possible values over 2000 draws is about 40 each, so both ends should turn up.
    for (int i = 0; i < 2000; ++i) {
        const int r = random.Range(250, 299);
        ASSERT_GE(r, 250);
        ASSERT_LE(r, 299);
        sawMin |= r == 250;
        sawMax |= r == 299;
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(random.Range(5, 5), 5);
    // Bounds given in reverse are accepted and still limit the result.
    const int swapped = random.Range(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    engine::Random random(11);
    float lowest = 10.0f, highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float r = random.Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        // The upper end is allowed here, whereas Value stays below 1.
        ASSERT_LE(r, 3.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
    // About 20 of the 20000 draws should fall in each outer thousandth.
    EXPECT_LT(lowest, 2.001f);
    EXPECT_GT(highest, 2.999f);
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
    a.Seed(1);
    b.Seed(1);
    EXPECT_EQ(a.Value(), b.Value());
}

}  // namespace
