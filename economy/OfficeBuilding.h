// The office: bought with research points, it raises the share of income earned while the game is
// closed, from 5 % by one point a level up to 100 %.
#pragma once

#include "economy/Building.h"

namespace vantrel {

class OfficeBuilding final : public Building {
public:
    OfficeBuilding(std::string resourcesName, double baseCost);

    // Percent of the income credited for time away.
    int CurrentBonus() const { return BonusAt(Level()); }
    // The percentage at `level`: 5 at level 0, one more a level, at most 100.
    static int BonusAt(int level);

    double CostAt(int level) const override;
    // The office changes no rate: the share is read when income for time away is computed.
    void Buy() override { BuyLevels(1); }
};

}  // namespace vantrel
