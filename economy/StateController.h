// The item registry: every buyable item of the game (nineteen car parts, five buildings,
// thirty-six specialists, twenty sponsors) as a named field and in an array, the one place through
// which they are bought, and the car's paint job with its timed repaint.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace vantrel {

class Building;
class DynoBuilding;
class GarageBuilding;
class OfficeBuilding;
class PaintGarageBonusBuilding;
class Part;
class Person;
class Sponsor;
class WindTunnelBonusBuilding;

// One behaviour in the game scene, reached through Instance(). It owns every item for the life of
// the game; the arrays point at the named fields and nobody else keeps copies. Before the load
// has created the items every field is empty and nothing can be bought.
class StateController final : public engine::Behaviour {
public:
    static StateController* Instance() { return engine::Instance<StateController>(); }

    StateController();
    ~StateController() override;


    int paintJobNumber = 0;       // the owned paint job, 0–9
    bool tempPaintJob = false;    // a paint job is being tried on
    int tempPaintJobNumber = -1;  // the one being tried on; −1 for none
    bool paintingCar = false;     // an accepted paint job is refreshing the icons

    std::unique_ptr<Person> FTires1Guy, FSuspension1Guy, Steering1Guy, Exhaust1Guy, RSuspension1Guy,
        Electronics1Guy, RTires1Guy, Cooling1Guy, Chasis1Guy, FWing1Guy, Fluids1Guy, Brakes1Guy, Gearbox1Guy,
        RWing1Guy, ERS1Guy, Aerodynamics1Guy, Engine1Guy, Turbo1Guy;
    std::unique_ptr<Person> FTires2Guy, FSuspension2Guy, Steering2Guy, Exhaust2Guy, RSuspension2Guy,
        Electronics2Guy, RTires2Guy, Cooling2Guy, Chasis2Guy, FWing2Guy, Fluids2Guy, Brakes2Guy, Gearbox2Guy,
        RWing2Guy, ERS2Guy, Aerodynamics2Guy, Engine2Guy, Turbo2Guy;
    std::vector<Person*> AllPeople;

    std::unique_ptr<Part> FTires, FSuspension, Steering, Exhaust, RSuspension, Electronics, RTires, Cooling,
        Chasis, FWing, Fluids, Brakes, Gearbox, RWing, ERS, Aerodynamics, Engine, Turbo, Diffuser;
    std::vector<Part*> AllCarParts;

    std::unique_ptr<GarageBuilding> Garage;
    std::unique_ptr<PaintGarageBonusBuilding> PaintGarage;
    std::unique_ptr<DynoBuilding> Dyno;
    std::unique_ptr<WindTunnelBonusBuilding> WindTunnel;
    std::unique_ptr<OfficeBuilding> Office;
    std::vector<Building*> AllBuildings;

    std::unique_ptr<Sponsor> S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14, S15, S16, S17, S18,
        S19, S20;
    std::vector<Sponsor*> AllSponsors;

    // The load's first step: every named item with its base values, level 0 and nothing hired.
    // Replaces items that existed before and empties the arrays until the Create operations run.
    void CreateItems();
    // Fill the arrays from the named fields, in the game's orders.
    void CreateAllPeople();
    void CreateAllCarParts();
    void CreateAllBuildigns();
    void CreateAllSponsors();

    // The named fields by type or ID, whether or not the arrays are filled yet; nullptr for a value
    // outside the game's tables or before the items exist.
    Part* NamedPart(Parts type) const;
    Person* NamedPerson(int id) const;
    Sponsor* NamedSponsor(int id) const;

    // The registry field name of a specialist ("FTires1Guy"); "" for an unknown ID.
    static std::string_view PersonFieldName(int id);

    void AddPartLevel(Parts part);
    void AddBuildingLevel(Buildings building);
    void BuyPerson(int manNo);
    void AddSponsorLevel(int sponsorNo);
    // --- Bulk buying ---
    // Exactly `levels` more levels of the first item of that type or ID, or nothing when the
    // balance does not pay for all of them (Part::BuyLevels, Building::BuyLevels,
    // Sponsor::BuyLevels); one level is the same as the single purchases above.
    void AddPartLevels(Parts part, int levels);
    void AddBuildingLevels(Buildings building, int levels);
    void AddSponsorLevels(int sponsorNo, int levels);
    // --- end of bulk buying ---

    // Garage level 20 brings the second car: drives, and trips to the paint garage and dyno.
    bool HaveTwoCars() const;
    bool CanDriveToPaint() const;
    bool CanDriveToDyno() const;

    bool IsDifferentPaintJob() const;
    // The money price of a paint job; infinite (never affordable) for a number that is no paint job.
    double GetPaintCost(int no) const;
    // Tries paint job `no` on the car, without paying, if affordable and no repaint is running.
    void SetTempPaintJob(int no);
    // Pays for the paint job being tried on and makes it the owned one.
    void AcceptPaint();
    // Repaints the owned job if another was being tried on, and ends the trying.
    void CancelPaint();
    bool CheckIfPaintAvaliable() const;

    // Every level to 0 and every specialist to not hired, raising no item event. The paint job stays.
    void Reset();

protected:
    void Awake() override;

private:
    void OnPartLevelChanged(Parts part);
    engine::Routine PaintCar(int no);
    void ResetBuildings();
    void ResetParts();
    void ResetPeople();
    void ResetSponsors();

    bool changingColor = false;  // a repaint routine is running
    engine::RoutineId paintRoutine_;
};

}  // namespace vantrel
