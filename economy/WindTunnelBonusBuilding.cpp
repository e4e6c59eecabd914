/*
 * Prices the wind tunnel's levels and, after a purchase, brings the research rate and the parts'
 * display up to date.
 */
#include "economy/WindTunnelBonusBuilding.h"

#include "economy/MoneyController.h"
#include "ui/UIController.h"

namespace vantrel {

WindTunnelBonusBuilding::WindTunnelBonusBuilding(std::string resourcesName, double baseCost)
    : Building(Buildings::Aero, std::move(resourcesName), baseCost, false) {}

// Takes the level as an argument so that levels not yet reached can be priced too.
double WindTunnelBonusBuilding::CostAt(int level) const {
    return BaseCost * YearMultiplier() * BonusCostGrowth(level);
}

void WindTunnelBonusBuilding::AfterLevelsBought() {
    MoneyController::Instance()->RecalculateRPPS();
    // Its bonus is part of every part's yield.
    if (UIController* ui = UIController::Instance()) ui->UpdateParts();
}

}  // namespace vantrel
