// Easing curves: how a tween's progress in time turns into progress along its way.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// Eased progress for t in [0, 1]: 0 at 0 and 1 at 1. A t outside the range is clamped.
float ApplyEase(Ease ease, float t);

}  // namespace engine
