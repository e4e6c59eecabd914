// The local clock, injected into the World so that tests can move time by hand.
#pragma once

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;  // local date-time
};

// The machine's clock in the local time zone.
class RealClock final : public Clock {
public:
    DateTime Now() const override;
};

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime now = *DateTime::FromParts(2026, 1, 1, 12)) : now_(now) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime now) { now_ = now; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace engine
