// When the income of a player who is away makes a price affordable: the welcome-back rule read
// ahead of time instead of after the absence.
#pragma once

#include <optional>

namespace vantrel {

// Plain functions over the ledger's rule for income while away (MoneyController::IncomeOver), so
// a forecast never promises what the return would not pay.
class IncomeForecast {
public:
    // Seconds from leaving until `balance` plus the income while away at `ps` (scaled by the
    // office's `percent`) reaches `cost`. Whole seconds, so the moment is never a hair early; 0 when
    // it is affordable already; none when the one-day cap comes first or nothing is earned.
    static std::optional<double> SecondsUntilAffordable(double balance, double cost, double ps,
                                                        float percent);
};

}  // namespace vantrel
