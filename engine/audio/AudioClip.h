// A sound as PCM samples in memory. The game's sounds are synthesised in code; there are no files.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    std::vector<float> samples;  // mono, -1..1

    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0.0f;
    }

    // A sine tone that fades out over its length (clicks, chimes).
    static AudioClip Tone(std::string name, float frequency, float seconds, float volume = 0.5f,
                          int sampleRate = 48000);
};

}  // namespace engine
