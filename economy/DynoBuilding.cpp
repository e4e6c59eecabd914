#include "economy/DynoBuilding.h"

#include "economy/MoneyController.h"

namespace vantrel {

DynoBuilding::DynoBuilding(std::string resourcesName, double baseCost)
    : Building(Buildings::Dyno, std::move(resourcesName), baseCost, false) {}

double DynoBuilding::CurrentCost() const {
    const double yearMultiplier = YearMultiplier();
    if (Level() == 0) return 100.0 * (BaseCost * yearMultiplier);
    return yearMultiplier * (BaseCost * yearMultiplier * BonusCostGrowth(Level()));
}

void DynoBuilding::Buy() {
    if (!PayAndRaiseLevel()) return;
    MoneyController::Instance()->RecalculateMPS();
}

}  // namespace vantrel
