/*
 * Moves the main camera, choosing in LateUpdate whether to finish a flight, follow the car or
 * apply the player's panning and zooming. Gesture handlers only store a pending delta, which
 * MoveOverview uses up later. SetCameraPosition starts a flight as a pair of tweens; canMove and
 * goingUp then tell CompleteFlight which event to raise and which flags to flip. The source
 * placement is the return point: it has to be saved before the camera leaves the overview, because
 * GoUp flies back to it.
 */
#include "interaction/CameraMoveController.h"

#include <algorithm>

#include "driving/CarMoveController.h"
#include "economy/Part.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/TwirlEffect.h"
#include "engine/tween/Tween.h"
#include "flow/GameController.h"
#include "interaction/TouchControl.h"
#include "ui/CarModelController.h"
#include "quests/QuestModalPanelController.h"
#include "ui/ModalPanelController.h"
#include "ui/OptionsPanelController.h"

namespace vantrel {

namespace {

// Closer than this counts as the same place: a flight there is refused.
constexpr float SAME_POSITION = 1e-5f;
constexpr float PINCH_TO_ZOOM = 2.0f;
constexpr float SMOOTHING_DECAY = 0.99f;
// The smoothing offset is negative and climbs towards zero, so its cutoff is negative too. From
// -2.8, at 0.99 a frame, it passes -0.1 on the 332nd frame.
constexpr float SMOOTHING_CUTOFF = -0.1f;
constexpr float TWIRL_SECONDS = 1.0f;
constexpr float TWIRL_DEGREES_PER_SECOND = 360.0f;

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Normalized linear interpolation the short way round.
engine::Quaternion Nlerp(engine::Quaternion from, engine::Quaternion to, float t) {
    // A quaternion and its negation are the same rotation; a negative dot product means the blend
    // would take the long way, so one end is flipped.
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}

}  // namespace

void CameraMoveController::Start() {
    twirlComponent = gameObject().GetComponent<engine::TwirlEffect>();
    increasingSmoothing = increasingSmoothingValue;
    if (TouchControl* touch = TouchControl::Instance()) {
        Listen(touch->OnSwipe, [this](engine::Vector3 delta) { OnSwipe(delta); });
        Listen(touch->OnDrag, [this](engine::GameObject* g, engine::Vector3 delta) { OnDrag(g, delta); });
        Listen(touch->OnPinch, [this](float delta) { OnPinch(delta); });
    }
    // The placement at start is kept for ResetPosition and GoToStartPosition, so it has to be read
    // before a flight moves the camera.
    startPosition = transform().position();
    startRotation = transform().eulerAngles();
}

void CameraMoveController::LateStart() {
    if (CarModelController* models = CarModelController::Instance()) {
        Listen(models->OnPartChangeStart, [this] { OnPartChangeStart(); });
        Listen(models->OnPartShown, [this] { OnPartShown(); });
    }
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnBackButtonPressed, [this] { OnBackButtonPressed(); });
}

engine::Vector3 CameraMoveController::cameraPosition() const {
    return canMove ? transform().position() : sourcePosition_;
}

engine::Vector3 CameraMoveController::cameraRotation() const {
    return canMove ? transform().eulerAngles() : sourceRotation;
}

void CameraMoveController::SetCameraPosition(engine::Vector3 position, engine::Vector3 rotation,
                                             bool saveSourcePosition, bool canMoveCamera,
                                             bool ignoreCanBeMoved, float customTime) {
    // A refused call changes nothing, canMove and the return point included. Only positions are
    // compared, so a flight that would merely turn the camera is refused too.
    if (playingTween || glm::distance(transform().position(), position) < SAME_POSITION ||
        (!canBeMoved && !ignoreCanBeMoved))
        return;
    const float duration = customTime > 0.0f ? customTime : moveDuration;
    canMove = canMoveCamera;
    // Saved before the tweens start, so the return point is the place of departure and not one
    // along the way.
    if (saveSourcePosition) SavePosition();
    playingTween = true;
    engine::Tween::Move(transform(), position, duration);
    engine::Tween::Rotate(transform(), rotation, duration);
}

void CameraMoveController::GoUp() {
    // The origin stands for "no return point": without one there is no flight and no event.
    if (sourcePosition_ == engine::Vector3(0.0f)) return;
    goingUp = true;
    SetCameraPosition(sourcePosition_, sourceRotation, false, true);
    OnCameraGoingUp.Invoke();
    // Restores the full negative offset, so the next drive again begins with a slow follow.
    increasingSmoothing = increasingSmoothingValue;
}

