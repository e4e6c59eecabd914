// A local calendar date-time (no time zone), microsecond resolution, years 1 to 9999.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The difference of two date-times.
struct TimeSpan {
    std::int64_t microseconds = 0;

    double TotalSeconds() const { return static_cast<double>(microseconds) / 1e6; }
    double TotalDays() const { return TotalSeconds() / 86400.0; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A value type; arithmetic that would leave the calendar range stops at its ends.
class DateTime {
public:
    // 0001-01-01T00:00:00, the smallest date-time; what an unreadable saved date becomes.
    static DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue();
    // Month 1-12, day 1-31, hour 0-23 and so on; out-of-range parts give nullopt.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0, int microsecond = 0);

    DateTime() = default;  // MinValue

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // 1 for the first of January
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int Microsecond() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    TimeSpan operator-(const DateTime& earlier) const { return {ticks_ - earlier.ticks_}; }
    bool SameDay(const DateTime& other) const;

    // "2026-12-23T11:26:56.123": local time, milliseconds, no zone. Reads back with ParseIso8601
    // whatever the player's locale is.
    std::string ToIso8601() const;
    // Accepts "YYYY-MM-DD", optionally followed by 'T' or ' ' and "HH:MM[:SS[.fraction]]".
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    std::int64_t MicrosecondsSinceMin() const { return ticks_; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;  // microseconds since 0001-01-01T00:00:00
};

}  // namespace engine
