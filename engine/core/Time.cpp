/*
 * Clamps a frame's real seconds, scales them and adds both to running totals; a negative timeScale
 * counts as 0.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
    unscaledDeltaTime = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * std::max(timeScale, 0.0f);
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
}

}  // namespace engine
