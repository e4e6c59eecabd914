/*
 * Prices a sponsor in research points and works out the money per second its levels bring in. Each
 * yield is computed on demand from the level, the reset bonus and the dyno's multiplier, so a
 * changed bonus reaches the balance only after the ledger sums the rates again. A purchase checks
 * the full price, pays level by level, sets the level once and refreshes that sum.
 */
#include "economy/Sponsor.h"

#include <utility>

#include "economy/BulkBuy.h"
#include "economy/Constants.h"
#include "economy/DynoBuilding.h"
#include "economy/Growth.h"
#include "economy/ItemLookup.h"
#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "flow/GameController.h"

namespace vantrel {

Sponsor::OnSponsorBoughtEvent Sponsor::OnSponsorBought;
Sponsor::OnExtraLevelsBoughtEvent Sponsor::OnExtraLevelsBought;

Sponsor::Sponsor(int id, std::string name, double baseCost, double baseMPS)
    : ID(id), BaseCost(baseCost), BaseMPS(baseMPS), Name(std::move(name)) {}

void Sponsor::SetLevel(int level) {
    _level = level;
    OnSponsorBought.Invoke(ID);
}

double Sponsor::Multiplier() const {
    return GameController::Instance()->resetBonus * StateController::Instance()->Dyno->Multiplier();
}

double Sponsor::CurrentMPS() const {
    return RoundedYieldSum(BaseMPS, Constants::MPS_MULTIPLIER, _level, Multiplier());
}

double Sponsor::SingleMPS() const { return YieldAt(_level); }

double Sponsor::YieldAt(int k) const {
    return RoundedYieldTerm(BaseMPS, Constants::MPS_MULTIPLIER, k, Multiplier());
}

double Sponsor::CurrentCost() const { return CostAt(_level); }

double Sponsor::CostAt(int level) const {
    // With a base cost of 100 and a year multiplier of 1, level 2 gives 156.25, rounded to 156.
    return RoundedLevelCost(BaseCost, GameController::Instance()->YearMultiplier(), level);
}

bool Sponsor::CanBeBought() const { return MoneyController::Instance()->researchPoints() >= CurrentCost(); }

bool Sponsor::IsVisible() const {
    return EveryEarlierItemOwned(StateController::Instance()->AllSponsors, &Sponsor::ID, ID);
}

void Sponsor::BuyLevels(int levels) {
    MoneyController& ledger = *MoneyController::Instance();
    const auto costAt = [this](int level) { return CostAt(level); };
    if (levels < 1 || BulkBuy::AffordableLevels(ledger.researchPoints(), _level, levels, costAt) < levels)
        return;
    const int from = _level;
    for (int i = 0; i < levels; ++i) ledger.SetResearchPoints(ledger.researchPoints() - CostAt(from + i));
    SetLevel(from + levels);
    // The sum reads _level, so it has to come after SetLevel; listeners of OnExtraLevelsBought
    // then find the new rate.
    ledger.RecalculateMPS();
    if (levels > 1) OnExtraLevelsBought.Invoke(ID, levels - 1);
}

}  // namespace vantrel
