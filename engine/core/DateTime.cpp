// Calendar arithmetic on a proleptic Gregorian calendar, as the local clock reports it.
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

const sys_days kEpoch = sys_days(year_month_day(year(1), month(1), day(1)));

// Day number counted from 0001-01-01, which is itself 0.
std::int64_t DaysFromMin(const year_month_day& date) {
    return (sys_days(date) - kEpoch).count();
}

// Division drops the time of day; it rounds down to the right date because ticks are never
// negative.
year_month_day DateOf(std::int64_t ticks) {
    return year_month_day(kEpoch + std::chrono::days(ticks / kMicrosPerDay));
}

std::int64_t MicrosOfDay(std::int64_t ticks) { return ticks % kMicrosPerDay; }

// Reads exactly `count` digits starting at `pos`; false when any is not a digit.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
    if (pos + count > text.size()) return false;
    // On a false return the value may hold part of the number, so callers must discard it.
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

DateTime DateTime::MaxValue() {
    const auto last = year_month_day(year(9999), month(12), day(31));
    // Midnight of the last day plus one day less a microsecond: 9999-12-31T23:59:59.999999.
    return DateTime(DaysFromMin(last) * kMicrosPerDay + kMicrosPerDay - 1);
}

std::optional<DateTime> DateTime::FromParts(int y, int mo, int d, int h, int mi, int s, int us) {
    const year_month_day date(year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d)));
    // ok() turns away days the month lacks: 2023-02-29 gives nullopt, while 2024-02-29 passes.
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || !date.ok()) return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || us < 0 || us >= kMicrosPerSecond)
        return std::nullopt;
    // 01:02:03 becomes (1 * 60 + 2) * 60 + 3 = 3723 seconds.
    const std::int64_t seconds = (static_cast<std::int64_t>(h) * 60 + mi) * 60 + s;
    return DateTime(DaysFromMin(date) * kMicrosPerDay + seconds * kMicrosPerSecond + us);
}

int DateTime::Year() const { return static_cast<int>(DateOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).day())); }

int DateTime::DayOfYear() const {
    const year_month_day date = DateOf(ticks_);
    const year_month_day first(date.year(), month(1), day(1));
    // The first of February is 31 days after the first of January, so it gives 32.
    return static_cast<int>((sys_days(date) - sys_days(first)).count()) + 1;
}

int DateTime::Hour() const { return static_cast<int>(MicrosOfDay(ticks_) / (3600 * kMicrosPerSecond)); }
// 13:45 is minute 825 of the day, and 825 % 60 leaves 45. Hour needs no such remainder, since the
// time of day stays below 24 hours.
int DateTime::Minute() const { return static_cast<int>(MicrosOfDay(ticks_) / (60 * kMicrosPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(MicrosOfDay(ticks_) / kMicrosPerSecond % 60); }
int DateTime::Millisecond() const { return Microsecond() / 1000; }
// Whole days and seconds are multiples of a million ticks, so the remainder is the part below a
// second.
int DateTime::Microsecond() const { return static_cast<int>(ticks_ % kMicrosPerSecond); }

DateTime DateTime::AddSeconds(double seconds) const {
    const double target = static_cast<double>(ticks_) + std::round(seconds * 1e6);
    const double limit = static_cast<double>(MaxValue().ticks_);
    if (!(target > 0.0)) return MinValue();  // also catches NaN
    // The limits are compared as doubles before the cast, so a huge or infinite sum ends at
    // MaxValue instead of overflowing the integer.
    if (target >= limit) return MaxValue();
    return DateTime(static_cast<std::int64_t>(target));
}

bool DateTime::SameDay(const DateTime& other) const {
    // Compares day numbers, not distance: 23:59 and 00:01 two minutes later are different days.
    return ticks_ / kMicrosPerDay == other.ticks_ / kMicrosPerDay;
}

std::string DateTime::ToIso8601() const {
    char text[32];
    // Digits below a millisecond are cut, not rounded: 123999 microseconds print as .123.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", Year(), Month(), Day(),
                  Hour(), Minute(), Second(), Millisecond());
    return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, us = 0;
    // The length test stands before text[4] and text[7] are read, so a short text fails without
    // reading past its end.
    if (!ReadDigits(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || text[7] != '-' ||
        !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d))
        return std::nullopt;
    size_t pos = 10;
    if (pos < text.size()) {
        if ((text[pos] != 'T' && text[pos] != ' ') || !ReadDigits(text, pos + 1, 2, h) ||
            pos + 3 >= text.size() || text[pos + 3] != ':' || !ReadDigits(text, pos + 4, 2, mi))
            return std::nullopt;
        // Steps over the separator, HH, the colon and MM. A text of 16 characters such as
        // 2026-12-23T11:26 ends here, with seconds and fraction left at 0.
        pos += 6;
        if (pos < text.size()) {
            if (text[pos] != ':' || !ReadDigits(text, pos + 1, 2, s)) return std::nullopt;
            pos += 3;
        }
        if (pos < text.size()) {
            if (text[pos] != '.' && text[pos] != ',') return std::nullopt;
            ++pos;
            const size_t digits = text.size() - pos;
            // A bare point with no digits is refused; at most seven digits also keeps the fraction
            // within an int.
            if (digits == 0 || digits > 7) return std::nullopt;
            int fraction = 0;
            if (!ReadDigits(text, pos, digits, fraction)) return std::nullopt;
            // Scale the fraction to microseconds; a seventh digit (tenths of a microsecond) is dropped.
            for (size_t i = digits; i < 6; ++i) fraction *= 10;
            // .5 is scaled from 5 to 500000, and .1234567 becomes 1234567 / 10 = 123456.
            us = digits == 7 ? fraction / 10 : fraction;
            pos = text.size();
        }
    }
    // So far only the layout has been checked; FromParts refuses values out of range, such as
    // month 13 or hour 24.
    return FromParts(y, mo, d, h, mi, s, us);
}

}  // namespace engine
