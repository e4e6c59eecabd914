#include "services/IncomeForecast.h"

#include <cmath>

#include "economy/MoneyController.h"

namespace vantrel {

std::optional<double> IncomeForecast::SecondsUntilAffordable(double balance, double cost, double ps,
                                                             float percent) {
    if (cost <= balance) return 0.0;
    const double perSecond = MoneyController::IncomeOver(1.0, ps, percent);
    if (!(perSecond > 0.0)) return std::nullopt;
    double seconds = std::ceil((cost - balance) / perSecond);
    // The rule multiplies where this divides; its product may round a hair below the cost, and one
    // second more always covers that.
    if (balance + MoneyController::IncomeOver(seconds, ps, percent) < cost) seconds += 1.0;
    if (!(seconds <= MoneyController::MAX_OFFLINE_SECONDS)) return std::nullopt;
    return seconds;
}

}  // namespace vantrel
