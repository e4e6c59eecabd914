/*
 * Derives the garage's price and the research points one tap earns from its level, the paint
 * garage's bonus and the reset bonus. CurrentRPPT is a cache that RecalculateCurrencyEarnings
 * fills. AfterLevelsBought goes through the ledger, which calls that method and then copies the
 * result into its own tap rate.
 */
#include "economy/GarageBuilding.h"

#include <cmath>

#include "economy/MoneyController.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/StateController.h"

namespace vantrel {

GarageBuilding::GarageBuilding(std::string resourcesName, double baseCost, double baseRPPT)
    : Building(Buildings::Garage, std::move(resourcesName), baseCost, true), BaseRPPT(baseRPPT) {}

double GarageBuilding::multiplier() const {
    return StateController::Instance()->PaintGarage->multiplier() * ResetBonus();
}

double GarageBuilding::SingleRPPT() const {
    return CalculateCurrencyEarnings(Level() + 1) - CalculateCurrencyEarnings(Level());
}

double GarageBuilding::CalculateCurrencyEarnings(int lvl) const {
    // The step is 1.12 − 1 taken in float (0.12000000476837158), so a few levels round up one
    // more than 0.12 would.
    const double step = Constants::RPPT_MULTIPLIER - 1.0f;
    double v = BaseRPPT;
    // Rounding up makes each level add at least one point to a positive base: 10 becomes 12, then
    // 14.
    for (int i = 0; i < lvl; ++i) v += std::ceil(v * step);
    double e = v * multiplier();
    // An unset threshold (−1) counts as reached.
    if (lvl >= Threshold2) e *= 1.75;
    // The bonuses stack, so with all three thresholds reached the yield is multiplied by 7.875
    // before the final rounding up.
    if (lvl >= Threshold3) e *= 2.0;
    if (lvl >= Threshold4) e *= 2.25;
    return std::ceil(e);
}

double GarageBuilding::CostAt(int level) const {
    const double growth = Constants::COST_PER_TAP_MULTIPLIER;
    return BaseCost * YearMultiplier() * std::pow(growth, level);
}

void GarageBuilding::AfterLevelsBought() { MoneyController::Instance()->RecalculateRPPT(); }

void GarageBuilding::RecalculateCurrencyEarnings() { CurrentRPPT = CalculateCurrencyEarnings(Level()); }

}  // namespace vantrel
