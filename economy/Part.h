// One of the nineteen upgradable parts of the race car: its research-point price, the research
// points per second its levels yield, its model thresholds and its share of the car's speed.
#pragma once

#include <span>
#include <string>

#include "economy/Constants.h"
#include "economy/ModelThresholds.h"
#include "engine/core/Event.h"

namespace vantrel {

// Created by the load with its base values and owned by the registry (StateController) for the
// whole run; everyone else reads it through the registry and never keeps a copy. Its derived
// values read the registry, the ledger and the game controller of the current world, so it lives
// only in a world that has all three.
class Part {
public:
    using OnPartLevelChangedEvent = engine::Event<Parts>;
    // Raised by every level change; the registry, the UI, quests and others listen.
    static OnPartLevelChangedEvent OnPartLevelChanged;
    // A bulk purchase raises one level change for all its levels; this follows it with how many
    // levels beyond the first that change stood for, for those that count levels (the quests).
    using OnExtraLevelsBoughtEvent = engine::Event<Parts, int>;
    static OnExtraLevelsBoughtEvent OnExtraLevelsBought;

    // Shared by all parts: the car's speed factor and the two values that normalise it.
    static float totalWeight;
    static float onePartMultiplier;
    static float totalSpeedBonus;

    Part(Parts type, double baseCost, double baseRPPS, std::string resourcesName);

    Parts Type;
    double BaseCost;
    double BaseRPPS;
    std::string ResourcesName;

    int Level() const { return _level; }
    // Raises OnPartLevelChanged.
    void SetLevel(int level);

    // Staff factors × (reset bonus × wind tunnel).
    double Multiplier() const;
    double CurrentRPPS() const;
    // What the next level would add.
    double SingleRPPS() const;
    double CurrentCost() const;
    bool CanBeBought() const;
    // Shown once every part before it in the upgrade order is owned.
    bool IsVisible() const;
    float Weight() const;
    float SpeedBonus() const;
    int MaxThreshold() const { return LargestThreshold(thresholds_); }
    const ModelThresholds& Thresholds() const { return thresholds_; }

    // Models 2 … 6 from the given levels, in order; fewer than five leave the rest unset.
    void SetThresholds(std::span<const int> t) { thresholds_ = WithThresholds(thresholds_, t); }
    // lvl ≤ 0 asks about the current level.
    int GetModelNumber(int lvl) const;
    bool IsThreshold(int lvl) const;
    // Back to level 0 without an event: the registry's reset refreshes everything itself.
    void Reset() { _level = 0; }
    // Spends research points on one more level, if the player can afford it.
    void Buy() { BuyLevels(1); }

    // --- Bulk buying ---
    // The research-point price of the level after `level`; CurrentCost is CostAt(Level()).
    double CostAt(int level) const;
    // What level k + 1 adds at the current multipliers; SingleRPPS is YieldAt(Level()).
    double YieldAt(int k) const;
    // Buys exactly `levels` more levels, or nothing when the research points do not pay for all
    // of them one at a time. The prices are taken off one by one, as single purchases would, but
    // the level is set once: one OnPartLevelChanged with the new level, one refresh, one rate
    // recalculation, and the model show once if a threshold went by.
    void BuyLevels(int levels);
    // --- end of bulk buying ---

    static void RecalculateTotalSpeedBonus();

private:
    int LevelOrCurrent(int lvl) const { return lvl <= 0 ? _level : lvl; }

    ModelThresholds thresholds_ = UNSET_THRESHOLDS;  // _threshold2 … _threshold6
    int _level = 0;
};

}  // namespace vantrel
