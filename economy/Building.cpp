/*
 * Prices a building's levels and buys them from the ledger. BuyLevels drives a purchase:
 * PayAndRaiseLevels checks the balance, deducts each price and calls SetLevel, which recalculates
 * earnings, raises the level event and updates the model. The building's own follow-up runs after
 * that, and then the extra levels are announced. Pricing needs a GameController instance, and
 * buying needs a MoneyController as well.
 */
#include "economy/Building.h"

#include <cmath>
#include <utility>

#include "economy/BulkBuy.h"
#include "economy/MoneyController.h"
#include "flow/GameController.h"
#include "flow/LoadedEverything.h"
#include "ui/BuildingModelController.h"

namespace vantrel {

Building::OnBuildingLevelChangedEvent Building::OnBuildingLevelChanged;
Building::OnExtraLevelsBoughtEvent Building::OnExtraLevelsBought;

Building::Building(Buildings type, std::string resourcesName, double baseCost, bool costInRP)
    : ResourcesName(std::move(resourcesName)), Type(type), BaseCost(baseCost), CostInRP(costInRP) {}

// With a base cost of 100, a year multiplier of 1 and growth of 1.25, level 0 gives 100 and level
// 2 gives 156.25.
double Building::CostAt(int level) const {
    const double growth = Constants::RP_COST_MULTIPLIER;
    return BaseCost * YearMultiplier() * std::pow(growth, level);
}

void Building::SetLevel(int level) {
    // Stored before the recalculation and the event, so both already see the new level.
    _level = level;
    RecalculateCurrencyEarnings();
    OnBuildingLevelChanged.Invoke(Type);
    if (BuildingModelController* models = BuildingModelController::Instance())
        models->ChangeModel(*this, !LoadedEverything());
}

bool Building::CanBeBought() const {
    const MoneyController& ledger = *MoneyController::Instance();
    return (CostInRP ? ledger.researchPoints() : ledger.money()) >= CurrentCost();
}

void Building::SetThresholds(std::span<const int> t) {
    const ModelThresholds set = WithThresholds(Thresholds(), t);
    Threshold2 = set[0];
    Threshold3 = set[1];
    Threshold4 = set[2];
    Threshold5 = set[3];
    Threshold6 = set[4];
}

int Building::GetModelNumber(int lvl) const { return ModelNumberAt(Thresholds(), LevelOrCurrent(lvl)); }

bool Building::IsThreshold(int lvl) const { return IsThresholdLevel(Thresholds(), LevelOrCurrent(lvl)); }

void Building::BuyLevels(int levels) {
    if (!PayAndRaiseLevels(levels)) return;
    AfterLevelsBought();
    // Raised after the follow-up and without the first level: buying 10 reports 9, buying 1
    // reports nothing.
    if (levels > 1) OnExtraLevelsBought.Invoke(Type, levels - 1);
}

bool Building::PayAndRaiseLevels(int levels) {
    MoneyController& ledger = *MoneyController::Instance();
    const auto balance = [&] { return CostInRP ? ledger.researchPoints() : ledger.money(); };
    const auto costAt = [this](int level) { return CostAt(level); };
    // Checked for the whole batch before anything is deducted, so a refusal leaves balance and
    // level untouched.
    if (levels < 1 || BulkBuy::AffordableLevels(balance(), _level, levels, costAt) < levels) return false;
    const int from = _level;
    for (int i = 0; i < levels; ++i) {
        // Each level has its own price: two levels from 3 pay CostAt(3) and CostAt(4), and the
        // level ends at 5.
        const double cost = CostAt(from + i);
        if (CostInRP)
            ledger.SetResearchPoints(ledger.researchPoints() - cost);
        else
            ledger.SetMoney(ledger.money() - cost);
    }
    SetLevel(from + levels);
    // SetLevel changes the model only on a threshold level; a jump can pass one and end beyond.
    const ModelThresholds thresholds = Thresholds();
    // With a threshold at 10, buying 3 levels from 9 lands on 12, which is no threshold itself,
    // yet the model number has changed.
    if (LoadedEverything() && !IsThreshold(_level) &&
        ModelNumberAt(thresholds, from) != ModelNumberAt(thresholds, _level))
        if (BuildingModelController* models = BuildingModelController::Instance())
            models->ShowModelChange(*this);
    return true;
}

double Building::BonusMultiplier(int level) {
    return std::pow(static_cast<double>(Constants::BONUS_MULTIPLIER), level);
}

double Building::BonusCostGrowth(int level) {
    return std::pow(static_cast<double>(Constants::BONUS_COST_MULTIPLIER), level);
}

double Building::YearMultiplier() { return GameController::Instance()->YearMultiplier(); }

double Building::ResetBonus() { return GameController::Instance()->resetBonus; }

}  // namespace vantrel
