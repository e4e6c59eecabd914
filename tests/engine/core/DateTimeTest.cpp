/*
 * Covers DateTime's calendar arithmetic, its limits and its ISO text, then the two clocks that
 * hand out such values. Two parameterised suites run one test body over a table of dates and a
 * table of texts. Arithmetic that leaves the range stops at MinValue or MaxValue, while impossible
 * parts and malformed text give an empty optional. FakeClock can be checked exactly because it
 * moves only when told; RealClock only for plausibility.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace {

using engine::DateTime;

// Dereferences the result unchecked, so it is for dates known to exist; tests of impossible dates
// call FromParts themselves.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int us = 0) {
    return *DateTime::FromParts(y, mo, d, h, mi, s, us);
}

struct DayCase {
    DateTime from;
    // Days of the year count from 1, so 1 January is 1 and not 0.
    int nextYear, nextDayOfYear;
};

class NextDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(NextDay, AddingADayMovesToTheNextCalendarDay) {
    const DayCase& c = GetParam();
    const DateTime next = c.from.AddDays(1);
    EXPECT_EQ(next.Year(), c.nextYear);
    EXPECT_EQ(next.DayOfYear(), c.nextDayOfYear);
    EXPECT_EQ(next.Hour(), c.from.Hour());
    EXPECT_FALSE(next.SameDay(c.from));
    EXPECT_TRUE(next.AddDays(-1).SameDay(c.from));
    // A day is a flat 24 hours, with no daylight-saving jump.
    EXPECT_DOUBLE_EQ((next - c.from).TotalSeconds(), 86400.0);
}

// Day 60 comes up twice on purpose: after 28 February (day 59) it is 29 February in 2024 but 1
// March in 2023.
INSTANTIATE_TEST_SUITE_P(Calendar, NextDay,
                         ::testing::Values(DayCase{At(2026, 12, 31, 23, 30), 2027, 1},
                                           DayCase{At(2026, 1, 1, 0, 0), 2026, 2},
                                           DayCase{At(2024, 2, 28, 12), 2024, 60},   // leap: 29 February
                                           DayCase{At(2024, 12, 30, 8), 2024, 366},  // leap year's last day
                                           DayCase{At(2023, 2, 28, 12), 2023, 60}));  // 1 March

TEST(DateTime, PartsAndDayOfYear) {
    const DateTime t = At(2026, 12, 23, 11, 26, 56, 123456);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 12);
    EXPECT_EQ(t.Day(), 23);
    // 31 December is day 365 in 2026, and the 23rd is eight days earlier: 357.
    EXPECT_EQ(t.DayOfYear(), 357);
    EXPECT_EQ(t.Hour(), 11);
    EXPECT_EQ(t.Minute(), 26);
    EXPECT_EQ(t.Second(), 56);
    // The 123456 microseconds are cut down to whole milliseconds.
    EXPECT_EQ(t.Millisecond(), 123);
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::FromParts(2026, 13, 1).has_value());
    EXPECT_FALSE(DateTime::FromParts(0, 1, 1).has_value());
}

TEST(DateTime, MinValueIsTheFirstDayAndArithmeticStaysInRange) {
    EXPECT_EQ(DateTime::MinValue(), DateTime());
    EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00.000");
    // Going below the first day stops there, and ten days past the last date stops at MaxValue.
    // Seconds that are not a number give MinValue, not the unchanged date.
    EXPECT_EQ(DateTime::MinValue().AddSeconds(-5), DateTime::MinValue());
    EXPECT_EQ(At(9999, 12, 31).AddDays(10), DateTime::MaxValue());
    EXPECT_EQ(At(2026, 1, 1).AddSeconds(std::nan("")), DateTime::MinValue());
    // 2025 years of 365 days are 739125 even before leap days, so the bound holds with room to
    // spare.
    EXPECT_GT((At(2026, 1, 1) - DateTime::MinValue()).TotalDays(), 739000.0);
}

TEST(DateTime, IsoTextRoundTripsToTheMillisecond) {
    // Whole milliseconds, because the text keeps three decimals: 123456 microseconds would come
    // back as 123000 and compare unequal.
    const DateTime t = At(2026, 12, 23, 11, 26, 56, 123000);
    EXPECT_EQ(t.ToIso8601(), "2026-12-23T11:26:56.123");
    EXPECT_EQ(DateTime::ParseIso8601(t.ToIso8601()), t);
}

struct ParseCase {
    const char* text;
    bool valid;
    // Not looked at when valid is false, so those rows leave it at the default.
    DateTime expected;
};

class IsoParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(IsoParse, ReadsWellFormedTextAndRefusesTheRest) {
    const ParseCase& c = GetParam();
    const auto parsed = DateTime::ParseIso8601(c.text);
    // Must be an ASSERT: going on after a mismatch could dereference an empty optional.
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    if (c.valid) {
        EXPECT_EQ(*parsed, c.expected);
    }
}

// The fraction is read by place, so .5 is 500000 microseconds, and a seventh digit is dropped, not
// rounded: .1234567 gives 123456. A trailing dot or a zone letter makes the whole text invalid.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsoParse,
    ::testing::Values(ParseCase{"2026-12-23", true, At(2026, 12, 23)},
                      ParseCase{"2026-12-23T08:05", true, At(2026, 12, 23, 8, 5)},
                      ParseCase{"2026-12-23 08:05:09", true, At(2026, 12, 23, 8, 5, 9)},
                      ParseCase{"2026-12-23T08:05:09.5", true, At(2026, 12, 23, 8, 5, 9, 500000)},
                      ParseCase{"2026-12-23T08:05:09.1234567", true, At(2026, 12, 23, 8, 5, 9, 123456)},
                      ParseCase{"", false, {}}, ParseCase{"23/12/2026 08:05:09", false, {}},
                      ParseCase{"2026-02-30", false, {}}, ParseCase{"2026-12-23T25:00", false, {}},
                      ParseCase{"2026-12-23T08:05:09.", false, {}}, ParseCase{"2026-12-23Txx", false, {}},
                      ParseCase{"2026-12-23T08:05:09Z", false, {}}));

TEST(FakeClock, StandsStillUntilMoved) {
    engine::FakeClock clock(At(2026, 12, 31, 23, 59, 59));
    EXPECT_EQ(clock.Now(), clock.Now());
    // One and a half seconds from 23:59:59 crosses midnight and the year: half a second into 2027.
    clock.Advance(1.5);
    EXPECT_EQ(clock.Now(), At(2027, 1, 1, 0, 0, 0, 500000));
}

TEST(RealClock, ReadsAPlausibleLocalTime) {
    const DateTime now = engine::RealClock().Now();
    EXPECT_GE(now.Year(), 2024);
    EXPECT_LE((engine::RealClock().Now() - now).TotalSeconds(), 5.0);
}

}  // namespace
