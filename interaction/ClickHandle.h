// Taps on a building: flying the camera in, making the shell see-through, sending the car to the
// paint garage or the dyno, and all of it in reverse when the camera goes back up.
#pragma once

#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace engine {
class BoxCollider;
class GameObject;
class Material;
}  // namespace engine

namespace vantrel {

// One behaviour on each building's object (the one with the building's box collider). Only one
// building is entered at a time, because entering needs the camera up.
class ClickHandle final : public engine::Behaviour {
public:
    using OnBuildingTappedEvent = engine::Event<Buildings>;
    // A building was entered by a tap.
    static OnBuildingTappedEvent OnBuildingTapped;
    static bool inBuilding;  // the camera is in (or flying into) a building entered by a tap
    static Buildings currentBuildingClicked;
    // True while the camera is in `building`, entered by a tap.
    static bool IsInBuilding(Buildings building) { return inBuilding && currentBuildingClicked == building; }

    // Set by the scene.
    engine::Vector3 cameraPosition{0.0f};  // the viewpoint inside
    engine::Vector3 cameraRotation{0.0f};  // Euler angles
    float fadeDuration = 0.8f;
    Buildings building = Buildings::Garage;
    std::vector<engine::GameObject*> objectsToFade;  // the shell parts that become see-through
    float alpha = 0.1f;                              // the shell's opacity when see-through
    // The car movement controller's object: a tap on it inside leaves, as on empty scene.
    engine::GameObject* carMovementObject = nullptr;

    bool clickedThisBuilding() const { return clickedThisBuilding_; }
    bool cameraFocus() const { return cameraFocus_; }

    void OnTouch(engine::GameObject* g, engine::Vector2 coordinates);
    void OnBackButtonPressed();
    void OnTouchStart(engine::GameObject* g, engine::Vector2 coordinates);
    void OnCameraDown();
    void OnCameraUp();
    void OnCameraGoingUp();
    void OnPartChangeStart() { showingPart = true; }
    void OnPartShown() { showingPart = false; }
    void OnBuildingChangeStart();
    void OnBuildingShown();
    void OnNewStep();

protected:
    void Awake() override;
    void Start() override;
    void LateStart() override;
    void Update() override;

private:
    void StartFade(bool fadeOut, bool stopRunning);
    engine::Routine Fade(bool fadeOut);
    engine::Routine GetCarBack();
    void SpinDynoRollers();

    bool fadingOut = false;
    bool clickedThisBuilding_ = false;
    bool cameraFocus_ = false;
    bool showingPart = false;
    std::vector<engine::Material*> objectsMaterialToFade;
    engine::BoxCollider* thisBoxCollider = nullptr;
    engine::RoutineId fadeRoutine{};
    unsigned fadeGeneration = 0;
};

}  // namespace vantrel
