/*
 * Prices the paint garage and carries a new level through to the tap income.
 */
#include "economy/PaintGarageBonusBuilding.h"

#include <cmath>

#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/StateController.h"

namespace vantrel {

PaintGarageBonusBuilding::PaintGarageBonusBuilding(std::string resourcesName, double baseCost)
    : Building(Buildings::Paint, std::move(resourcesName), baseCost, false) {}

double PaintGarageBonusBuilding::CostAt(int level) const {
    // A base cost of 50 at a year multiplier of 2 makes the first level cost 10000; the growth
    // curve applies from level 1 on.
    if (level == 0) return BaseCost * YearMultiplier() * 100.0;
    return BaseCost * YearMultiplier() * BonusCostGrowth(level);
}

void PaintGarageBonusBuilding::AfterLevelsBought() {
    // The garage's per-tap yield carries this bonus.
    StateController::Instance()->Garage->RecalculateCurrencyEarnings();
    MoneyController::Instance()->RecalculateRPPT();
}

}  // namespace vantrel
