// Turns the frame's raw touches into the game's gestures: a touch starting on a scene object, a
// completed tap, drags from an object, swipes over empty scene, two-finger pinches, the back key.
#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(). Its events belong to the one object
// (they are not static); subscribers reach them through Instance().
class TouchControl final : public engine::Behaviour {
public:
    static TouchControl* Instance() { return engine::Instance<TouchControl>(); }

    using OnTouchStartEvent = engine::Event<engine::GameObject*, engine::Vector2>;
    using OnTouchEvent = engine::Event<engine::GameObject*, engine::Vector2>;
    using OnDragEvent = engine::Event<engine::GameObject*, engine::Vector3>;
    using OnDragEndEvent = engine::Event<engine::GameObject*, engine::Vector3>;
    using OnSwipeEvent = engine::Event<engine::Vector3>;
    using OnSwipeEndEvent = engine::Event<engine::Vector3>;
    using OnPinchEvent = engine::Event<float>;
    using OnBackButtonPressedEvent = engine::Event<>;

    // A finger went down on a scene object (the object, the screen position).
    OnTouchStartEvent OnTouchStart;
    // A single-finger touch ended as a tap; the object may be none (a tap on empty scene).
    OnTouchEvent OnTouch;
    // A finger that went down on an object moved past the threshold (every such frame).
    OnDragEvent OnDrag;
    OnDragEndEvent OnDragEnd;
    // A finger that went down on no object moved past the threshold (every such frame).
    OnSwipeEvent OnSwipe;
    OnSwipeEndEvent OnSwipeEnd;
    // The distance between two fingers changed by this many pixels (positive apart).
    OnPinchEvent OnPinch;
    OnBackButtonPressedEvent OnBackButtonPressed;

    // Every layer but 8: objects on layer 8 are invisible to taps (they only catch touch effects).
    // A tap from a key or a gamepad on a scene object seen at `screen`: the events of a finger
    // that went down on it and lifted without moving (touch start, then touch).
    void TapObject(engine::GameObject* object, engine::Vector2 screen);

    static constexpr std::uint32_t TAP_LAYER_MASK = ~(1u << 8);
    static constexpr float RAY_LENGTH = 2000.0f;

protected:
    void Start() override;
    void Update() override;

private:
    // A new press on the ground (layer 8) while the overview may move: the touch effects.
    void PlayGroundTouch(const engine::Camera& camera);
    void RaiseTouchStarts(const engine::Camera& camera);
    void TrackSingleFinger(const engine::Camera& camera);
    void TrackPinch();
    bool OverUI(int fingerId) const;
    engine::GameObject* ObjectAt(const engine::Camera& camera, engine::Vector2 screen) const;

    engine::Vector2 _prevPos{0.0f};
    float _previousTouchDistance = 0.0f;
    engine::GameObject* _targetObject = nullptr;
    bool _mouseDown = false;
    bool _isBeingDragged = false;
    std::uint32_t layerMask = TAP_LAYER_MASK;
    engine::Vector3 totalDelta{0.0f};
    bool _isBeingSwiped = false;
};

}  // namespace vantrel
