#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

int Random::Range(int min, int max) {
    if (min > max) std::swap(min, max);
    std::uniform_int_distribution<int> draw(min, max);
    return draw(generator_);
}

float Random::Range(float a, float b) {
    // Dividing by the largest draw (not one past it) makes both ends reachable.
    const double unit = static_cast<double>(generator_()) / static_cast<double>(std::mt19937::max());
    const double value = static_cast<double>(a) + (static_cast<double>(b) - a) * unit;
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

float Random::Value() {
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace engine
