// The wind tunnel: bought with money, each level multiplies every car part's research points per
// second by 1.02.
#pragma once

#include "economy/Building.h"

namespace vantrel {

class WindTunnelBonusBuilding final : public Building {
public:
    WindTunnelBonusBuilding(std::string resourcesName, double baseCost);

    double multiplier() const { return BonusMultiplier(Level()); }
    double NextMultiplier() const { return NEXT_BONUS_STEP; }

    double CostAt(int level) const override;
    void Buy() override { BuyLevels(1); }

protected:
    void AfterLevelsBought() override;
};

}  // namespace vantrel
