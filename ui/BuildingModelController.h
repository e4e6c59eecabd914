// The five buildings in the model their levels have reached, and the short show that swaps a
// building's model behind a burst of particles once the camera is back over the compound.
#pragma once

#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
}

namespace vantrel {

class Building;

// One behaviour in the game scene, reached through Instance(); lives for the whole run. Buildings
// call ChangeModel whenever their level is set: while loading (and after a reset) the model is
// swapped at once; in play a threshold level sends the camera up and the swap waits for it to
// arrive over the compound. Swaps asked for while one waits are kept and shown together, in the
// order they were asked for.
class BuildingModelController final : public engine::Behaviour {
public:
    static BuildingModelController* Instance() { return engine::Instance<BuildingModelController>(); }

    using OnBuildingChangeEvent = engine::Event<>;
    OnBuildingChangeEvent OnBuildingChangeStart;  // the swap's particles start: building taps wait
    OnBuildingChangeEvent OnBuildingShown;        // the new model stands

    // Scene objects: each building's models, index = model number - 1; any may be absent.
    std::vector<engine::GameObject*> garages, paintGarages, dynoGarages, windTunnels, offices;
    engine::GameObject* garageLeft = nullptr;  // the second car's section, from garage model 2 on

    bool modelChanging = false;
    // The last swap asked for: its models, the index to show and the building.
    std::vector<engine::GameObject*>* buildingsToChange = nullptr;
    int number = 0;
    Buildings buildingType = Buildings::Garage;

    void ChangeModel(const Building& building, bool custom);
    // --- Bulk buying ---
    // Several levels bought at once went past a threshold without ending on one: the building
    // changes once, to the model of its level now.
    void ShowModelChange(const Building& building);
    // --- end of bulk buying ---
    // With `now`, shows model `on` of `buildings` and hides the others; otherwise sends the camera
    // up and keeps the swap for its arrival.
    void turnOnOff(std::vector<engine::GameObject*>& buildings, int on, bool now, Buildings building);
    void OnCameraUp();

protected:
    void Start() override;

private:
    struct Swap {
        std::vector<engine::GameObject*>* models;
        int index;
        Buildings building;
    };
    std::vector<engine::GameObject*>& ModelsOf(Buildings building);
    engine::Routine ShowNewBuilding();

    std::vector<Swap> pending_;
};

}  // namespace vantrel
