// The garage: bought with research points, it sets the research points earned per car tap.
#pragma once

#include "economy/Building.h"

namespace vantrel {

class GarageBuilding final : public Building {
public:
    GarageBuilding(std::string resourcesName, double baseCost, double baseRPPT);

    double BaseRPPT;
    // The research points per tap at the current level; kept up to date by every level change.
    double CurrentRPPT = 0.0;

    // The paint garage's bonus × the reset bonus.
    double multiplier() const;
    // What the next level adds per tap.
    double SingleRPPT() const;
    double CalculateCurrencyEarnings(int lvl) const;

    double CostAt(int level) const override;
    void Buy() override { BuyLevels(1); }
    void RecalculateCurrencyEarnings() override;

protected:
    void AfterLevelsBought() override;
};

}  // namespace vantrel
