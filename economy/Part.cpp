/*
 * Prices a car part, works out its income and its share of the speed, and carries out purchases.
 * Yield and cost are computed afresh from the level and the current multipliers on each call,
 * while the speed values are shared statics that RecalculateTotalSpeedBonus sets. A purchase takes
 * the points from the ledger, sets the level, which raises the event and updates the model, and
 * then has the ledger sum the rates again.
 */
#include "economy/Part.h"

#include <utility>

#include "economy/BulkBuy.h"
#include "economy/Growth.h"
#include "economy/ItemLookup.h"
#include "economy/MoneyController.h"
#include "economy/Person.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "flow/GameController.h"
#include "flow/LoadedEverything.h"
#include "ui/CarModelController.h"

namespace vantrel {

Part::OnPartLevelChangedEvent Part::OnPartLevelChanged;
Part::OnExtraLevelsBoughtEvent Part::OnExtraLevelsBought;
float Part::totalWeight = 0.0f;
float Part::onePartMultiplier = 0.0f;
// With no part counted yet the car runs at its plain speed.
float Part::totalSpeedBonus = 1.0f;

Part::Part(Parts type, double baseCost, double baseRPPS, std::string resourcesName)
    : Type(type), BaseCost(baseCost), BaseRPPS(baseRPPS), ResourcesName(std::move(resourcesName)) {}

void Part::SetLevel(int level) {
    _level = level;
    // The level is stored before the event, so listeners that read this part see the new one.
    OnPartLevelChanged.Invoke(Type);
    // While the save loads the model goes on at once; in play a new model is shown.
    if (CarModelController* models = CarModelController::Instance()) models->ChangeModel(*this, !LoadedEverything());
}

double Part::Multiplier() const {
    const StateController& registry = *StateController::Instance();
    double staff = 1.0;
    // An unhired specialist contributes 1, so the product needs no check of bought; factors of 2
    // and 10, both hired, give 20.
    for (const Person* person : registry.AllPeople)
        if (person->PartToUpgrade == Type) staff *= static_cast<double>(person->CurrentBonus());
    const GameController& game = *GameController::Instance();
    return staff * (game.resetBonus * registry.WindTunnel->multiplier());
}

double Part::CurrentRPPS() const {
    return RoundedYieldSum(BaseRPPS, Constants::RPPS_MULTIPLIER, _level, Multiplier());
}

double Part::SingleRPPS() const { return YieldAt(_level); }

double Part::YieldAt(int k) const {
    return RoundedYieldTerm(BaseRPPS, Constants::RPPS_MULTIPLIER, k, Multiplier());
}

double Part::CurrentCost() const { return CostAt(_level); }

double Part::CostAt(int level) const {
    return RoundedLevelCost(BaseCost, GameController::Instance()->YearMultiplier(), level);
}

bool Part::CanBeBought() const { return MoneyController::Instance()->researchPoints() >= CurrentCost(); }

bool Part::IsVisible() const {
    return EveryEarlierItemOwned(StateController::Instance()->AllCarParts, &Part::Type, Type);
}

float Part::Weight() const { return (static_cast<float>(Type) * 0.2f + 1.0f) * 0.5f; }

float Part::SpeedBonus() const {
    if (_level == 0) return 0.0f;
    // The share rises with the level towards the part's full weight: level 1 gives 0, level 2 a
    // half, level 4 three quarters.
    return (1.0f - 1.0f / static_cast<float>(_level)) * onePartMultiplier * Weight();
}

int Part::GetModelNumber(int lvl) const { return ModelNumberAt(thresholds_, LevelOrCurrent(lvl)); }

bool Part::IsThreshold(int lvl) const { return IsThresholdLevel(thresholds_, LevelOrCurrent(lvl)); }

void Part::BuyLevels(int levels) {
    MoneyController& ledger = *MoneyController::Instance();
    const auto costAt = [this](int level) { return CostAt(level); };
    if (levels < 1 || BulkBuy::AffordableLevels(ledger.researchPoints(), _level, levels, costAt) < levels)
        return;
    const int from = _level;
    // Prices count up from the old level, because _level itself moves only in SetLevel: three
    // levels from 4 cost CostAt(4), CostAt(5) and CostAt(6), then the level becomes 7.
    for (int i = 0; i < levels; ++i) ledger.SetResearchPoints(ledger.researchPoints() - CostAt(from + i));
    SetLevel(from + levels);
    // SetLevel shows a new model only on a threshold level; a jump can pass one and end beyond.
    if (LoadedEverything() && !IsThreshold(_level) &&
        ModelNumberAt(thresholds_, from) != ModelNumberAt(thresholds_, _level))
        if (CarModelController* models = CarModelController::Instance()) models->ShowModelChange(*this);
    ledger.RecalculateRPPS();
    if (levels > 1) OnExtraLevelsBought.Invoke(Type, levels - 1);
}

void Part::RecalculateTotalSpeedBonus() {
    const auto& parts = StateController::Instance()->AllCarParts;
    if (parts.empty()) return;  // nothing loaded yet: keep the plain speed
    // The weights grow linearly with the type, so their sum is the mean of the ends times the count.
    const float first = parts.front()->Weight();
    const float last = parts.back()->Weight();
    // This needs the list in type order without gaps; weights of 0.5, 0.6 and 0.7 give 0.6 times
    // 3, which is 1.8.
    totalWeight = (first + last) * 0.5f * static_cast<float>(parts.size());
    // Set before the loop, since SpeedBonus reads it. Dividing by the total weight scales the
    // summed bonus to approach MAX_PARTS_MULTIPLIER − 1 at high levels, whatever the number of
    // parts.
    onePartMultiplier = (Constants::MAX_PARTS_MULTIPLIER - 1.0f) / totalWeight;
    float sum = 0.0f;
    for (const Part* part : parts) sum += part->SpeedBonus();
    totalSpeedBonus = 1.0f + sum;
}

}  // namespace vantrel
