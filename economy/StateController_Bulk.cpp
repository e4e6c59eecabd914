// The registry's bulk purchases: several levels of one item in one step.
#include "economy/Building.h"
#include "economy/ItemLookup.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"

namespace vantrel {

void StateController::AddPartLevels(Parts part, int levels) {
    if (Part* item = FirstWith(AllCarParts, &Part::Type, part)) item->BuyLevels(levels);
}

void StateController::AddBuildingLevels(Buildings building, int levels) {
    if (Building* item = FirstWith(AllBuildings, &Building::Type, building)) item->BuyLevels(levels);
}

void StateController::AddSponsorLevels(int sponsorNo, int levels) {
    if (Sponsor* item = FirstWith(AllSponsors, &Sponsor::ID, sponsorNo)) item->BuyLevels(levels);
}

}  // namespace vantrel
