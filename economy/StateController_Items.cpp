// The registry's items with their base values, and the arrays built from them.
#include <array>

#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"

namespace vantrel {

namespace {

using C = Constants;
using S = StateController;

// One row per car part. CreateItems builds the part from it and NamedPart uses it to find the
// field again, so a part's figures and its place in the registry are kept together.
struct PartRow {
    // A pointer to member, not to an object: `this->*row.field` picks the field of whichever
    // registry runs the code, which lets the table itself be a compile-time constant.
    std::unique_ptr<Part> S::*field;
    // Must match the row's position, since NamedPart takes the type's number as the index and
    // never compares this value. A row out of place would hand back another part.
    Parts type;
    // Not a key: the front and the rear tires both use TIRE_NAME.
    std::string_view resourcesName;
    double baseCost;  // research points
    double baseRPPS;
    // Levels in rising order, handed to SetThresholds unchanged.
    ModelThresholds thresholds;
};

// In Parts order.
constexpr std::array<PartRow, C::PARTS_COUNT> PART_ROWS = {{
    {&S::FTires, Parts::FrontTires, C::TIRE_NAME, 450, 1, {10, 50, 100, 200, 350}},
    {&S::FSuspension, Parts::FrontSuspension, C::FRONT_SUSPENSION_NAME, 3780, 8, {10, 50, 100, 200, 350}},
    {&S::Steering, Parts::Steering, C::STEERING_NAME, 36280, 75, {10, 50, 100, 200, 340}},
    {&S::Exhaust, Parts::Exhaust, C::EXHAUST_NAME, 402790, 691, {10, 50, 100, 200, 330}},
    {&S::RSuspension, Parts::RearSuspension, C::REAR_SUSPENSION_NAME, 5230000, 7600, {10, 50, 100, 200, 320}},
    {&S::Electronics, Parts::Electronics, C::ELECTRONICS_NAME, 7.854e7, 91240, {10, 50, 100, 200, 310}},
    {&S::RTires, Parts::RearTires, C::TIRE_NAME, 1.33e9, 1180000, {10, 50, 100, 200, 300}},
    {&S::Cooling, Parts::Cooling, C::COOLING_NAME, 2.67e10, 1.66e7, {10, 50, 100, 175, 280}},
    {&S::Chasis, Parts::Chasis, C::CHASIS_NAME, 6.4093e11, 2.4908e8, {10, 50, 100, 175, 270}},
    {&S::FWing, Parts::FrontWing, C::FRONT_WING_NAME, 1.85e13, 4e9, {10, 50, 100, 150, 250}},
    {&S::Fluids, Parts::Fluids, C::FLUIDS_NAME, 6.32e14, 6.775e10, {10, 50, 100, 150, 240}},
    {&S::Brakes, Parts::Brakes, C::BRAKES_NAME, 2.462e16, 1.22e12, {10, 50, 100, 150, 220}},
    {&S::Gearbox, Parts::Gearbox, C::GEARBOX_NAME, 1.109e18, 2.317e13, {10, 50, 75, 125, 200}},
    {&S::RWing, Parts::RearWing, C::REAR_WING_NAME, 5.767e19, 4.634e14, {10, 50, 75, 125, 190}},
    {&S::ERS, Parts::ERS, C::ERS_NAME, 3.46e21, 9.73e15, {10, 30, 50, 100, 170}},
    {&S::Aerodynamics, Parts::Aerodynamics, C::BODY_NAME, 2.4222e23, 2.14e17, {5, 25, 50, 100, 150}},
    {&S::Engine, Parts::Engine, C::ENGINE_NAME, 1.986e25, 5e18, {5, 25, 50, 80, 130}},
    {&S::Turbo, Parts::Turbo, C::TURBO_NAME, 9.999e27, 9.999e20, {5, 15, 30, 60, 100}},
    {&S::Diffuser, Parts::Diffuser, C::DIFFUSER_NAME, 1e31, 3e23, {5, 10, 25, 40, 70}},
}};

// One row per specialist. There is no ID column: the position is the ID, so a row inserted in the
// middle renumbers everyone after it.
struct PersonRow {
    std::unique_ptr<Person> S::*field;
    // Repeats the field beside it as text for PersonFieldName. Nothing ties the two together, so
    // renaming a field means changing both.
    std::string_view fieldName;
    // Each part listed here has two rows, eighteen apart: the front tires are at 0 and 18. The
    // diffuser has no specialist.
    Parts partToUpgrade;
    double baseCost;  // money
    float bonusToGet;
    // Mostly 5 for a first specialist and 10 for a second; the exceptions are Engine1Guy and
    // Turbo1Guy with 2 and Turbo2Guy with 5.
    int lvlThreshold;
};

// In ID order: the first specialist of each part (×2), then the second (×10).
constexpr std::array<PersonRow, C::PEOPLE_COUNT> PERSON_ROWS = {{
    {&S::FTires1Guy, "FTires1Guy", Parts::FrontTires, 6300, 2, 5},
    {&S::FSuspension1Guy, "FSuspension1Guy", Parts::FrontSuspension, 44100, 2, 5},
    {&S::Steering1Guy, "Steering1Guy", Parts::Steering, 346500, 2, 5},
    {&S::Exhaust1Guy, "Exhaust1Guy", Parts::Exhaust, 3060000, 2, 5},
    {&S::RSuspension1Guy, "RSuspension1Guy", Parts::RearSuspension, 3.028e7, 2, 5},
    {&S::Electronics1Guy, "Electronics1Guy", Parts::Electronics, 3.296e8, 2, 5},
    {&S::RTires1Guy, "RTires1Guy", Parts::RearTires, 3.9e9, 2, 5},
    {&S::Cooling1Guy, "Cooling1Guy", Parts::Cooling, 5.062e10, 2, 5},
    {&S::Chasis1Guy, "Chasis1Guy", Parts::Chasis, 7.05e11, 2, 5},
    {&S::FWing1Guy, "FWing1Guy", Parts::FrontWing, 9.85e12, 2, 5},
    {&S::Fluids1Guy, "Fluids1Guy", Parts::Fluids, 1.47e14, 2, 5},
    {&S::Brakes1Guy, "Brakes1Guy", Parts::Brakes, 2.2e15, 2, 5},
    {&S::Gearbox1Guy, "Gearbox1Guy", Parts::Gearbox, 3.516e16, 2, 5},
    {&S::RWing1Guy, "RWing1Guy", Parts::RearWing, 5.953e17, 2, 5},
    {&S::ERS1Guy, "ERS1Guy", Parts::ERS, 1.07e19, 2, 5},
    {&S::Aerodynamics1Guy, "Aerodynamics1Guy", Parts::Aerodynamics, 2.022e20, 2, 5},
    {&S::Engine1Guy, "Engine1Guy", Parts::Engine, 4.03e21, 2, 2},
    {&S::Turbo1Guy, "Turbo1Guy", Parts::Turbo, 7.95e22, 2, 2},
    {&S::FTires2Guy, "FTires2Guy", Parts::FrontTires, 50400, 10, 10},
    {&S::FSuspension2Guy, "FSuspension2Guy", Parts::FrontSuspension, 353000, 10, 10},
    {&S::Steering2Guy, "Steering2Guy", Parts::Steering, 2770000, 10, 10},
    {&S::Exhaust2Guy, "Exhaust2Guy", Parts::Exhaust, 2.5e7, 10, 10},
    {&S::RSuspension2Guy, "RSuspension2Guy", Parts::RearSuspension, 2.42e8, 10, 10},
    {&S::Electronics2Guy, "Electronics2Guy", Parts::Electronics, 2.63e9, 10, 10},
    {&S::RTires2Guy, "RTires2Guy", Parts::RearTires, 3.1e10, 10, 10},
    {&S::Cooling2Guy, "Cooling2Guy", Parts::Cooling, 4.05e11, 10, 10},
    {&S::Chasis2Guy, "Chasis2Guy", Parts::Chasis, 5.6e12, 10, 10},
    {&S::FWing2Guy, "FWing2Guy", Parts::FrontWing, 7.88e13, 10, 10},
    {&S::Fluids2Guy, "Fluids2Guy", Parts::Fluids, 1.1e15, 10, 10},
    {&S::Brakes2Guy, "Brakes2Guy", Parts::Brakes, 1.765e16, 10, 10},
    {&S::Gearbox2Guy, "Gearbox2Guy", Parts::Gearbox, 2.8128e17, 10, 10},
    {&S::RWing2Guy, "RWing2Guy", Parts::RearWing, 4.76e18, 10, 10},
    {&S::ERS2Guy, "ERS2Guy", Parts::ERS, 8.543e19, 10, 10},
    {&S::Aerodynamics2Guy, "Aerodynamics2Guy", Parts::Aerodynamics, 1.6e21, 10, 10},
    {&S::Engine2Guy, "Engine2Guy", Parts::Engine, 3.22e22, 10, 10},
    {&S::Turbo2Guy, "Turbo2Guy", Parts::Turbo, 6.79e23, 10, 5},
}};

// One row per sponsor, with the position as the ID. IDs start at 0 while the field names start at
// 1, so S1 has ID 0 and S20 has ID 19.
struct SponsorRow {
    std::unique_ptr<Sponsor> S::*field;
    std::string_view name;
    double baseCost;  // research points
    double baseMPS;
};

// In ID order.
constexpr std::array<SponsorRow, C::SPONSORS_COUNT> SPONSOR_ROWS = {{
    {&S::S1, "SCHEL", 50000, 1},
    {&S::S2, "PDS", 350000, 6},
    {&S::S3, "CHEF", 2800000, 42},
    {&S::S4, "DOORS", 2.49e7, 336},
    {&S::S5, "PURELLO", 2.52e8, 3020},
    {&S::S6, "ROBIL 2", 2.77e9, 31000},
    {&S::S7, "CONNECTED OUT", 3.326e10, 332640},
    {&S::S8, "DOMO MINO", 4.3243e11, 4000000},
    {&S::S9, "BOSF", 6.05e12, 5.19e7},
    {&S::S10, "HEART INC.", 9.081e13, 7.25e8},
    {&S::S11, "BEAST", 1.45e15, 1.017e10},
    {&S::S12, "SAIL", 2.47e16, 1.525e11},
    {&S::S13, "DEUTCHE FLUGZEUG", 4.446e17, 2.29e12},
    {&S::S14, "PETROWAS", 8.44e18, 3.66e13},
    {&S::S15, "CCB TV", 1.6895e20, 6.2245e14},
    {&S::S16, "STAR CLOTHES", 3.55e21, 1.12e16},
    {&S::S17, "PICTUREBOOK", 7.805e22, 2.128e17},
    {&S::S18, "ADD DAS", 1.8e24, 4.2e18},
    {&S::S19, "TOY PLEASE", 4.3e25, 9e19},
    {&S::S20, "PEAR", 1e27, 2e21},
}};

}  // namespace

// The arrays hold plain pointers into the named fields, and the assignments below destroy whatever
// those fields held. Emptying the arrays first means no array points at a destroyed item; they
// stay empty until the four CreateAll methods have run.
void StateController::CreateItems() {
    AllPeople.clear();
    AllCarParts.clear();
    AllBuildings.clear();
    AllSponsors.clear();

    // Counts by index because the index becomes the person's ID.
    for (size_t i = 0; i < PERSON_ROWS.size(); ++i) {
        const PersonRow& row = PERSON_ROWS[i];
        // Assigning to the field destroys the person it held before, so a pointer taken earlier
        // from NamedPerson is no longer valid after this.
        this->*row.field = std::make_unique<Person>(static_cast<int>(i), row.partToUpgrade, row.bonusToGet,
                                                    row.baseCost, row.lvlThreshold);
    }
    // No index is needed here, as a part is identified by the type in its row.
    for (const PartRow& row : PART_ROWS) {
        // Held in a local until its thresholds are set, so the field goes straight from the old
        // part to a finished new one.
        auto part =
            std::make_unique<Part>(row.type, row.baseCost, row.baseRPPS, std::string(row.resourcesName));
        part->SetThresholds(row.thresholds);
        this->*row.field = std::move(part);
    }

    // The first entry is the level at which model 2 begins. HaveTwoCars asks for a model number
    // above 1, so changing the 20 also moves the level that brings the second car.
    constexpr int GARAGE_THRESHOLDS[] = {20, 200, 500};
    // Shared by the paint garage and the dyno. CanDriveToPaint and CanDriveToDyno want a model
    // above 1, so at level 0 the trip is closed and level 1 opens it, provided there are two cars.
    constexpr int NOT_BUILT_THRESHOLDS[] = {1};  // model 2 is the building itself, from level 1
    constexpr int WIND_TUNNEL_THRESHOLDS[] = {50, 200, 350};
    constexpr int OFFICE_THRESHOLDS[] = {10, 25, 60};
    // The buildings are written out one by one because each field has its own class; a single
    // pointer-to-member type, as in the tables above, could not name them all.
    Garage = std::make_unique<GarageBuilding>(std::string(C::GARAGE_NAME), 900, 5);
    Garage->SetThresholds(GARAGE_THRESHOLDS);
    PaintGarage = std::make_unique<PaintGarageBonusBuilding>(std::string(C::PAINT_GARAGE_NAME), 500000);
    PaintGarage->SetThresholds(NOT_BUILT_THRESHOLDS);
    Dyno = std::make_unique<DynoBuilding>(std::string(C::DYNO_GARAGE_NAME), 200000);
    Dyno->SetThresholds(NOT_BUILT_THRESHOLDS);
    // No building type is passed: the constructor itself fixes it as Buildings::Aero.
    WindTunnel = std::make_unique<WindTunnelBonusBuilding>(std::string(C::WIND_TUNNEL_NAME), 1000000);
    WindTunnel->SetThresholds(WIND_TUNNEL_THRESHOLDS);
    Office = std::make_unique<OfficeBuilding>(std::string(C::OFFICE_NAME), 25000);
    Office->SetThresholds(OFFICE_THRESHOLDS);

    // By index again, for the ID. The name is copied into a string of its own, as the row only
    // holds a view.
    for (size_t i = 0; i < SPONSOR_ROWS.size(); ++i) {
        const SponsorRow& row = SPONSOR_ROWS[i];
        this->*row.field =
            std::make_unique<Sponsor>(static_cast<int>(i), std::string(row.name), row.baseCost, row.baseMPS);
    }
}

// Needs CreateItems first, and again after every later CreateItems, since it copies the pointers
// of the moment. A position here is not an ID: FTires2Guy has ID 18 but stands at index 8, so look
// people up by ID, as BuyPerson does.
void StateController::CreateAllPeople() {
    // The staff list shows them in this order: first specialists and second ones interleaved as
    // the parts unlock them.
    AllPeople = {FTires1Guy.get(),      FSuspension1Guy.get(),  Steering1Guy.get(),    Exhaust1Guy.get(),
                 RSuspension1Guy.get(), Electronics1Guy.get(),  RTires1Guy.get(),      Cooling1Guy.get(),
                 FTires2Guy.get(),      Chasis1Guy.get(),       FSuspension2Guy.get(), FWing1Guy.get(),
                 Steering2Guy.get(),    Fluids1Guy.get(),       Exhaust2Guy.get(),     Brakes1Guy.get(),
                 RSuspension2Guy.get(), Gearbox1Guy.get(),      Electronics2Guy.get(), RWing1Guy.get(),
                 RTires2Guy.get(),      ERS1Guy.get(),          Cooling2Guy.get(),     Aerodynamics1Guy.get(),
                 Chasis2Guy.get(),      Engine1Guy.get(),       FWing2Guy.get(),       Turbo1Guy.get(),
                 Fluids2Guy.get(),      Brakes2Guy.get(),       Gearbox2Guy.get(),     RWing2Guy.get(),
                 ERS2Guy.get(),         Aerodynamics2Guy.get(), Engine2Guy.get(),      Turbo2Guy.get()};
}

// The same order as PART_ROWS, but listed by hand, so a new part has to be added in both places.
// One missing here would still be found by NamedPart, yet AddPartLevel could not buy it and
// ResetParts would pass it over.
void StateController::CreateAllCarParts() {
    // Assigns the whole list instead of appending, so a second call leaves no duplicates.
    AllCarParts = {FTires.get(),       FSuspension.get(), Steering.get(), Exhaust.get(), RSuspension.get(),
                   Electronics.get(),  RTires.get(),      Cooling.get(),  Chasis.get(),  FWing.get(),
                   Fluids.get(),       Brakes.get(),      Gearbox.get(),  RWing.get(),   ERS.get(),
                   Aerodynamics.get(), Engine.get(),      Turbo.get(),    Diffuser.get()};
}

// Storing the buildings as Building pointers needs their complete classes, which is why their
// headers are included above. Run before CreateItems, it would store null pointers, and
// ResetBuildings follows each pointer without a check.
void StateController::CreateAllBuildigns() {
    AllBuildings = {Garage.get(), PaintGarage.get(), Dyno.get(), WindTunnel.get(), Office.get()};
}

// In ID order, so here, unlike in AllPeople, the index equals the sponsor's ID.
void StateController::CreateAllSponsors() {
    AllSponsors = {S1.get(),  S2.get(),  S3.get(),  S4.get(),  S5.get(),  S6.get(),  S7.get(),
                   S8.get(),  S9.get(),  S10.get(), S11.get(), S12.get(), S13.get(), S14.get(),
                   S15.get(), S16.get(), S17.get(), S18.get(), S19.get(), S20.get()};
}

// Goes through the table and not through AllCarParts, which is why it works while the arrays are
// still empty.
Part* StateController::NamedPart(Parts type) const {
    const auto index = static_cast<size_t>(type);
    // One comparison covers both ends, as a negative value becomes a huge one in the cast to
    // size_t. The registry keeps ownership; the pointer lasts until the next CreateItems.
    return index < PART_ROWS.size() ? (this->*PART_ROWS[index].field).get() : nullptr;
}

// The ID is checked as a signed number before the cast. 0 to 35 are valid; −1 and 36 give nullptr,
// as does a valid ID whose person has not been created.
Person* StateController::NamedPerson(int id) const {
    if (id < 0 || id >= static_cast<int>(PERSON_ROWS.size())) return nullptr;
    return (this->*PERSON_ROWS[static_cast<size_t>(id)].field).get();
}

// The ID is one less than the number in the field's name: 19 gives S20, and 20 gives nullptr.
Sponsor* StateController::NamedSponsor(int id) const {
    if (id < 0 || id >= static_cast<int>(SPONSOR_ROWS.size())) return nullptr;
    return (this->*SPONSOR_ROWS[static_cast<size_t>(id)].field).get();
}

// Reads only the constant table, so it works without a registry or any created item. 18 gives
// "FTires2Guy".
std::string_view StateController::PersonFieldName(int id) {
    if (id < 0 || id >= static_cast<int>(PERSON_ROWS.size())) return {};
    return PERSON_ROWS[static_cast<size_t>(id)].fieldName;
}

}  // namespace vantrel
