/*
 * Turns the events a backend feeds between frames into one steady picture per frame. Touches live
 * in touches_; whatever happens to a finger in the same frame as its press waits in deferred_, and
 * the next BeginFrame applies it. BeginFrame therefore has to run before the events of each frame,
 * since it also clears the one-frame flags and counts.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

Input& Input::Of(World& world) { return world.System<Input>(); }

Input& Input::Current() { return Of(*World::Current()); }

const Touch& Input::GetTouch(int index) const {
    // Static, so the reference handed out stays valid after the call; its finger id of -1 marks it
    // as no real finger.
    static const Touch none{-1, Vector2(0.0f), Vector2(0.0f), TouchPhase::Canceled};
    if (index < 0 || index >= touchCount()) return none;
    return touches_[static_cast<size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) const {
    for (const Touch& touch : touches_)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

Touch* Input::Find(int fingerId) {
    for (Touch& touch : touches_)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

// The order matters: finished touches go first, the rest are reset, and only then are deferred
// events applied, as the reset would wipe their phase and movement. A finger pressed at x 10 and
// moved to 14 in one frame shows Began at 10, then Moved at 14 with a delta of 4.
void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2(0.0f);
    }
    for (const Touch& later : deferred_) {
        if (Touch* touch = Find(later.fingerId)) {
            touch->deltaPosition = later.position - touch->position;
            touch->position = later.position;
            touch->phase = later.phase;
        }
    }
    deferred_.clear();
    mouseDown_ = mouseUp_ = backDown_ = false;
    scrollDelta_ = Vector2(0.0f);
    navigation_.fill(0);
    numberKey_ = -1;
}

void Input::FingerDown(int fingerId, Vector2 position) {
    // A finger id that is still down (a lost release) starts over rather than being doubled.
    std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == fingerId; });
    // A move or lift left over from the earlier press would otherwise be applied to the new one.
    std::erase_if(deferred_, [&](const Touch& t) { return t.fingerId == fingerId; });
    if (!multiTouchEnabled && !touches_.empty()) return;
    touches_.push_back(Touch{fingerId, position, Vector2(0.0f), TouchPhase::Began});
}

Touch* Input::Deferred(int fingerId) {
    for (Touch& later : deferred_)
        if (later.fingerId == fingerId) return &later;
    return nullptr;
}

void Input::FingerMove(int fingerId, Vector2 position) {
    Touch* touch = Find(fingerId);
    if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return;
    if (touch->phase == TouchPhase::Began) {
        // Began is kept for this frame so that the press is never missed; the move shows next frame.
        if (Touch* later = Deferred(fingerId)) {
            // A lift that is already waiting wins over a later move, so the touch still ends.
            if (later->phase == TouchPhase::Moved) later->position = position;
        } else {
            deferred_.push_back(Touch{fingerId, position, Vector2(0.0f), TouchPhase::Moved});
        }
        return;
    }
    // Deltas add up over the frame: moves from 10 to 12 and then to 15 leave a delta of 5.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
}

void Input::FingerUp(int fingerId, Vector2 position, bool canceled) {
    Touch* touch = Find(fingerId);
    if (touch == nullptr) return;
    const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (touch->phase == TouchPhase::Began) {
        if (Touch* later = Deferred(fingerId)) {
            // The lift takes over the waiting move's entry, so a finger has at most one deferred
            // event and its movement still shows in the final delta.
            later->position = position;
            later->phase = end;
        } else {
            deferred_.push_back(Touch{fingerId, position, Vector2(0.0f), end});
        }
        return;
    }
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = end;
}

void Input::MouseButton(bool down, Vector2 position) {
    mousePosition_ = position;
    // A repeated state raises no flag. A press and release within one frame set both flags, though
    // the button then reads as not held.
    if (down == mouseHeld_) return;
    mouseHeld_ = down;
    (down ? mouseDown_ : mouseUp_) = true;
}

void Input::CancelAll() {
    // Each touch is canceled where it was last recorded; one that is still in Began shows as
    // canceled from the next frame.
    for (const Touch& touch : std::vector<Touch>(touches_)) FingerUp(touch.fingerId, touch.position, true);
    if (mouseHeld_) MouseButton(false, mousePosition_);
}

}  // namespace engine
