// The dyno: bought with money, each level multiplies every sponsor's money per second by 1.02.
#pragma once

#include "economy/Building.h"

namespace vantrel {

class DynoBuilding final : public Building {
public:
    DynoBuilding(std::string resourcesName, double baseCost);

    double Multiplier() const { return BonusMultiplier(Level()); }
    double NextMultiplier() const { return NEXT_BONUS_STEP; }

    // Not built at level 0; from level 1 on the year multiplier enters the price twice.
    double CostAt(int level) const override;
    void Buy() override { BuyLevels(1); }

protected:
    void AfterLevelsBought() override;
};

}  // namespace vantrel
