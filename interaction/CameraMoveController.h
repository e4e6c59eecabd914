// The main camera's three ways of moving: the overview that the player pans and zooms, flights to
// and from fixed viewpoints (a building's interior, a car part), and the drive camera that follows
// the car.
#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Transform;
class TwirlEffect;
}  // namespace engine

namespace vantrel {

// One behaviour on the main camera's object, reached through Instance(); lives for the whole run.
// The flags IsCameraUp / IsCameraDown change only when a flight ends: during the flight down the
// camera still counts as up, during the flight up it still counts as down.
class CameraMoveController final : public engine::Behaviour {
public:
    static CameraMoveController* Instance() { return engine::Instance<CameraMoveController>(); }

    using OnCameraMoveEvent = engine::Event<>;
    OnCameraMoveEvent OnCameraUp;       // a return to the overview has ended
    OnCameraMoveEvent OnCameraDown;     // a flight to a viewpoint has ended
    OnCameraMoveEvent OnCameraGoingUp;  // GoUp was asked for (even when its flight was refused)

    bool IsCameraDown = false;
    bool IsCameraUp = true;
    bool lookAtCar = false;
    bool followCar = false;
    bool canMove = true;  // overview movement allowed; the touch effects show only then
    bool playingTween = false;
    bool goingUp = false;

    // Set by the scene.
    float moveDuration = 0.8f;
    float swipeSpeed = 1.0f;
    std::array<float, 2> boundsX{-1000.0f, 1000.0f};  // minimum, maximum of the camera's world x
    std::array<float, 2> boundsY{0.0f, 1000.0f};
    std::array<float, 2> boundsZ{-1000.0f, 1000.0f};
    float cameraLookSmoothing = 1.0f;
    float cameraFollowSmoothing = 1.0f;
    float increasingSmoothingValue = -2.8f;
    engine::Vector3 cameraOffset{100.0f, 450.0f, -500.0f};
    float idleSmoothingTime = 0.5f;
    engine::Vector3 garageCameraPosition{0.0f}, officeCameraPosition{0.0f}, aeroCameraPosition{0.0f},
        paintCameraPosition{0.0f}, dynoCameraPosition{0.0f}, middlePosition{0.0f}, yearPosition{0.0f};
    // The car the drive camera follows; none leaves the drive camera still.
    engine::Transform* car = nullptr;

    // Where a save records the camera: the current placement in the overview, the return point
    // while focused on a viewpoint.
    engine::Vector3 cameraPosition() const;
    engine::Vector3 cameraRotation() const;
    engine::Vector3 sourcePosition() const { return sourcePosition_; }
    // The loaded game's camera becomes the return point.
    void SetSourcePosition(engine::Vector3 position) { sourcePosition_ = position; }

    // Starts a flight; refused while one is under way, when the camera already stands at
    // `position`, or during a car part change unless `ignoreCanBeMoved`. A customTime of 0 or less
    // takes moveDuration.
    void SetCameraPosition(engine::Vector3 position, engine::Vector3 rotation, bool saveSourcePosition,
                           bool canMoveCamera, bool ignoreCanBeMoved = false, float customTime = 0.0f);
    void GoUp();
    void SavePosition();
    void ResetPosition();
    void GoToStartPosition();
    void SetGarageCameraPosition() { FlyOverview(garageCameraPosition); }
    void SetOfficeCameraPosition() { FlyOverview(officeCameraPosition); }
    void SetAeroCameraPosition() { FlyOverview(aeroCameraPosition); }
    void SetPaintCameraPosition() { FlyOverview(paintCameraPosition); }
    void SetDynoCameraPosition() { FlyOverview(dynoCameraPosition); }
    void SetMiddleCameraPosition() { FlyOverview(middlePosition); }
    void SetYearCameraPosition() { FlyOverview(yearPosition); }
    void SetDriveCamera(bool drive);
    void StartTwirl();

    // Gesture and model-change handlers.
    void SwipeMove(engine::Vector3 delta);
    void OnSwipe(engine::Vector3 delta) { SwipeMove(delta); }
    void OnDrag(engine::GameObject* /*g*/, engine::Vector3 delta) { SwipeMove(delta); }
    void OnPinch(float delta);
    void OnBackButtonPressed();
    void OnPartChangeStart() { canBeMoved = false; }
    void OnPartShown() { canBeMoved = true; }

    // c × (t/d) × (t/d − 2) + b per component; with b = c it is c × (1 − t/d)².
    static engine::Vector3 EaseOut(float t, engine::Vector3 b, engine::Vector3 c, float d);
    void TranslateIgnoreRotation(engine::Vector3 delta);
    void ClampMovement();

protected:
    void Start() override;
    void LateStart() override;
    void LateUpdate() override;

private:
    void FlyOverview(engine::Vector3 position);
    void CompleteFlight();
    void FollowCar();
    void MoveOverview();
    engine::Routine Twirl();

    bool canBeMoved = true;
    engine::TwirlEffect* twirlComponent = nullptr;
    engine::Vector3 deltaPosition{0.0f};
    engine::Vector3 lastDelta{0.0f};
    float deltaZoom = 0.0f;
    engine::Vector3 sourcePosition_{0.0f};
    engine::Vector3 sourceRotation{0.0f};
    engine::Vector3 startPosition{0.0f};
    engine::Vector3 startRotation{0.0f};
    float idleSmoothingCurrentTime = 0.0f;
    float increasingSmoothing = -2.8f;
};

}  // namespace vantrel
