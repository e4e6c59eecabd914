// The world's one seedable generator; every random draw of the game goes through it.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : generator_(seed) {}
    void Seed(std::uint32_t seed) { generator_.seed(seed); }

    // Uniform integer in [min, max], both bounds included; the bounds may come in either order.
    int Range(int min, int max);
    // Uniform real between a and b, both ends included.
    float Range(float a, float b);
    // Uniform real in [0, 1).
    float Value();

private:
    std::mt19937 generator_;
};

}  // namespace engine
