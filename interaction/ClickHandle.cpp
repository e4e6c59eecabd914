#include "interaction/ClickHandle.h"

#include <algorithm>
#include <cmath>

#include "driving/CarMoveController.h"
#include "economy/DynoBuilding.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/GameController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/TouchControl.h"
#include "ui/AnimationController.h"
#include "ui/BuildingModelController.h"
#include "ui/CarModelController.h"
#include "quests/QuestModalPanelController.h"
#include "ui/ModalPanelController.h"
#include "ui/OptionsPanelController.h"
#include "ui/UIController.h"

namespace vantrel {

ClickHandle::OnBuildingTappedEvent ClickHandle::OnBuildingTapped;
bool ClickHandle::inBuilding = false;
Buildings ClickHandle::currentBuildingClicked = Buildings::Garage;

namespace {

constexpr float FADE_CLOSE_ENOUGH = 0.01f;
constexpr float FADE_RATE = 8.0f;
constexpr float DYNO_SPIN_SPEED = 100.0f;
constexpr float PAINT_PARTICLES_DURATION = 1.0f;  // seconds the car takes to turn back after painting

bool RaceUnderWay() {
    const GameController* game = GameController::Instance();
    if (game == nullptr) return false;
    return game->gameState() == GameState::Race || game->gameState() == GameState::DriveToRace;
}

}  // namespace

void ClickHandle::Awake() {
    // A new scene starts with the camera outside every building.
    inBuilding = false;
    currentBuildingClicked = Buildings::Garage;
}

void ClickHandle::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouch, [this](engine::GameObject* g, engine::Vector2 at) { OnTouch(g, at); });
    if (CameraMoveController* camera = CameraMoveController::Instance()) {
        Listen(camera->OnCameraDown, [this] { OnCameraDown(); });
        Listen(camera->OnCameraUp, [this] { OnCameraUp(); });
        Listen(camera->OnCameraGoingUp, [this] { OnCameraGoingUp(); });
    }
    thisBoxCollider = gameObject().GetComponent<engine::BoxCollider>();
    for (engine::GameObject* shell : objectsToFade) {
        auto* renderer = shell != nullptr ? shell->GetComponent<engine::MeshRenderer>() : nullptr;
        if (renderer != nullptr) objectsMaterialToFade.push_back(&renderer->material());
    }
}

void ClickHandle::LateStart() {
    if (BuildingModelController* buildings = BuildingModelController::Instance()) {
        Listen(buildings->OnBuildingChangeStart, [this] { OnBuildingChangeStart(); });
        Listen(buildings->OnBuildingShown, [this] { OnBuildingShown(); });
    }
    if (CarModelController* parts = CarModelController::Instance()) {
        Listen(parts->OnPartChangeStart, [this] { OnPartChangeStart(); });
        Listen(parts->OnPartShown, [this] { OnPartShown(); });
    }
    if (TouchControl* touch = TouchControl::Instance()) {
        Listen(touch->OnTouchStart,
               [this](engine::GameObject* g, engine::Vector2 at) { OnTouchStart(g, at); });
        Listen(touch->OnBackButtonPressed, [this] { OnBackButtonPressed(); });
    }
}

void ClickHandle::OnTouchStart(engine::GameObject* g, engine::Vector2 /*coordinates*/) {
    // A finger landing on the car or the building's interior pushes the panel out of the way.
    if (g == nullptr || !clickedThisBuilding_) return;
    if (AnimationController* animations = AnimationController::Instance())
        animations->HideBuildingPanel(building);
}

