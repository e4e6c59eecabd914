// Small easing helpers shared by the floating texts.
#pragma once

#include "engine/math/Math.h"

namespace vantrel {

// A static class.
struct Statics {
    // change × (t ÷ duration)^5 + start: slow to leave, fast to arrive.
    static engine::Vector3 Ease_In_Quintic(float t, float duration, engine::Vector3 start,
                                           engine::Vector3 change);
};

}  // namespace vantrel
