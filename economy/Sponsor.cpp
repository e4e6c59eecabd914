#include "economy/Sponsor.h"

#include <utility>

#include "economy/Constants.h"
#include "economy/DynoBuilding.h"
#include "economy/Growth.h"
#include "economy/ItemLookup.h"
#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "flow/GameController.h"

namespace vantrel {

Sponsor::OnSponsorBoughtEvent Sponsor::OnSponsorBought;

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

double Sponsor::SingleMPS() const {
    return RoundedYieldTerm(BaseMPS, Constants::MPS_MULTIPLIER, _level, Multiplier());
}

double Sponsor::CurrentCost() const {
    return RoundedLevelCost(BaseCost, GameController::Instance()->YearMultiplier(), _level);
}

bool Sponsor::CanBeBought() const { return MoneyController::Instance()->researchPoints() >= CurrentCost(); }

bool Sponsor::IsVisible() const {
    return EveryEarlierItemOwned(StateController::Instance()->AllSponsors, &Sponsor::ID, ID);
}

void Sponsor::Buy() {
    if (!CanBeBought()) return;
    MoneyController& ledger = *MoneyController::Instance();
    ledger.SetResearchPoints(ledger.researchPoints() - CurrentCost());
    SetLevel(_level + 1);
    ledger.RecalculateMPS();
}

}  // namespace vantrel