void ClickHandle::OnTouch(engine::GameObject* g, engine::Vector2 /*coordinates*/) {
    CameraMoveController* camera = CameraMoveController::Instance();
    if (camera == nullptr) return;
    if (cameraFocus_) {
        // Empty scene or the car itself leaves; any other object only makes the shell solid again.
        if ((g == nullptr || (carMovementObject != nullptr && g == carMovementObject)) &&
            camera->IsCameraDown && !RaceUnderWay())
            camera->GoUp();
        StartFade(false, true);
    }
    // A tap during another flight would leave this building marked as entered while the camera,
    // refusing the second flight, never arrives in it.
    if (g != &gameObject() || !camera->IsCameraUp || camera->playingTween || RaceUnderWay()) return;
    camera->goingUp = false;
    OnBuildingTapped.Invoke(building);
    clickedThisBuilding_ = true;
    currentBuildingClicked = building;
    inBuilding = true;
    if (building == Buildings::Paint || building == Buildings::Dyno) {
        const StateController* registry = StateController::Instance();
        GameController* game = GameController::Instance();
        if (registry != nullptr && game != nullptr) {
            if (building == Buildings::Paint && registry->CanDriveToPaint())
                game->SetGameState(GameState::DriveToPaint);
            else if (building == Buildings::Dyno && registry->CanDriveToDyno())
                game->SetGameState(GameState::DriveToDyno);
        }
    }
    if (UIController* ui = UIController::Instance()) ui->ShowHidePanel(building, true);
    camera->SetCameraPosition(cameraPosition, cameraRotation, true, false);
    if (thisBoxCollider != nullptr) thisBoxCollider->SetEnabled(false);
    StartFade(true, true);
}

void ClickHandle::OnBackButtonPressed() {
    if (!clickedThisBuilding_) return;
    // A dialog takes the key first; one that the key has just answered counts as well (its no
    // action may already have sent the camera up).
    if (ModalPanelController::HasBackKey() || OptionsPanelController::HasBackKey() ||
        QuestModalPanelController::HasBackKey())
        return;
    // The first press closes the building's panel, the second leaves.
    CameraMoveController* camera = CameraMoveController::Instance();
    AnimationController* animations = AnimationController::Instance();
    const bool panelsHidden =
        animations == nullptr || animations->ArePanelsHidden(building, true, true, false);
    if (panelsHidden && camera != nullptr && camera->IsCameraDown)
        camera->GoUp();
    else if (animations != nullptr)
        animations->HideBuildingPanel(building);
}

void ClickHandle::OnNewStep() {
    if (!clickedThisBuilding_) return;
    if (AnimationController* animations = AnimationController::Instance())
        animations->HideBuildingPanel(building);
    if (CameraMoveController* camera = CameraMoveController::Instance()) camera->GoUp();
}

void ClickHandle::OnCameraDown() {
    // The part change's camera moves also end down; they must not reopen the building's panel.
    if (!clickedThisBuilding_ || showingPart) return;
    if (UIController* ui = UIController::Instance()) ui->SlideOutUIForBuilding(building);
    cameraFocus_ = true;
}

void ClickHandle::OnCameraGoingUp() {
    if (!clickedThisBuilding_) return;
    // The building model controller, whose model change would keep the car where it is, does not
    // exist yet: no model is ever changing.
    if (building == Buildings::Paint || building == Buildings::Dyno) StartRoutine(GetCarBack());
    if (AnimationController* animations = AnimationController::Instance())
        animations->HideBuildingPanel(building);
    StartFade(false, false);
}

void ClickHandle::OnCameraUp() {
    if (!clickedThisBuilding_) return;
    if (UIController* ui = UIController::Instance()) ui->ShowHidePanel(building, false);
    if (thisBoxCollider != nullptr) thisBoxCollider->SetEnabled(true);
    clickedThisBuilding_ = false;
    inBuilding = false;
    cameraFocus_ = false;
}

void ClickHandle::OnBuildingChangeStart() {
    if (thisBoxCollider != nullptr) thisBoxCollider->SetEnabled(false);
}

void ClickHandle::OnBuildingShown() {
    if (thisBoxCollider != nullptr) thisBoxCollider->SetEnabled(true);
}

