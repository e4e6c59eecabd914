/*
 * Checks the text helpers for amounts, bonus percentages and times, plus a list helper that
 * removes and returns an item. Most checks are tables of input and exact expected text, run with
 * an explicit culture so the machine's locale has no say. No world is created here, so amounts
 * appear in the default suffix notation.
 */
#include "economy/Extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace vantrel {
namespace {

const Culture INVARIANT = Culture::Invariant();
const Culture GERMAN{".", ","};

TEST(Extensions, ToGoodStringUnderTheInvariantCulture) {
    struct Case {
        double amount;
        const char* text;
    };
    // Below a million the amount is floored and grouped. From there on, each three powers of ten
    // take the next suffix: M, B, T, then letter pairs from AA at 1e15. 1e90 is (90 - 15) / 3 = 25
    // steps past AA, so AZ, and 1e93 is the next one, BA. The suffix is picked before rounding,
    // which is how 999999999 comes to read "1000.00M".
    const Case cases[] = {
        {0, "0"},
        {0.75, "0"},
        {0.001, "0"},
        {-5, "-5"},
        {-5.5, "-6"},  // the floor, as every whole amount
        {999.99, "999"},
        {1234.5, "1,234"},
        {999999.9, "999,999"},
        {1000000, "1.00M"},
        {1234567, "1.23M"},
        {999999999, "1000.00M"},  // two decimals carry the mantissa up
        {2500000000, "2.50B"},
        {1.5e13, "15.00T"},
        {1e15, "1.00AA"},
        {1.23e17, "123.00AA"},
        {1e18, "1.00AB"},
        {1e21, "1.00AC"},
        {1e90, "1.00AZ"},
        {1e93, "1.00BA"},
        {1.7976931348623157e308, "179.77DT"},
        {5e-324, "0"},
        {std::numeric_limits<double>::infinity(), "∞"},
        {-std::numeric_limits<double>::infinity(), "-∞"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::ToGoodString(c.amount, false, INVARIANT), c.text) << c.amount;
        EXPECT_EQ(Extensions::ToGoodString(c.amount, true, INVARIANT), c.text)
            << c.amount;  // round has no effect
    }
}

TEST(Extensions, ToGoodStringUnderAGermanCulture) {
    EXPECT_EQ(Extensions::ToGoodString(999999.9, false, GERMAN), "999.999");
    EXPECT_EQ(Extensions::ToGoodString(1000000, false, GERMAN), "1,00M");
    // A negative amount gets no suffix however large it is; it is written out in full with group
    // separators.
    EXPECT_EQ(Extensions::ToGoodString(-1234567.0 * 1e3, false, GERMAN), "-1.234.567.000");
    EXPECT_EQ(Extensions::ToGoodString(1.23e17, false, GERMAN), "123,00AA");
}

// Decimals round half away from zero on what a double shows at 15 digits, as a player reads the
// number: 1.005 (stored just below) still shows as 1.01.
TEST(Extensions, MantissasRoundLikeTheDecimalsTheyShow) {
    EXPECT_EQ(Extensions::ToGoodString(1.005e6, false, INVARIANT), "1.01M");
    EXPECT_EQ(Extensions::ToGoodString(1.004999e6, false, INVARIANT), "1.00M");
    EXPECT_EQ(Extensions::ToGoodString(999.995e6, false, INVARIANT), "1000.00M");
}

TEST(Extensions, BonusToPercentString) {
    struct Case {
        double amount;
        bool next;
        const char* text;
    };
    // With next false the amount is a whole multiplier, and 1 is taken off first:
    // 1.2189941920489586 leaves 0.21899, shown as "21.90". With next true the amount is already
    // the bonus share and is only multiplied by 100, so 2.5 gives "250.00". 0.99999 comes to
    // -0.001 percent, which rounds to "0.00" without a minus sign.
    const Case cases[] = {
        {1.0199999809265137, false, "2.00"},
        {0.019999980926513672, true, "2.00"},
        {1, false, "0.00"},
        {1.2189941920489586, false, "21.90"},
        {0.99999, false, "0.00"},
        {0.5, false, "-50.00"},
        {2.5, true, "250.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::BonusToPercentString(c.amount, c.next, INVARIANT), c.text);
    EXPECT_EQ(Extensions::BonusToPercentString(1.5, false, GERMAN), "50,00");
    // Infinity gives the bare sign, with no decimals.
    EXPECT_EQ(Extensions::BonusToPercentString(std::numeric_limits<double>::infinity(), true, INVARIANT),
              "∞");
}

TEST(Extensions, ToTimeString) {
    struct Case {
        float amount;
        bool hours, minutes, seconds, miliseconds;
        const char* text;
    };
    // The flags pick the fields, and a larger field takes its share out of the smaller ones: 3725
    // s is 1 hour with 125 s left, so "1H 02:05". The hour field appears even at 0 and keeps its
    // trailing space when it stands alone. NaN reads as zero.
    const Case cases[] = {
        {83.25f, false, true, true, true, "01:23.250"},
        {5.007f, false, true, true, true, "00:05.007"},
        {0.0996f, false, true, true, true, "00:00.0100"},  // the padding looks at 99.6 before rounding
        {0.1f, false, true, true, true, "00:00.100"},      // exactly 100 ms needs no padding
        {600, false, true, true, false, "10:00"},          // nor a field of exactly 10
        {3725, true, true, true, false, "1H 02:05"},
        {59, true, true, true, false, "0H 00:59"},
        {4500, false, true, true, false, "75:00"},  // minutes not wrapped without hours
        {4500, true, false, false, false, "1H "},
        {std::numeric_limits<float>::quiet_NaN(), false, true, true, true, "00:00.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::ToTimeString(c.amount, c.hours, c.minutes, c.seconds, c.miliseconds), c.text)
            << c.amount;
    // Beyond what a clock can count it stops at the largest time instead of overflowing.
    EXPECT_EQ(Extensions::ToTimeString(std::numeric_limits<float>::infinity(), true, true, true, false),
              Extensions::ToTimeString(2147483520.0f, true, true, true, false));
}

TEST(Extensions, RemoveAtAndReturn) {
    std::vector<std::string> list = {"a", "b", "c"};
    EXPECT_EQ(Extensions::RemoveAtAndReturn(list, 1), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));
    // The list now holds two items, so index 2 is just past the end. An index out of range,
    // negative ones included, returns an empty string and leaves the list alone.
    EXPECT_EQ(Extensions::RemoveAtAndReturn(list, 2), "");
    EXPECT_EQ(Extensions::RemoveAtAndReturn(list, -1), "");
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(Extensions::RemoveAtAndReturn(list, 0), "a");
    // Index 0 again: removing "a" moved "c" to the front.
    EXPECT_EQ(Extensions::RemoveAtAndReturn(list, 0), "c");
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace vantrel
