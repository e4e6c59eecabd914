/*
 * Turns one reading of the system clock into a local DateTime: localtime_r applies the time zone
 * to the whole seconds, and the microseconds are added from the same reading.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime RealClock::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // A leap second (tm_sec 60) is folded into the second before it.
    const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    const auto date = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                          local.tm_hour, local.tm_min, second,
                                          static_cast<int>(micros < 0 ? 0 : micros));
    return date.value_or(DateTime::MinValue());
}

}  // namespace engine