// The car drives home from the paint garage or the dyno. Parked in the paint garage it first
// stops turning on the turntable and turns back towards the garage, over the time the paint
// particles take to settle.
engine::Routine ClickHandle::GetCarBack() {
    StateController* registry = StateController::Instance();
    GameController* game = GameController::Instance();
    if (!clickedThisBuilding_ || registry == nullptr || game == nullptr) co_return;
    if (building == Buildings::Paint && registry->CanDriveToPaint()) {
        registry->CancelPaint();
        CarMoveController* car = CarMoveController::Instance();
        if (car != nullptr) car->StopRoutine(car->lastRoutine);
        // The effects controller's first paint particles set this wait once it exists.
        const float wait = PAINT_PARTICLES_DURATION;
        if (car != nullptr && game->gameState() == GameState::None) {
            car->gettingBack = true;
            car->lastRoutine = car->StartRoutine(car->Rotate(car->garageRotation, wait, true));
            co_await engine::WaitSeconds(wait);
        }
        game->SetGameState(GameState::DriveFromPaint);
    } else if (building == Buildings::Dyno && registry->CanDriveToDyno()) {
        game->SetGameState(GameState::DriveFromDyno);
    }
}

void ClickHandle::StartFade(bool fadeOut, bool stopRunning) {
    if (stopRunning) StopRoutine(fadeRoutine);
    fadeRoutine = StartRoutine(Fade(fadeOut));
}

engine::Routine ClickHandle::Fade(bool fadeOut) {
    if (objectsMaterialToFade.empty()) co_return;
    const float target = fadeOut ? alpha : 1.0f;
    const auto opacity = [this] {
        return objectsMaterialToFade.front()->GetFloat(engine::Material::kOpacity, 1.0f);
    };
    // A repeated fade ends at once only when the shell is already there: leaving by a tap stops
    // the fade that going up has just started, and the shell must still become solid.
    // A fade that ends lands exactly on its target: a shell left within a hair of opaque would
    // still be drawn as transparent, without depth, and its inner faces would show through.
    const auto land = [this, target] {
        for (engine::Material* material : objectsMaterialToFade)
            material->SetFloat(engine::Material::kOpacity, target);
    };
    if (fadingOut == fadeOut && std::abs(opacity() - target) < FADE_CLOSE_ENOUGH) {
        land();
        co_return;
    }
    fadingOut = fadeOut;
    // The newest fade takes over (going up does not stop the one running): two fades pulling
    // against each other would never end.
    const unsigned generation = ++fadeGeneration;
    while (generation == fadeGeneration) {
        if (std::abs(opacity() - target) < FADE_CLOSE_ENOUGH) {
            land();
            co_return;
        }
        const float t = std::clamp(world().time().deltaTime * fadeDuration * FADE_RATE, 0.0f, 1.0f);
        for (engine::Material* material : objectsMaterialToFade) {
            const float current = material->GetFloat(engine::Material::kOpacity, 1.0f);
            material->SetFloat(engine::Material::kOpacity, current + (target - current) * t);
        }
        co_await engine::NextFrame();
    }
}

void ClickHandle::Update() {
    if (!clickedThisBuilding_ || building != Buildings::Dyno) return;
    const StateController* registry = StateController::Instance();
    GameController* game = GameController::Instance();
    if (registry == nullptr || game == nullptr || registry->Dyno == nullptr) return;
    // The car stands still on the rollers: its wheels and the rollers turn, the car does not.
    CarMoveController* car = CarMoveController::Instance();
    if (car != nullptr && car->speed != 0.0f) return;
    if (registry->Dyno->GetModelNumber(registry->Dyno->Level()) > 1 && registry->HaveTwoCars()) {
        if (car != nullptr) car->SpinWheels(DYNO_SPIN_SPEED);
        game->SpinRollers(DYNO_SPIN_SPEED);
    }
}

}  // namespace vantrel
