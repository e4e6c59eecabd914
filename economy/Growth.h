// The cost and yield curves shared by car parts and sponsors: a rounded price that grows by 1.25 a
// level and a yield whose every level adds one rounded term.
#pragma once

namespace vantrel {

// Nearest integer with halves to the even neighbour (562.5 gives 562), under the default rounding
// mode the game never changes.
double RoundHalfEven(double value);

// round((baseCost × yearMultiplier) × 1.25^level): the research-point price of the next level.
double RoundedLevelCost(double baseCost, double yearMultiplier, int level);

// round(base × growth^k × multiplier), evaluated left to right with the single-precision growth
// widened to double: what level k + 1 adds.
double RoundedYieldTerm(double base, float growth, int k, double multiplier);

// The sum of the terms for k = 0 … levels − 1: what all owned levels yield together.
double RoundedYieldSum(double base, float growth, int levels, double multiplier);

}  // namespace vantrel
