// A sponsor: levels bought with research points, each adding money per second.
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace vantrel {

// Created by the load and owned by the registry for the whole run; reads the ledger, the registry
// and the game controller of the current world.
class Sponsor {
public:
    using OnSponsorBoughtEvent = engine::Event<int>;
    // Raised by every level change with the sponsor's ID.
    static OnSponsorBoughtEvent OnSponsorBought;

    Sponsor(int id, std::string name, double baseCost, double baseMPS);

    int ID;  // 0–19, also the unlock order
    double BaseCost;
    double BaseMPS;
    std::string Name;

    int Level() const { return _level; }
    // Raises OnSponsorBought; the income is recalculated by Buy, not here.
    void SetLevel(int level);

    // Reset bonus × the dyno's bonus.
    double Multiplier() const;
    double CurrentMPS() const;
    // What the next level would add.
    double SingleMPS() const;
    double CurrentCost() const;
    bool CanBeBought() const;
    // Shown once every sponsor before it is signed.
    bool IsVisible() const;

    void Reset() { _level = 0; }
    void Buy();

private:
    int _level = 0;
};

}  // namespace vantrel
