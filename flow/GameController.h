// The central game controller. So far it holds what the economy reads: the racing year, the
// second year's price factor and the permanent earnings bonus built up by resets.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace vantrel {

// One behaviour in the game scene, reached through Instance().
class GameController final : public engine::Behaviour {
public:
    static GameController* Instance() { return engine::Instance<GameController>(); }

    int year = 2016;              // 2016 in the first year, 2017 after the year reset
    double yearMultiplier = 1.0;  // price factor of the second year
    double resetBonus = 1.0;      // earnings factor built up by bonus resets
    int noOfResetsInYear = 0;     // bonus resets made in the current year

    // What every price is multiplied by: 1 in the first year whatever yearMultiplier holds.
    double YearMultiplier() const { return year == 2016 ? 1.0 : yearMultiplier; }
    // The factor resetBonus would grow by with a bonus reset now: set by the highest of nine car
    // parts owned, shrinking with every bonus reset already made this year.
    float CurrentSingleResetBonus() const;
};

}  // namespace vantrel
