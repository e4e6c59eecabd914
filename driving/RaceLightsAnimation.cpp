/*
 * Each enable darkens the lamps and starts a routine that lights one more per interval, holds,
 * darkens them again and tells the handle.
 */
#include "driving/RaceLightsAnimation.h"

#include "driving/RaceLightsEventHandle.h"
#include "engine/render/Material.h"

namespace vantrel {

void RaceLightsAnimation::OnEnable() {
    Light(0);
    StartRoutine(Run());
}

void RaceLightsAnimation::Light(int count) {
    lit_ = count;
    for (size_t i = 0; i < lamps.size(); ++i)
        if (lamps[i] != nullptr) lamps[i]->color = static_cast<int>(i) < count ? onColour : offColour;
}

engine::Routine RaceLightsAnimation::Run() {
    for (int count = 1; count <= static_cast<int>(lamps.size()); ++count) {
        co_await engine::WaitSeconds(lampInterval);
        Light(count);
    }
    co_await engine::WaitSeconds(holdTime);
    Light(0);
    // Comes last because the handle deactivates the lights' object, which ends this routine.
    if (handle != nullptr) handle->LightsEnded();
}

}  // namespace vantrel