void CameraMoveController::SavePosition() {
    sourcePosition_ = transform().position();
    sourceRotation = transform().eulerAngles();
}

// Moves nothing: it only changes where the next GoUp will fly.
void CameraMoveController::ResetPosition() {
    sourcePosition_ = startPosition;
    sourceRotation = startRotation;
}

void CameraMoveController::GoToStartPosition() {
    SetCameraPosition(startPosition, startRotation, false, true);
}

// Keeps the camera's present angles and leaves canMove on, so the player can pan again once the
// flight ends.
void CameraMoveController::FlyOverview(engine::Vector3 position) {
    SetCameraPosition(position, transform().eulerAngles(), true, true);
}

void CameraMoveController::SetDriveCamera(bool drive) {
    if (drive) {
        canMove = false;
        // The overview placement is recorded before FollowCar begins to move the camera; GoUp
        // returns to it when the drive ends.
        SavePosition();
        lookAtCar = followCar = true;
    } else {
        lookAtCar = followCar = false;
        GoUp();
    }
}

void CameraMoveController::StartTwirl() { StartRoutine(Twirl()); }

// The angle follows elapsed time, so a quarter of a second gives 90 degrees at any frame rate. The
// last step may pass 360 degrees; the next frame sets the angle back to 0, which is the same as a
// full turn.
engine::Routine CameraMoveController::Twirl() {
    float time = 0.0f;
    co_await engine::NextFrame();
    while (time < TWIRL_SECONDS) {
        time += world().time().deltaTime;
        if (twirlComponent != nullptr) twirlComponent->angle = time * TWIRL_DEGREES_PER_SECOND;
        co_await engine::NextFrame();
    }
    if (twirlComponent != nullptr) twirlComponent->angle = 0.0f;
}

void CameraMoveController::SwipeMove(engine::Vector3 delta) {
    if (!IsCameraUp) return;
    // Assigned, not added: when a swipe and a drag both arrive in one frame, the later one
    // replaces the earlier. The vertical part of the gesture becomes movement along z.
    deltaPosition = engine::Vector3(delta.x * swipeSpeed, 0.0f, delta.y * swipeSpeed);
}

void CameraMoveController::OnPinch(float delta) {
    if (!IsCameraUp) return;
    deltaZoom = PINCH_TO_ZOOM * delta;
}

void CameraMoveController::OnBackButtonPressed() {
    // Inside a building the building's tap handler answers the back key; a dialog takes the key
    // first, and the dialog answers before the camera hears the key, so a key that just closed it
    // counts as well.
    if (!IsCameraUp) return;
    if (ModalPanelController::HasBackKey() || OptionsPanelController::HasBackKey() ||
        QuestModalPanelController::HasBackKey())
        return;
    // The runner ends the frame loop and runs the game's leave path, which saves.
    engine::Application::Of(world()).Quit();
}

engine::Vector3 CameraMoveController::EaseOut(float t, engine::Vector3 b, engine::Vector3 c, float d) {
    const float k = t / d;
    return c * k * (k - 2.0f) + b;
}

void CameraMoveController::TranslateIgnoreRotation(engine::Vector3 delta) {
    // Levelled, the camera's own z runs forward over the ground, so a pan keeps its height.
    const float pitch = transform().eulerAngles().x;
    transform().Rotate(engine::Vector3(-pitch, 0.0f, 0.0f));
    transform().Translate(delta);
    // Uses the pitch read before levelling; read again here, it would be about zero and the camera
    // would stay level.
    transform().Rotate(engine::Vector3(pitch, 0.0f, 0.0f));
    ClampMovement();
}

// Each pair of bounds must be in ascending order, as std::clamp is undefined when the minimum
// exceeds the maximum.
void CameraMoveController::ClampMovement() {
    engine::Vector3 p = transform().position();
    p.x = std::clamp(p.x, boundsX[0], boundsX[1]);
    p.y = std::clamp(p.y, boundsY[0], boundsY[1]);
    p.z = std::clamp(p.z, boundsZ[0], boundsZ[1]);
    transform().SetPosition(p);
}

void CameraMoveController::LateUpdate() {
    // A flight waits for every tween of the game: a panel or a model part still moving holds it.
    if (playingTween && engine::Tween::PlayingCount() == 0) CompleteFlight();
    // Tested before playingTween and canMove, so the drive camera runs whatever those say.
    // SetDriveCamera therefore clears lookAtCar before it calls GoUp.
    if (lookAtCar) {
        FollowCar();
        return;
    }
    if (playingTween || !canMove) return;
    MoveOverview();
}

