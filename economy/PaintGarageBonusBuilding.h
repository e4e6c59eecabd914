// The paint garage: bought with money, each level multiplies the research points per tap by 1.02.
#pragma once

#include "economy/Building.h"

namespace vantrel {

class PaintGarageBonusBuilding final : public Building {
public:
    PaintGarageBonusBuilding(std::string resourcesName, double baseCost);

    double multiplier() const { return BonusMultiplier(Level()); }
    double NextMultiplier() const { return NEXT_BONUS_STEP; }

    // Not built at level 0: the first level costs a hundred times the base cost.
    double CostAt(int level) const override;
    void Buy() override { BuyLevels(1); }

protected:
    void AfterLevelsBought() override;
};

}  // namespace vantrel
