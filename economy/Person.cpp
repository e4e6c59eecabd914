/*
 * Decides when a specialist is offered, what they cost and what happens when they are hired. The
 * hire lowers the money balance, sets bought and raises OnPersonBought. From then on CurrentBonus
 * returns the factor that Part::Multiplier reads.
 */
#include "economy/Person.h"

#include "economy/ItemLookup.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "flow/LoadedEverything.h"
#include "flow/GameController.h"

namespace vantrel {

Person::OnPersonBoughtEvent Person::OnPersonBought;

Person::Person(int id, Parts partToUpgrade, float bonusToGet, double baseCost, int lvlThreshold)
    : ID(id),
      PartToUpgrade(partToUpgrade),
      BonusToGet(bonusToGet),
      BaseCost(baseCost),
      LvlThreshold(lvlThreshold) {}

double Person::CurrentCost() const { return BaseCost * GameController::Instance()->YearMultiplier(); }

bool Person::IsVisible() const {
    const StateController& registry = *StateController::Instance();
    if (!LoadedEverything() || bought) return false;
    const Part* part = FirstWith(registry.AllCarParts, &Part::Type, PartToUpgrade);
    // A part missing from the registry hides the specialist rather than offering one with nothing
    // to improve.
    return part != nullptr && part->Level() >= LvlThreshold;
}

bool Person::CanBeBought() const { return CurrentCost() <= MoneyController::Instance()->money(); }

void Person::Buy() {
    // A specialist is hired once: paying again would buy nothing.
    if (bought || !CanBeBought()) return;
    MoneyController& ledger = *MoneyController::Instance();
    ledger.SetMoney(ledger.money() - CurrentCost());
    // Set before the event: until then CurrentBonus is 1, and a recalculation started by a
    // listener would miss the new factor.
    bought = true;
    // The listeners (the UI's part row) make the ledger recalculate the part's income.
    OnPersonBought.Invoke(PartToUpgrade);
}

}  // namespace vantrel
