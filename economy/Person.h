// A specialist: hired once with money, then multiplies the research points per second of one car
// part by a fixed factor.
#pragma once

#include "economy/Constants.h"
#include "engine/core/Event.h"

namespace vantrel {

// Created by the load and owned by the registry for the whole run; reads the ledger, the registry
// and the game controller of the current world.
class Person {
public:
    using OnPersonBoughtEvent = engine::Event<Parts>;
    // Raised when a specialist is hired, with the part whose income changes.
    static OnPersonBoughtEvent OnPersonBought;

    Person(int id, Parts partToUpgrade, float bonusToGet, double baseCost, int lvlThreshold);

    int ID;  // 0–35
    bool bought = false;
    Parts PartToUpgrade;
    float BonusToGet;  // 2 for a part's first specialist, 10 for its second
    double BaseCost;
    int LvlThreshold;  // the part level from which the specialist is offered

    double CurrentCost() const;
    float CurrentBonus() const { return bought ? BonusToGet : 1.0f; }
    // Offered only after loading, until hired, once the part has reached LvlThreshold.
    bool IsVisible() const;
    bool CanBeBought() const;

    void Buy();
};

}  // namespace vantrel
