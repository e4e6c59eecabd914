// The office: bought with research points, it raises the share of income earned while the game is
// closed, from 5 % by one point a level up to 100 %.
#pragma once

#include "economy/Building.h"

namespace vantrel {

class OfficeBuilding final : public Building {
public:
    OfficeBuilding(std::string resourcesName, double baseCost);

    // Percent of the income credited for time away.
    int CurrentBonus() const;

    double CurrentCost() const override;
    void Buy() override;
};

}  // namespace vantrel
