/*
 * Steps the playing tweens once a frame, before the late update, and writes their values into the
 * target transforms. Ending a tween only clears its alive flag; Compact erases the dead ones
 * later, when no loop or callback is under way. Completion callbacks may therefore start or kill
 * tweens freely: indices stay put while busy_ is above 0, though references into tweens_ do not
 * survive an insertion.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

size_t TweenSystem::PlayingCount() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Playing& t) { return t.alive; }));
}

Tween TweenSystem::StartMove(Transform& target, Vector3 goal, float duration, bool local) {
    // The reference is good only until the next Add, which may reallocate tweens_; the handle
    // therefore takes the id.
    Playing& tween = Add(target, local ? Kind::LocalMove : Kind::Move, duration);
    tween.fromPosition = local ? target.localPosition() : target.position();
    tween.toPosition = goal;
    return Tween(this, tween.id);
}

Tween TweenSystem::StartRotate(Transform& target, Quaternion goal, float duration, bool local) {
    Playing& tween = Add(target, local ? Kind::LocalRotate : Kind::Rotate, duration);
    tween.fromRotation = local ? target.localRotation() : target.rotation();
    tween.toRotation = glm::normalize(goal);
    return Tween(this, tween.id);
}

TweenSystem::Playing& TweenSystem::Add(Transform& target, Kind kind, float duration) {
    GameObject& object = target.gameObject();
    // One TweenTarget per object is enough, however many tweens it gets.
    if (object.GetComponent<TweenTarget>() == nullptr) object.AddComponent<TweenTarget>(*this);
    Playing tween;
    tween.id = ++nextId_;
    tween.target = &target;
    tween.kind = kind;
    // A negative duration becomes 0, which completes at the next step.
    tween.duration = std::max(duration, 0.0f);
    tweens_.push_back(std::move(tween));
    return tweens_.back();
}

TweenSystem::Playing* TweenSystem::Find(std::uint64_t id) {
    for (Playing& tween : tweens_)
        if (tween.id == id) return tween.alive ? &tween : nullptr;
    return nullptr;
}

const TweenSystem::Playing* TweenSystem::Find(std::uint64_t id) const {
    return const_cast<TweenSystem*>(this)->Find(id);
}

void TweenSystem::Apply(const Playing& tween, float progress) {
    Transform& t = *tween.target;
    switch (tween.kind) {
        case Kind::Move:
        case Kind::LocalMove: {
            // At the end the goal itself is used, since the interpolated sum could miss it by a
            // rounding error.
            const Vector3 p = progress >= 1.0f
                                  ? tween.toPosition
                                  : tween.fromPosition + (tween.toPosition - tween.fromPosition) * progress;
            if (tween.kind == Kind::Move)
                t.SetPosition(p);
            else
                t.SetLocalPosition(p);
            break;
        }
        case Kind::Rotate:
        case Kind::LocalRotate: {
            // slerp goes the shortest way round.
            const Quaternion r = progress >= 1.0f
                                     ? tween.toRotation
                                     : glm::slerp(tween.fromRotation, tween.toRotation, progress);
            if (tween.kind == Kind::Rotate)
                t.SetRotation(r);
            else
                t.SetLocalRotation(r);
            break;
        }
    }
}

void TweenSystem::Complete(size_t index) {
    Apply(tweens_[index], 1.0f);
    // Cleared before the callback runs, so a Kill from inside it cannot complete this tween a
    // second time.
    tweens_[index].alive = false;
    // Moved out first: the callback may make tweens, which can move tweens_ in memory.
    std::function<void()> callback = std::move(tweens_[index].onComplete);
    if (callback) {
        // Holds back Compact during the callback, as a nested Kill would otherwise shift the
        // indices that the calling loop is using.
        ++busy_;
        callback();
        --busy_;
    }
}

void TweenSystem::BeforeLateUpdate() {
    const Time& time = world_.time();
    ++busy_;
    // Tweens made by callbacks in this pass lie beyond the count and take their first step next
    // frame.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Playing& tween = tweens_[i];
        if (!tween.alive) continue;
        const float step = tween.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
        // A duration of 0 skips the frozen test and the division, and so completes even at a time
        // scale of 0. With duration 2 and elapsed 0.5, OutQuad turns 0.25 into 0.4375 of the way.
        if (tween.duration > 0.0f) {
            if (step <= 0.0f) continue;  // frozen
            tween.elapsed += step;
            if (tween.elapsed < tween.duration) {
                Apply(tween, ApplyEase(tween.ease, tween.elapsed / tween.duration));
                continue;
            }
        }
        Complete(i);
    }
    --busy_;
    Compact();
}

void TweenSystem::Kill(std::uint64_t id, bool complete) {
    for (size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i].id != id || !tweens_[i].alive) continue;
        if (complete)
            Complete(i);
        else
            tweens_[i].alive = false;
        break;
    }
    Compact();
}

size_t TweenSystem::KillTweensOf(const Transform& target, bool complete) {
    size_t killed = 0;
    // By index: a completion callback may make new tweens, which are not killed here.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!tweens_[i].alive || tweens_[i].target != &target) continue;
        ++killed;
        if (complete)
            Complete(i);
        else
            tweens_[i].alive = false;
    }
    Compact();
    return killed;
}

// Neither applies the goal nor calls back, so the pointer to the target is not followed again.
void TweenSystem::TargetGone(const Transform& target) {
    for (Playing& tween : tweens_)
        if (tween.target == &target) tween.alive = false;
    Compact();
}

void TweenSystem::Compact() {
    // The outermost loop or a later call does the erasing once busy_ is back to 0.
    if (busy_ > 0) return;
    std::erase_if(tweens_, [](const Playing& t) { return !t.alive; });
}

}  // namespace engine
