// Moving and turning transforms over time: the game's camera flights, part and block animations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;
class TweenSystem;

// Names one tween of a world's TweenSystem; a small value to keep or drop. A tween starts from
// where its target is when it is made, eases out (Ease::OutQuad) unless told otherwise, runs on
// scaled time (a time scale of 0 freezes it) unless told otherwise, and ends exactly at its goal.
// Once a tween has ended or been killed its handle does nothing. Handles are valid while their
// world lives.
class Tween {
public:
    Tween() = default;

    static Tween Move(Transform& target, Vector3 position, float duration);
    static Tween LocalMove(Transform& target, Vector3 localPosition, float duration);
    // Turns the shortest way to the rotation given by Euler angles in degrees, or by a quaternion.
    static Tween Rotate(Transform& target, Vector3 eulerDegrees, float duration);
    static Tween Rotate(Transform& target, Quaternion rotation, float duration);
    static Tween LocalRotate(Transform& target, Vector3 eulerDegrees, float duration);

    // Ends every tween of the target, first putting it at the goal and calling the completion
    // callback when `complete` is set. Returns how many were playing.
    static size_t KillTweensOf(Transform& target, bool complete = false);
    // Tweens playing in the current world: made, and neither ended nor killed.
    static size_t PlayingCount();

    Tween& SetEase(Ease ease);
    // Runs once, when the tween reaches its goal (not when it is killed without completing).
    Tween& OnComplete(std::function<void()> callback);
    // Runs on real time, through a time scale of 0.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    void Kill(bool complete = false);
    bool IsPlaying() const;

private:
    friend class TweenSystem;
    Tween(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}

    TweenSystem* system_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace engine
