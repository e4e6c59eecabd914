// A sound as PCM samples in memory. The game's sounds are synthesised in code; there are no files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    // A sample's step: 1 is 32768 steps, so halves, quarters and so on are exact.
    static constexpr float kFullScale = 32768.0f;

    std::string name;
    int sampleRate = 48000;
    // Mono, in steps of 1/kFullScale: sixteen bits keep half the memory of floats, and their
    // rounding (half a step, 96 dB down) is far below anything heard through the mix.
    std::vector<std::int16_t> samples;

    float Sample(size_t index) const { return static_cast<float>(samples[index]) * (1.0f / kFullScale); }
    // Stores `values` (-1..1; louder ones are clipped to full scale), each rounded to the nearest step.
    void SetSamples(std::span<const float> values);

    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }

    // A sine tone that fades out over its length (clicks, chimes).
    static AudioClip Tone(std::string name, float frequency, float seconds, float volume = 0.5f,
                          int sampleRate = 48000);
};

}  // namespace engine
