/*
 * Reads the frame's touches in Update and raises the events that other behaviours subscribe to.
 * The ground effects run first, then the touch starts, then the one-finger or the two-finger
 * tracker. A one-finger gesture lives across frames in _mouseDown, _targetObject, _prevPos and
 * totalDelta: going down picks the target, moving past the threshold makes it a drag or a swipe,
 * and lifting closes it and resets the state. A second finger clears _mouseDown, which ends the
 * one-finger tracking.
 */
#include "interaction/TouchControl.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "interaction/CameraMoveController.h"
#include "ui/SoundsController.h"
#include "ui/ParticlesController.h"

namespace vantrel {

namespace {

constexpr int MAX_TOUCH_STARTS = 3;  // fingers beyond the third never start a touch on an object

// Drags and swipes count once the finger has moved a twentieth of the screen's width.
float MoveThreshold(const engine::Camera& camera) { return static_cast<float>(camera.pixelWidth() / 20); }

}  // namespace

void TouchControl::Start() {
    // Without this a second finger would not be reported and TrackPinch would never run.
    world().System<engine::Input>().multiTouchEnabled = true;
    layerMask = TAP_LAYER_MASK;
}

void TouchControl::Update() {
    const engine::Input& input = world().System<engine::Input>();
    // Raised before the camera check, so the back key works even while there is no main camera.
    if (input.backKeyDown()) OnBackButtonPressed.Invoke();
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;  // nothing to cast rays from: no gestures on the scene
    PlayGroundTouch(*camera);
    RaiseTouchStarts(*camera);
    // With three or more fingers down neither tracker runs; only the touch starts above are still
    // raised.
    if (input.touchCount() == 1 && !OverUI(input.GetTouch(0).fingerId)) {
        TrackSingleFinger(*camera);
    } else if (input.touchCount() == 2) {
        TrackPinch();
    }
}

void TouchControl::TapObject(engine::GameObject* object, engine::Vector2 screen) {
    // A null object skips the touch start but still raises OnTouch, just as a real tap on empty
    // scene does.
    if (OnTouchStart.HasSubscribers() && object != nullptr) OnTouchStart.Invoke(object, screen);
    if (OnTouch.HasSubscribers()) OnTouch.Invoke(object, screen);
}

bool TouchControl::OverUI(int fingerId) const {
    const auto* events = engine::Instance<engine::EventSystem>();
    // With no event system nothing counts as UI, and touches go to the scene.
    return events != nullptr && events->IsPointerOverUI(fingerId);
}

engine::GameObject* TouchControl::ObjectAt(const engine::Camera& camera, engine::Vector2 screen) const {
    const auto hit = engine::Raycast(camera.ScreenPointToRay(screen), RAY_LENGTH, layerMask);
    return hit ? hit->gameObject : nullptr;
}

void TouchControl::PlayGroundTouch(const engine::Camera& camera) {
    const engine::Input& input = world().System<engine::Input>();
    const bool touched = input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began &&
                         !OverUI(input.GetTouch(0).fingerId);
    // A click must be clear of the UI both as the mouse pointer and as finger 0.
    const bool clicked =
        input.GetMouseButtonDown() && !OverUI(engine::EventSystem::kMouseFinger) && !OverUI(0);
    if (!touched && !clicked) return;
    const CameraMoveController* cameraMove = CameraMoveController::Instance();
    if (cameraMove == nullptr || !cameraMove->canMove) return;
    const engine::Vector2 screen =
        input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
    // Inverting the tap mask leaves only layer 8, so this ray finds the ground that ObjectAt
    // cannot see.
    const auto hit = engine::Raycast(camera.ScreenPointToRay(screen), RAY_LENGTH, ~layerMask);
    if (!hit) return;
    if (ParticlesController* particles = ParticlesController::Instance()) particles->PlayTouchParticles(hit->point);
    if (SoundsController* sounds = SoundsController::Instance()) sounds->PlayTapOnGroundSound();
}

void TouchControl::RaiseTouchStarts(const engine::Camera& camera) {
    const engine::Input& input = world().System<engine::Input>();
    const int count = std::min(input.touchCount(), MAX_TOUCH_STARTS);
    for (int i = 0; i < count; ++i) {
        const engine::Touch& touch = input.GetTouch(i);
        // Began lasts for one frame of a touch, so a finger raises OnTouchStart once and not while
        // it rests.
        if (touch.phase != engine::TouchPhase::Began || OverUI(touch.fingerId)) continue;
        if (!OnTouchStart.HasSubscribers()) continue;
        if (engine::GameObject* touched = ObjectAt(camera, touch.position))
            OnTouchStart.Invoke(touched, touch.position);
    }
}

void TouchControl::TrackSingleFinger(const engine::Camera& camera) {
    const engine::Touch& touch = world().System<engine::Input>().GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        _prevPos = touch.position;
        _mouseDown = true;
        // A miss keeps the old target, which is none after a completed touch.
        if (engine::GameObject* touched = ObjectAt(camera, touch.position)) _targetObject = touched;
        return;
    }
    // A finger left on the screen after a pinch ends here: it has to lift and go down again before
    // it can tap, drag or swipe.
    if (!_mouseDown) return;
    // The target may have been destroyed since the finger went down; it then counts as none.
    if (_targetObject != nullptr && !world().scene().Contains(_targetObject)) _targetObject = nullptr;
    if (touch.phase == engine::TouchPhase::Moved) {
        // The delta points against the finger's motion and grows with the camera's height, so the
        // scene keeps up with the finger at any zoom.
        const engine::Vector2 raw = _prevPos - touch.position;
        // With a field of view of 60, a height of 1100 pixels and the camera at 460, the scale is
        // 60 / 1100 * 11 * 1 = 0.6, so a finger moving 10 pixels right gives a delta of -6. At a
        // camera height of 230 it gives -3.
        const float scale = camera.fieldOfView / static_cast<float>(camera.pixelHeight()) * 11.0f *
                            (camera.transform().position().y / 460.0f);
        const engine::Vector3 delta(raw * scale, 0.0f);
        // Absolute values are summed, so moving back and forth adds up instead of cancelling out.
        // Once past the threshold the gesture stays past it until the finger lifts.
        totalDelta += engine::Vector3(std::abs(delta.x), std::abs(delta.y), 0.0f);
        _prevPos = touch.position;
        if (glm::length(totalDelta) > MoveThreshold(camera)) {
            // The target picked when the finger went down decides between swipe and drag, whatever
            // the finger passes over later.
            if (_targetObject == nullptr && OnSwipe.HasSubscribers()) {
                _isBeingSwiped = true;
                OnSwipe.Invoke(delta);
            } else if (_targetObject != nullptr && OnDrag.HasSubscribers()) {
                _isBeingDragged = true;
                OnDrag.Invoke(_targetObject, delta);
            }
        }
    } else if (touch.phase == engine::TouchPhase::Ended) {
        // The product of the two components, not the length: a straight drag along one axis still
        // ends as a tap.
        const float endMeasure = totalDelta.x * totalDelta.y * 0.5f;
        const engine::Vector3 at(touch.position, 0.0f);
        // On a screen 1080 pixels wide the threshold is 54. A summed delta of 200 by 0 measures 0
        // and ends as a tap, while 60 by 40 measures 1200 and ends the drag. A swipe never ends as
        // a tap, however small its measure.
        if (endMeasure <= MoveThreshold(camera) && !_isBeingSwiped) {
            if (OnTouch.HasSubscribers()) OnTouch.Invoke(_targetObject, touch.position);
        } else if (_isBeingSwiped) {
            if (OnSwipeEnd.HasSubscribers()) OnSwipeEnd.Invoke(at);
        } else if (_isBeingDragged) {
            if (OnDragEnd.HasSubscribers()) OnDragEnd.Invoke(_targetObject, at);
        }
        // Going down does not clear totalDelta, so it has to be cleared here, or the next touch
        // would start with this one's travel.
        totalDelta = engine::Vector3(0.0f);
        _isBeingSwiped = false;
        _mouseDown = false;
        _isBeingDragged = false;
        _targetObject = nullptr;
    }
    // Stationary and canceled touches change nothing until the next ended one.
}

void TouchControl::TrackPinch() {
    const engine::Input& input = world().System<engine::Input>();
    // Stops the one-finger gesture, so that lifting one of the two fingers does not turn the other
    // into a swipe or a tap.
    _mouseDown = false;
    const engine::Touch& a = input.GetTouch(0);
    const engine::Touch& b = input.GetTouch(1);
    if (OverUI(a.fingerId) || OverUI(b.fingerId)) return;
    // Measured afresh when either finger lands, so the first OnPinch reports only the change since
    // then and not a jump from an earlier pinch.
    if (a.phase == engine::TouchPhase::Began || b.phase == engine::TouchPhase::Began)
        _previousTouchDistance = glm::distance(a.position, b.position);
    if (a.phase == engine::TouchPhase::Moved || b.phase == engine::TouchPhase::Moved) {
        const float distance = glm::distance(a.position, b.position);
        if (distance != _previousTouchDistance) {
            // Each call carries only the step since the last one: fingers going from 200 to 230
            // pixels apart send 30, and back to 210 they send -20.
            OnPinch.Invoke(distance - _previousTouchDistance);
            _previousTouchDistance = distance;
        }
    }
}

}  // namespace vantrel
