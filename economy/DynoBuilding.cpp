/*
 * Prices the dyno's levels and has money per second recalculated after a purchase.
 */
#include "economy/DynoBuilding.h"

#include "economy/MoneyController.h"

namespace vantrel {

DynoBuilding::DynoBuilding(std::string resourcesName, double baseCost)
    : Building(Buildings::Dyno, std::move(resourcesName), baseCost, false) {}

double DynoBuilding::CostAt(int level) const {
    const double yearMultiplier = YearMultiplier();
    // With BaseCost 50 and a year multiplier of 2, building costs 10000; later levels cost 200
    // times their growth.
    if (level == 0) return 100.0 * (BaseCost * yearMultiplier);
    return yearMultiplier * (BaseCost * yearMultiplier * BonusCostGrowth(level));
}

void DynoBuilding::AfterLevelsBought() { MoneyController::Instance()->RecalculateMPS(); }

}  // namespace vantrel
