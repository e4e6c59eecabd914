#include "economy/WindTunnelBonusBuilding.h"

#include "economy/MoneyController.h"

namespace vantrel {

WindTunnelBonusBuilding::WindTunnelBonusBuilding(std::string resourcesName, double baseCost)
    : Building(Buildings::Aero, std::move(resourcesName), baseCost, false) {}

double WindTunnelBonusBuilding::CurrentCost() const {
    return BaseCost * YearMultiplier() * BonusCostGrowth(Level());
}

void WindTunnelBonusBuilding::Buy() {
    if (!PayAndRaiseLevel()) return;
    MoneyController::Instance()->RecalculateRPPS();
}

}  // namespace vantrel
