// The graphs' logarithmic axis: the round values it runs between, where a value lies on it, and
// which values it marks.
#include "ui/GraphScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace vantrel {
namespace {

TEST(GraphScale, RunsBetweenTheTightestRoundValuesOfTheSequence) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double lowest, highest, low, high;
    } const cases[] = {
        {1200, 1500, 1000, 2000},  // within a decade: steps of 1-2-5, not a whole decade
        {2000, 2000, 2000, 5000},  // a value on a step starts there, one step below the top
        {1999, 2001, 1000, 5000},
        {1, 1e30, 1, 1e30},        // a career from the first RP to 1e30
        {0, 0, 1, 2},              // nothing earned yet: the axis starts at 1
        {0.25, 7, 1, 10},          // below 1 lies on the bottom line
        {5e6, 4.9e6, 2e6, 5e6},    // either order
        {3e307, inf, 2e307, 1e308},
        {std::nan(""), 40, 1, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowest << " to " << c.highest);
        const GraphScale scale = GraphScale::Fitting(c.lowest, c.highest);
        EXPECT_DOUBLE_EQ(scale.low(), c.low);
        EXPECT_DOUBLE_EQ(scale.high(), c.high);
    }
}

TEST(GraphScale, AValueLiesWhereItsLogarithmSays) {
    const GraphScale career = GraphScale::Fitting(1, 1e30);
    EXPECT_DOUBLE_EQ(career.Fraction(1e15), 0.5);
    EXPECT_DOUBLE_EQ(career.Fraction(1e30), 1.0);
    EXPECT_DOUBLE_EQ(career.Fraction(1e40), 1.0);
    EXPECT_DOUBLE_EQ(career.Fraction(1), 0.0);
    EXPECT_DOUBLE_EQ(career.Fraction(0), 0.0);
    EXPECT_DOUBLE_EQ(career.Fraction(std::nan("")), 0.0);
    const GraphScale hour = GraphScale::Fitting(1200, 1500);
    EXPECT_NEAR(hour.Fraction(1500), std::log10(1.5) / std::log10(2.0), 1e-12) << "1000 to 2000";
    EXPECT_LT(hour.Fraction(1499), hour.Fraction(1500));
}

TEST(GraphScale, MarksEveryStepOfAShortAxisAndThinsATallOne) {
    struct Case {
        double lowest, highest;
        int most;
        std::vector<double> ticks;
    } const cases[] = {
        {1200, 1500, 5, {1000, 2000}},
        {1, 50, 5, {1, 5, 20, 50}},  // six is over five: every other one, the top kept
        {1, 50, 6, {1, 2, 5, 10, 20, 50}},
        {1, 100, 5, {1, 5, 20, 100}},
        {3000, 4e7, 5, {2000, 1e5, 1e7, 5e7}},  // the ends and the powers of ten between
        {1, 1e30, 5, {1, 1e8, 1e16, 1e24, 1e30}},
        {1, 1e12, 5, {1, 1e3, 1e6, 1e9, 1e12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lowest << " to " << c.highest << ", at most " << c.most);
        const std::vector<double> ticks = GraphScale::Fitting(c.lowest, c.highest).Ticks(c.most);
        EXPECT_LE(static_cast<int>(ticks.size()), c.most);
        ASSERT_EQ(ticks.size(), c.ticks.size());
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_DOUBLE_EQ(ticks[i], c.ticks[i]) << i;
    }
}

}  // namespace
}  // namespace vantrel
