/*
 * Keeps one model of each building active and the others inactive. A change marked custom switches
 * at once; any other change is queued in pending_ and sends the camera up, and OnCameraUp then
 * starts the routine that plays the particles and makes the swaps. Both ways end in the immediate
 * branch of turnOnOff, while modelChanging tells an awaited arrival from an ordinary one.
 */
#include "ui/BuildingModelController.h"

#include <utility>

#include "economy/Building.h"
#include "engine/core/GameObject.h"
#include "interaction/CameraMoveController.h"
#include "ui/ParticlesController.h"
#include "ui/SoundsController.h"

namespace vantrel {

namespace {

// Seconds from the start of the particles to the swap, so that the burst covers the moment of
// change.
constexpr double SWAP_BEHIND_PARTICLES = 0.5;

}  // namespace

void BuildingModelController::Start() {
    if (CameraMoveController* camera = CameraMoveController::Instance())
        Listen(camera->OnCameraUp, [this] { OnCameraUp(); });
}

// Returned by reference because a queued Swap keeps a pointer to the list until the camera
// arrives.
std::vector<engine::GameObject*>& BuildingModelController::ModelsOf(Buildings building) {
    switch (building) {
        case Buildings::Paint: return paintGarages;
        case Buildings::Dyno: return dynoGarages;
        case Buildings::Aero: return windTunnels;
        case Buildings::Office: return offices;
        default: return garages;
    }
}

void BuildingModelController::ChangeModel(const Building& building, bool custom) {
    if (!custom && !building.IsThreshold(0)) return;
    if (!custom) modelChanging = true;
    // Model numbers count from 1 and the list from 0, so model 3 asks for index 2.
    turnOnOff(ModelsOf(building.Type), building.GetModelNumber(0) - 1, custom, building.Type);
}

void BuildingModelController::ShowModelChange(const Building& building) {
    modelChanging = true;
    turnOnOff(ModelsOf(building.Type), building.GetModelNumber(0) - 1, false, building.Type);
}

void BuildingModelController::turnOnOff(std::vector<engine::GameObject*>& buildings, int on, bool now,
                                        Buildings building) {
    if (now) {
        // A model the scene does not have keeps the one standing.
        if (on < 0 || on >= static_cast<int>(buildings.size()) || buildings[static_cast<size_t>(on)] == nullptr)
            return;
        for (size_t i = 0; i < buildings.size(); ++i)
            if (buildings[i] != nullptr) buildings[i]->SetActive(static_cast<int>(i) == on);
        if (building == Buildings::Garage && on > 0 && garageLeft != nullptr) garageLeft->SetActive(true);
        return;
    }
    if (CameraMoveController* camera = CameraMoveController::Instance()) camera->GoUp();
    // These three hold just the latest request; the show itself works from pending_.
    buildingsToChange = &buildings;
    number = on;
    buildingType = building;
    pending_.push_back(Swap{&buildings, on, building});
}

void BuildingModelController::OnCameraUp() {
    if (modelChanging) StartRoutine(ShowNewBuilding());
}

engine::Routine BuildingModelController::ShowNewBuilding() {
    // Taken at once, so that a second arrival over the compound does not show them twice.
    std::vector<Swap> swaps = std::exchange(pending_, {});
    if (swaps.empty()) co_return;
    OnBuildingChangeStart.Invoke();
    CameraMoveController* camera = CameraMoveController::Instance();
    // Held until the swaps are done, so every path past this point has to give canMove back.
    if (camera != nullptr) camera->canMove = false;
    ParticlesController* particles = ParticlesController::Instance();
    for (const Swap& swap : swaps)
        if (particles != nullptr) particles->PlayParticlesForBuilding(swap.building);
    if (SoundsController* sounds = SoundsController::Instance()) sounds->PlayBuildingChangeSound();
    co_await engine::WaitSeconds(SWAP_BEHIND_PARTICLES);
    // Runs in request order, so with garage indexes 1 and 2 both queued, 2 is the one left
    // standing, provided the scene has it.
    for (const Swap& swap : swaps) turnOnOff(*swap.models, swap.index, true, swap.building);
    // A swap asked for during the particles waits for the next arrival.
    modelChanging = !pending_.empty();
    if (camera != nullptr) camera->canMove = true;
    OnBuildingShown.Invoke();
}

}  // namespace vantrel
