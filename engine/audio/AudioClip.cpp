#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AudioClip AudioClip::Tone(std::string name, float frequency, float seconds, float volume, int sampleRate) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = std::max(sampleRate, 1);
    const auto count = static_cast<size_t>(std::max(seconds, 0.0f) * static_cast<float>(clip.sampleRate));
    clip.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(clip.sampleRate);
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        clip.samples[i] = volume * fade * std::sin(2.0f * std::numbers::pi_v<float> * frequency * t);
    }
    return clip;
}

}  // namespace engine
