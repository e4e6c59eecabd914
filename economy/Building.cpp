#include "economy/Building.h"

#include <cmath>
#include <utility>

#include "economy/MoneyController.h"
#include "flow/GameController.h"
#include "flow/LoadedEverything.h"
#include "ui/BuildingModelController.h"

namespace vantrel {

Building::OnBuildingLevelChangedEvent Building::OnBuildingLevelChanged;

Building::Building(Buildings type, std::string resourcesName, double baseCost, bool costInRP)
    : ResourcesName(std::move(resourcesName)), Type(type), BaseCost(baseCost), CostInRP(costInRP) {}

double Building::CurrentCost() const {
    const double growth = Constants::RP_COST_MULTIPLIER;
    return BaseCost * YearMultiplier() * std::pow(growth, _level);
}

void Building::SetLevel(int level) {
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

bool Building::PayAndRaiseLevel() {
    if (!CanBeBought()) return false;
    MoneyController& ledger = *MoneyController::Instance();
    const double cost = CurrentCost();
    if (CostInRP)
        ledger.SetResearchPoints(ledger.researchPoints() - cost);
    else
        ledger.SetMoney(ledger.money() - cost);
    SetLevel(_level + 1);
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
