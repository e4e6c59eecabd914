// The base of the five upgradable buildings: a level bought with research points or money, a cost
// curve, the thresholds that switch the building's model, and the buy operation.
#pragma once

#include <span>
#include <string>
#include <utility>

#include "economy/Constants.h"
#include "economy/ModelThresholds.h"
#include "engine/core/Event.h"

namespace vantrel {

// Created by the load with its base values and owned by the registry for the whole run, like a
// car part; it reads the ledger, the registry and the game controller of the current world.
class Building {
public:
    using OnBuildingLevelChangedEvent = engine::Event<Buildings>;
    // Raised by every level change; the ledger recalculates all its rates on it.
    static OnBuildingLevelChangedEvent OnBuildingLevelChanged;
    // As Part::OnExtraLevelsBought: the levels beyond the first of a bulk purchase.
    using OnExtraLevelsBoughtEvent = engine::Event<Buildings, int>;
    static OnExtraLevelsBoughtEvent OnExtraLevelsBought;

    Building(Buildings type, std::string resourcesName, double baseCost, bool costInRP);
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
    virtual ~Building() = default;

    // The price of the next level: CostAt(Level()).
    virtual double CurrentCost() const { return CostAt(_level); }
    // BaseCost × year multiplier × 1.25^level, the price of the level after `level`; each
    // building has its own curve.
    virtual double CostAt(int level) const;
    // Spends the currency on one more level, if affordable, then does the building's follow-up.
    virtual void Buy() {}
    // Only the garage derives a rate from its level.
    virtual void RecalculateCurrencyEarnings() {}

    std::string ResourcesName;
    Buildings Type;
    double BaseCost;
    bool CostInRP;  // false: paid in money
    int Threshold2 = -1;
    int Threshold3 = -1;
    int Threshold4 = -1;
    int Threshold5 = -1;
    int Threshold6 = -1;

    int Level() const { return _level; }
    // Recalculates the building's own earnings, then raises OnBuildingLevelChanged.
    void SetLevel(int level);

    bool CanBeBought() const;
    int MaxThreshold() const { return LargestThreshold(Thresholds()); }
    ModelThresholds Thresholds() const {
        return {Threshold2, Threshold3, Threshold4, Threshold5, Threshold6};
    }
    void SetThresholds(std::span<const int> t);
    // lvl ≤ 0 asks about the current level.
    int GetModelNumber(int lvl) const;
    bool IsThreshold(int lvl) const;
    // Back to level 0 without an event or a recalculation.
    void Reset() { _level = 0; }

    // --- Bulk buying ---
    // Buys exactly `levels` more levels, or nothing when the balance does not pay for all of them
    // one at a time: the prices taken off one by one, the level set once (one
    // OnBuildingLevelChanged with the new level), then the building's follow-up once. Buy is
    // BuyLevels(1) in every building the game has.
    void BuyLevels(int levels);
    // 1.02^level with the float 1.02 widened: the earnings factor of the three bonus buildings.
    static double BonusMultiplier(int level);
    // --- end of bulk buying ---

    // The increase of the next level shown for the paint garage, dyno and wind tunnel: 1.02 − 1
    // taken in float, 0.019999980926513672, whatever the level.
    static constexpr double NEXT_BONUS_STEP = Constants::BONUS_MULTIPLIER - 1.0f;

protected:
    // 1.2^level with the float 1.2 widened: how their prices grow.
    static double BonusCostGrowth(int level);
    // The steps every building's Buy shares: check, pay, raise the level (by `levels` at once).
    // False when unaffordable.
    bool PayAndRaiseLevels(int levels);
    // What a building does once its level has risen by a purchase: the rates it changes.
    virtual void AfterLevelsBought() {}
    static double YearMultiplier();
    static double ResetBonus();

private:
    int LevelOrCurrent(int lvl) const { return lvl <= 0 ? _level : lvl; }

    int _level = 0;
};

}  // namespace vantrel
