/*
 * Turns floating-point sound into the sixteen-bit samples a clip stores, and synthesises simple
 * tones that pass through the same conversion.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void AudioClip::SetSamples(std::span<const float> values) {
    samples.resize(values.size());
    std::transform(values.begin(), values.end(), samples.begin(), [](float value) {
        // Not a number is kept as what it is, a broken sample: clipped, where a check of the
        // clip's headroom finds it.
        if (std::isnan(value)) return static_cast<std::int16_t>(kFullScale - 1.0f);
        // Sixteen bits reach from −32768 to 32767, so the top is one step short: 1.0 becomes
        // 32767, while −1.0 fits exactly.
        const float step = std::clamp(std::nearbyint(value * kFullScale), -kFullScale, kFullScale - 1.0f);
        return static_cast<std::int16_t>(step);
    });
}

AudioClip AudioClip::Tone(std::string name, float frequency, float seconds, float volume, int sampleRate) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = std::max(sampleRate, 1);
    // A negative length counts as zero and gives an empty clip; the loop below then never divides
    // by count.
    const auto count = static_cast<size_t>(std::max(seconds, 0.0f) * static_cast<float>(clip.sampleRate));
    std::vector<float> values(count);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(clip.sampleRate);
        // Falls from 1 to 1/count, just short of silence.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        values[i] = volume * fade * std::sin(2.0f * std::numbers::pi_v<float> * frequency * t);
    }
    clip.SetSamples(values);
    return clip;
}

}  // namespace engine
