/*
 * Prices the office by a power of its level and turns that level into the share of away income,
 * which reaches its ceiling of 100 at level 95.
 */
#include "economy/OfficeBuilding.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

OfficeBuilding::OfficeBuilding(std::string resourcesName, double baseCost)
    : Building(Buildings::Office, std::move(resourcesName), baseCost, true) {}

int OfficeBuilding::BonusAt(int level) { return std::min(level + 5, 100); }

double OfficeBuilding::CostAt(int level) const {
    const double growth = Constants::COST_OFFICE_MULTIPLIER;
    return BaseCost * YearMultiplier() * std::pow(growth, level);
}

}  // namespace vantrel
