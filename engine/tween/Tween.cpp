/*
 * Forwards to the TweenSystem of the target's world, which owns the running tweens, while a handle
 * carries only the system and an id. Each handle call looks the id up afresh, because the tween's
 * record may have moved in memory or gone since.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Tween Tween::Move(Transform& target, Vector3 position, float duration) {
    return TweenSystem::Of(target.gameObject().world()).StartMove(target, position, duration, false);
}

Tween Tween::LocalMove(Transform& target, Vector3 localPosition, float duration) {
    return TweenSystem::Of(target.gameObject().world()).StartMove(target, localPosition, duration, true);
}

Tween Tween::Rotate(Transform& target, Vector3 eulerDegrees, float duration) {
    return Rotate(target, Euler(eulerDegrees), duration);
}

Tween Tween::Rotate(Transform& target, Quaternion rotation, float duration) {
    return TweenSystem::Of(target.gameObject().world()).StartRotate(target, rotation, duration, false);
}

Tween Tween::LocalRotate(Transform& target, Vector3 eulerDegrees, float duration) {
    return TweenSystem::Of(target.gameObject().world())
        .StartRotate(target, Euler(eulerDegrees), duration, true);
}

// FindSystem may give null, which means no tween was ever started there, so the answer is 0.
size_t Tween::KillTweensOf(Transform& target, bool complete) {
    TweenSystem* system = target.gameObject().world().FindSystem<TweenSystem>();
    return system ? system->KillTweensOf(target, complete) : 0;
}

size_t Tween::PlayingCount() {
    World* world = World::Current();
    const TweenSystem* system = world ? world->FindSystem<TweenSystem>() : nullptr;
    return system ? system->PlayingCount() : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* tween = system_ ? system_->Find(id_) : nullptr) tween->ease = ease;
    return *this;
}

// Replaces any earlier callback. Attaching it after the start is early enough even for a duration
// of 0, since such a tween completes in the next BeforeLateUpdate and not when it is made.
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* tween = system_ ? system_->Find(id_) : nullptr) tween->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto* tween = system_ ? system_->Find(id_) : nullptr) tween->ignoreTimeScale = ignore;
    return *this;
}

void Tween::Kill(bool complete) {
    if (system_ != nullptr) system_->Kill(id_, complete);
}

// Find returns only live tweens, so this is already false inside the tween's own completion
// callback.
bool Tween::IsPlaying() const { return system_ != nullptr && system_->Find(id_) != nullptr; }

}  // namespace engine
