/*
 * Each mapped parameter has a track whose weight runs between 0 at rest and 1 in its pose. SetBool
 * only picks which end a weight heads for, Update walks the weights there frame by frame, and
 * Apply rebuilds the whole look from the resting values and all tracks, so rounding never piles up
 * on the object. Apply writes nothing until Awake has read those resting values.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Smoothstep: starts and ends gently, as panel slides should.
float Ease(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

// The pointer leads into tracks_, so it holds only until Map or SetBool adds a track.
Animator::Track* Animator::Find(const std::string& parameter) {
    for (Track& track : tracks_)
        if (track.parameter == parameter) return &track;
    return nullptr;
}

const Animator::Track* Animator::Find(const std::string& parameter) const {
    for (const Track& track : tracks_)
        if (track.parameter == parameter) return &track;
    return nullptr;
}

void Animator::Map(const std::string& parameter, UiPose pose) {
    if (Track* track = Find(parameter)) {
        // Value and weight stay as they are; a new pose given to a track already in use shows at
        // the next Apply.
        track->pose = pose;
        return;
    }
    tracks_.push_back(Track{parameter, pose, false, 0.0f, 0.0f});
}

void Animator::SetBool(const std::string& parameter, bool value) {
    Track* track = Find(parameter);
    // An unmapped parameter is still remembered, so GetBool answers what was set.
    if (track == nullptr) {
        // The weight starts at its end, so a parameter first seen here does not animate.
        tracks_.push_back(Track{parameter, UiPose{}, value, value ? 1.0f : 0.0f, 0.0f});
        return;
    }
    // Only the change from true to false starts the wait, so setting false again each frame does
    // not prolong it.
    if (track->value && !value && track->weight > 0.0f) track->waitLeft = track->pose.returnDelay;
    if (value) track->waitLeft = 0.0f;
    track->value = value;
}

bool Animator::GetBool(const std::string& parameter) const {
    const Track* track = Find(parameter);
    return track != nullptr && track->value;
}

// Raises no OnTransitionFinished, even for tracks cut short.
void Animator::Finish() {
    for (Track& track : tracks_) {
        track.weight = track.value ? 1.0f : 0.0f;
        track.waitLeft = 0.0f;
    }
    Apply();
}

// Exact comparison works because Update clamps weights to exactly 0 or 1.
bool Animator::IsAnimating() const {
    return std::any_of(tracks_.begin(), tracks_.end(),
                       [](const Track& t) { return t.weight != (t.value ? 1.0f : 0.0f); });
}

void Animator::SetRestingPosition(Vector2 position) {
    resting_ = position;
    Apply();
}

void Animator::Awake() {
    // Read before ready_ is set, since Apply overwrites these same fields. With a RectTransform
    // present, this replaces a position given earlier through SetRestingPosition.
    if (auto* rect = gameObject().GetComponent<RectTransform>()) resting_ = rect->anchoredPosition;
    if (auto* group = gameObject().GetComponent<CanvasGroup>()) restingAlpha_ = group->alpha;
    ready_ = true;
    // Flags set (or finished) while the object was inactive left their weights where they belong
    // but nothing on screen, and a finished track no longer animates: put the pose on now.
    if (std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.weight != 0.0f; })) Apply();
}

void Animator::Update() {
    if (!IsAnimating()) return;
    const Time& time = world().time();
    const float dt = useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    // A frame of 0.05 s with duration 0.25 moves a weight by 0.2, so five frames make a
    // transition; a duration of 0 makes it in one.
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    std::vector<std::string> finished;
    for (Track& track : tracks_) {
        const float target = track.value ? 1.0f : 0.0f;
        if (track.weight == target) continue;
        if (track.waitLeft > 0.0f) {
            // The frame that uses up the wait does not move the weight yet, and its surplus time
            // is dropped.
            track.waitLeft -= dt;
            continue;
        }
        track.weight =
            target > track.weight ? std::min(track.weight + step, 1.0f) : std::max(track.weight - step, 0.0f);
        if (track.weight == target) finished.push_back(track.parameter);
    }
    Apply();
    // Called after the loop and with copied names, because a listener may call SetBool or Map and
    // so move tracks_ in memory.
    for (const std::string& parameter : finished) OnTransitionFinished.Invoke(parameter);
}

void Animator::Apply() {
    if (!ready_) return;
    UiPose combined;
    for (const Track& track : tracks_) {
        const float w = Ease(track.weight);
        combined.offset += track.pose.offset * w;
        // Blends from 1 towards the pose's alpha: alpha 0 at w 0.5 gives a factor of 0.5, and two
        // such tracks together 0.25.
        combined.alpha *= 1.0f + (track.pose.alpha - 1.0f) * w;
        combined.scale *= 1.0f + (track.pose.scale - 1.0f) * w;
    }
    if (auto* rect = gameObject().GetComponent<RectTransform>())
        rect->anchoredPosition = resting_ + combined.offset;
    // A group is added at the first fade; once there it is written each time, so that the alpha
    // also finds its way back.
    if (combined.alpha != 1.0f || gameObject().GetComponent<CanvasGroup>() != nullptr) {
        auto* group = gameObject().GetComponent<CanvasGroup>();
        if (group == nullptr) group = &gameObject().AddComponent<CanvasGroup>();
        group->alpha = restingAlpha_ * combined.alpha;
    }
    transform().SetLocalScale(Vector3(combined.scale, combined.scale, 1.0f));
}

}  // namespace engine
