#include "ui/AnimationController.h"

#include "engine/ui/Animator.h"

namespace vantrel {

namespace {

void SetHide(engine::Animator* animator, bool hide) {
    if (animator != nullptr && animator->GetBool("Hide") != hide) animator->SetBool("Hide", hide);
}

// The streak indicator is not there when the game opens: no fade-out on the first frames.
void StartHidden(engine::Animator* animator) {
    if (animator == nullptr) return;
    animator->SetBool("Hide", true);
    animator->Finish();
}

}  // namespace

void AnimationController::Start() {
    StartHidden(BonusTextAnimator);
    StartHidden(CameraVignetteAnimator);
}

void AnimationController::SetBonusAnimationValue(bool hide, bool showBonusText) {
    SetHide(CameraVignetteAnimator, hide);
    if (showBonusText) SetHide(BonusTextAnimator, hide);
}

}  // namespace vantrel
