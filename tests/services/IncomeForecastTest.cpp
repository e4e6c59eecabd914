// When the income while away pays for a price: the welcome-back rule read ahead, to the second,
// its one-day cap and its single-precision share included.
#include "services/IncomeForecast.h"

#include <gtest/gtest.h>

#include <optional>

#include "economy/MoneyController.h"

namespace {

using vantrel::IncomeForecast;
using vantrel::MoneyController;

struct Case {
    const char* name;
    double balance, cost, ps;
    float percent;
    std::optional<double> seconds;
};

const Case kCases[] = {
    {"already affordable", 500.0, 450.0, 10.0, 10.0f, 0.0},
    {"affordable at exactly the balance", 450.0, 450.0, 0.0, 10.0f, 0.0},
    {"no income", 0.0, 450.0, 0.0, 10.0f, std::nullopt},
    // 1.00000001490116 RP a second: 450 s, whatever a slip makes of 449.99999.
    {"a part from nothing", 0.0, 450.0, 10.0, 10.0f, 450.0},
    // 900 left at 0.21000000089 a second: 4285.7 s rounded up.
    {"a fraction of a second rounds up", 100.0, 1000.0, 3.0, 7.0f, 4286.0},
    // The float share 0.05000000074505806 makes a day pay 86400.0013; the double 0.05 would not.
    {"reached at the cap itself", 0.0, 86400.001, 20.0, 5.0f, 86400.0},
    {"just beyond the cap", 0.0, 86400.002, 20.0, 5.0f, std::nullopt},
    {"far beyond the cap", 0.0, 450.0, 0.001, 10.0f, std::nullopt},
    {"a share above 100 % counts as 100 %", 0.0, 10.0, 2.0, 250.0f, 5.0},
    {"money at large amounts", 1.5e20, 2.0e20, 3.0e15, 42.0f, 39683.0},
};

TEST(IncomeForecast, SecondsUntilAffordableFollowTheWelcomeBackRule) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> seconds =
            IncomeForecast::SecondsUntilAffordable(c.balance, c.cost, c.ps, c.percent);
        ASSERT_EQ(seconds.has_value(), c.seconds.has_value());
        if (!seconds) continue;
        EXPECT_EQ(*seconds, *c.seconds);
        if (*seconds == 0.0) continue;
        // Never early: at that second the return pays enough, one second before it does not.
        EXPECT_GE(c.balance + MoneyController::IncomeOver(*seconds, c.ps, c.percent), c.cost);
        EXPECT_LT(c.balance + MoneyController::IncomeOver(*seconds - 1.0, c.ps, c.percent), c.cost);
    }
}

}  // namespace
