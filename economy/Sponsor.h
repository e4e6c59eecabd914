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
    // As Part::OnExtraLevelsBought: the levels beyond the first of a bulk purchase, by sponsor ID.
    using OnExtraLevelsBoughtEvent = engine::Event<int, int>;
    static OnExtraLevelsBoughtEvent OnExtraLevelsBought;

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
    void Buy() { BuyLevels(1); }

    // --- Bulk buying ---
    // The research-point price of the level after `level`; CurrentCost is CostAt(Level()).
    double CostAt(int level) const;
    // What level k + 1 adds at the current multipliers; SingleMPS is YieldAt(Level()).
    double YieldAt(int k) const;
    // Buys exactly `levels` more levels, or nothing when the research points do not pay for all
    // of them one at a time; the prices are taken off one by one, the level set once (one
    // OnSponsorBought with the new level) and the rate recalculated once.
    void BuyLevels(int levels);
    // --- end of bulk buying ---

private:
    int _level = 0;
};

}  // namespace vantrel
