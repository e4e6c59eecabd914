#include "economy/OfficeBuilding.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

OfficeBuilding::OfficeBuilding(std::string resourcesName, double baseCost)
    : Building(Buildings::Office, std::move(resourcesName), baseCost, true) {}

int OfficeBuilding::CurrentBonus() const { return std::min(Level() + 5, 100); }

double OfficeBuilding::CurrentCost() const {
    const double growth = Constants::COST_OFFICE_MULTIPLIER;
    return BaseCost * YearMultiplier() * std::pow(growth, Level());
}

// The office changes no rate: the share is read when income for time away is computed.
void OfficeBuilding::Buy() { PayAndRaiseLevel(); }

}  // namespace vantrel
