// The tweens of one world, advanced once a frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenTarget;

// A WorldSystem, created by the first tween of a world. Every frame, after the routines and before
// LateUpdate, each playing tween moves its target by that frame's scaled (or real) time; completion
// callbacks run there, in the order the tweens were made. A tween made during this step first moves
// in the next frame. A target's tweens end silently when its object is destroyed.
class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world) : world_(world) {}

    static TweenSystem& Of(World& world) { return world.System<TweenSystem>(); }

    size_t PlayingCount() const;
    size_t KillTweensOf(const Transform& target, bool complete);

    void BeforeLateUpdate() override;

private:
    friend class Tween;
    friend class TweenTarget;

    enum class Kind { Move, LocalMove, Rotate, LocalRotate };

    struct Playing {
        std::uint64_t id = 0;
        Transform* target = nullptr;
        Kind kind = Kind::Move;
        Vector3 fromPosition{0.0f};
        Vector3 toPosition{0.0f};
        Quaternion fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Quaternion toRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float duration = 0.0f;
        float elapsed = 0.0f;
        Ease ease = Ease::OutQuad;
        bool ignoreTimeScale = false;
        bool alive = true;
        std::function<void()> onComplete;
    };

    Tween StartMove(Transform& target, Vector3 goal, float duration, bool local);
    Tween StartRotate(Transform& target, Quaternion goal, float duration, bool local);
    Playing& Add(Transform& target, Kind kind, float duration);
    Playing* Find(std::uint64_t id);
    const Playing* Find(std::uint64_t id) const;
    void Kill(std::uint64_t id, bool complete);
    // Puts the target at its goal, ends the tween and runs its callback.
    void Complete(size_t index);
    void TargetGone(const Transform& target);
    void Compact();
    static void Apply(const Playing& tween, float progress);

    World& world_;
    std::vector<Playing> tweens_;  // creation order
    std::uint64_t nextId_ = 0;
    int busy_ = 0;  // > 0 while a step or a callback walks tweens_: ended tweens are erased later
};

}  // namespace engine
