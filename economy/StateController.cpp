#include "economy/StateController.h"

#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/ItemLookup.h"
#include "flow/LoadedEverything.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "ui/BuildingModelController.h"
#include "ui/CarModelController.h"

namespace vantrel {

// Out of line: the items' classes are complete only here.
StateController::StateController() = default;
StateController::~StateController() = default;

void StateController::Awake() {
    tempPaintJobNumber = -1;
    Listen(Part::OnPartLevelChanged, [this](Parts part) { OnPartLevelChanged(part); });
}

void StateController::OnPartLevelChanged(Parts /*part*/) {
    // While loading, the load sets every level and computes the bonus once at the end.
    if (LoadedEverything()) Part::RecalculateTotalSpeedBonus();
}

// Each buys from the first item of its array that matches, as the UI's buttons ask.
void StateController::AddPartLevel(Parts part) {
    if (Part* item = FirstWith(AllCarParts, &Part::Type, part)) item->Buy();
}

void StateController::AddBuildingLevel(Buildings building) {
    if (Building* item = FirstWith(AllBuildings, &Building::Type, building)) item->Buy();
}

void StateController::BuyPerson(int manNo) {
    if (Person* item = FirstWith(AllPeople, &Person::ID, manNo)) item->Buy();
}

void StateController::AddSponsorLevel(int sponsorNo) {
    if (Sponsor* item = FirstWith(AllSponsors, &Sponsor::ID, sponsorNo)) item->Buy();
}

bool StateController::HaveTwoCars() const {
    return Garage != nullptr && Garage->GetModelNumber(Garage->Level()) > 1;
}

bool StateController::CanDriveToPaint() const {
    return HaveTwoCars() && PaintGarage->GetModelNumber(PaintGarage->Level()) > 1;
}

bool StateController::CanDriveToDyno() const {
    return HaveTwoCars() && Dyno->GetModelNumber(Dyno->Level()) > 1;
}

void StateController::Reset() {
    ResetBuildings();
    ResetParts();
    ResetPeople();
    ResetSponsors();
}

void StateController::ResetBuildings() {
    BuildingModelController* models = BuildingModelController::Instance();
    for (Building* building : AllBuildings) {
        building->Reset();
        // The first model stands again at once; a reset is not shown building by building.
        if (models != nullptr) models->ChangeModel(*building, true);
    }
}

void StateController::ResetParts() {
    CarModelController* models = CarModelController::Instance();
    for (Part* part : AllCarParts) {
        part->Reset();
        if (models != nullptr) models->ChangeModel(*part, true);
    }
}

void StateController::ResetPeople() {
    for (Person* person : AllPeople) person->bought = false;
}

void StateController::ResetSponsors() {
    for (Sponsor* sponsor : AllSponsors) sponsor->Reset();
}

}  // namespace vantrel
