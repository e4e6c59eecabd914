// The read-out animations of the HUD. For now the tap-streak indicator: the camera vignette and
// the bonus text.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class Animator;
}

namespace vantrel {

// One behaviour in the game scene, reached through Instance(). Each animator's "Hide" parameter
// hides its object; both start hidden.
class AnimationController final : public engine::Behaviour {
public:
    static AnimationController* Instance() { return engine::Instance<AnimationController>(); }

    engine::Animator* BonusTextAnimator = nullptr;       // scene
    engine::Animator* CameraVignetteAnimator = nullptr;  // scene

    // The vignette follows `hide`; the bonus text only when `showBonusText` (a race start or end
    // moves the vignette alone). A flag is written only when it changes.
    void SetBonusAnimationValue(bool hide, bool showBonusText);

protected:
    void Start() override;
};

}  // namespace vantrel
