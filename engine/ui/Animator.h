// Short UI animations driven by named bool parameters ("isHidden", "Hide", "timeFlow"): each
// parameter maps to a pose its object eases to while the parameter is true, and back when false.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace engine {

// A change relative to the object's resting place: a slide, a fade and a scale.
struct UiPose {
    Vector2 offset{0.0f};  // added to the anchored position, canvas units
    float alpha = 1.0f;    // multiplies the object's canvas group alpha
    float scale = 1.0f;
    // Seconds the way back from this pose waits before it starts: an object that comes back to a
    // place another one is leaving lets that one go first.
    float returnDelay = 0.0f;
};

// Needs a RectTransform on its object; adds a CanvasGroup for fades. The resting place is the
// anchored position when the animator wakes up (SetRestingPosition moves it). Several true
// parameters combine: offsets add, alphas and scales multiply.
class Animator : public Behaviour {
public:
    float duration = 0.25f;  // seconds of one transition
    bool useUnscaledTime = false;
    Event<const std::string&> OnTransitionFinished;  // the parameter whose transition ended

    // `pose` is where the object goes while `parameter` is true.
    void Map(const std::string& parameter, UiPose pose);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    // Jumps every transition to its end (loading, or a reset that must not animate).
    void Finish();
    bool IsAnimating() const;
    void SetRestingPosition(Vector2 position);

protected:
    void Awake() override;
    void Update() override;

private:
    struct Track {
        std::string parameter;
        UiPose pose;
        bool value = false;
        float weight = 0.0f;  // 0 at rest, 1 fully in the pose
        float waitLeft = 0.0f;  // seconds before the way back starts
    };
    Track* Find(const std::string& parameter);
    const Track* Find(const std::string& parameter) const;
    void Apply();

    std::vector<Track> tracks_;
    Vector2 resting_{0.0f};
    float restingAlpha_ = 1.0f;
    bool ready_ = false;
};

}  // namespace engine
