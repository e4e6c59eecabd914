/*
 * Eases a vector without clamping the time: halfway through, 1/32 of the change is covered.
 */
#include "ui/Statics.h"

namespace vantrel {

engine::Vector3 Statics::Ease_In_Quintic(float t, float duration, engine::Vector3 start,
                                         engine::Vector3 change) {
    const float k = t / duration;
    return change * (k * k * k * k * k) + start;
}

}  // namespace vantrel
