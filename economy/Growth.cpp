#include "economy/Growth.h"

#include <cmath>

#include "economy/Constants.h"

namespace vantrel {

double RoundHalfEven(double value) { return std::nearbyint(value); }

double RoundedLevelCost(double baseCost, double yearMultiplier, int level) {
    const double growth = Constants::RP_COST_MULTIPLIER;
    return RoundHalfEven(baseCost * yearMultiplier * std::pow(growth, level));
}

double RoundedYieldTerm(double base, float growth, int k, double multiplier) {
    // Each term takes its own power rather than multiplying the last one up: repeated products
    // drift in the last digits and would move a term across a rounding boundary.
    return RoundHalfEven(base * std::pow(static_cast<double>(growth), k) * multiplier);
}

double RoundedYieldSum(double base, float growth, int levels, double multiplier) {
    double sum = 0.0;
    for (int k = 0; k < levels; ++k) sum += RoundedYieldTerm(base, growth, k, multiplier);
    return sum;
}

}  // namespace vantrel