void CameraMoveController::CompleteFlight() {
    // Cleared before the events, so a listener can start another flight without being refused for
    // this one. Listeners run before IsCameraUp and IsCameraDown are updated.
    playingTween = false;
    if (canMove && goingUp) {
        OnCameraUp.Invoke();
        IsCameraDown = false;
        IsCameraUp = true;
        goingUp = false;
    } else if (!canMove && !goingUp) {
        OnCameraDown.Invoke();
        IsCameraDown = true;
        IsCameraUp = false;
    }
    // Otherwise an overview re-positioning ended: the flags stay.
}

void CameraMoveController::FollowCar() {
    // Decays per frame, not per second, and even when there is no car.
    increasingSmoothing *= SMOOTHING_DECAY;
    if (increasingSmoothing > SMOOTHING_CUTOFF) increasingSmoothing = 0.0f;
    if (car == nullptr) return;
    const float dt = world().time().deltaTime;
    const engine::Vector3 carPosition = car->position();
    if (followCar) {
        // The camera rises as the car speeds up: three times as high at top speed.
        const CarMoveController* mover = CarMoveController::Instance();
        // At half of maxSpeed the rise is 1, which doubles the height offset: 450 becomes 900.
        // Without a mover or a positive maxSpeed it is 0, which also avoids a division by zero.
        const float speedRise =
            mover != nullptr && mover->maxSpeed > 0.0f ? mover->speed * 2.0f / mover->maxSpeed : 0.0f;
        const engine::Vector3 target =
            carPosition +
            engine::Vector3(cameraOffset.x, cameraOffset.y * (speedRise + 1.0f), cameraOffset.z);
        // The clamp keeps a long frame from overshooting and a negative sum from pushing the
        // camera away. With smoothing 1 and an offset starting at -2.8, the camera holds its place
        // until the offset rises above -1, on the 103rd frame.
        const float follow = Clamp01(dt * (cameraFollowSmoothing + increasingSmoothing));
        transform().SetPosition(glm::mix(transform().position(), target, follow));
    }
    const engine::Vector3 toCar = carPosition - transform().position();
    if (glm::length(toCar) <= 0.0f) return;
    // The bonus divides the turning rate, so a bonus of 2 halves it; 1 stands in when there is no
    // positive bonus.
    const float speedBonus = Part::totalSpeedBonus > 0.0f ? Part::totalSpeedBonus : 1.0f;
    const float look = Clamp01(dt * (cameraLookSmoothing / speedBonus));
    transform().SetRotation(Nlerp(transform().rotation(), engine::LookRotation(toCar), look));
}

void CameraMoveController::MoveOverview() {
    // Zoom goes first; a pan pending in the same frame stays stored for the next one.
    if (deltaZoom != 0.0f) {
        // Zooming stops once the clamp has put the camera on the height bound it zooms towards,
        // so it does not slide sideways along that bound.
        const float height = transform().position().y;
        // A positive delta zooms towards the lower bound, a negative one towards the upper. Exact
        // comparison works because ClampMovement writes the bound itself.
        if ((deltaZoom < 0.0f && height != boundsY[1]) || (deltaZoom > 0.0f && height != boundsY[0]))
            transform().Translate(engine::Vector3(0.0f, 0.0f, deltaZoom));
        ClampMovement();
        sourcePosition_ = transform().position();
        deltaZoom = 0.0f;
    } else if (deltaPosition != engine::Vector3(0.0f)) {
        TranslateIgnoreRotation(deltaPosition);
        idleSmoothingCurrentTime = 0.0f;
        // Remembered as the starting speed of the glide that follows once no new pan arrives.
        lastDelta = deltaPosition;
        deltaPosition = engine::Vector3(0.0f);
    } else if (lastDelta != engine::Vector3(0.0f)) {
        const float t = idleSmoothingCurrentTime + world().time().deltaTime;
        idleSmoothingCurrentTime = t;
        if (t > idleSmoothingTime) {
            lastDelta = engine::Vector3(0.0f);
            idleSmoothingCurrentTime = 0.0f;
        } else {
            // With both ends equal to lastDelta the step shrinks to zero: halfway through the idle
            // time it is a quarter of the last pan.
            TranslateIgnoreRotation(EaseOut(t, lastDelta, lastDelta, idleSmoothingTime));
        }
    }
}

}  // namespace vantrel
