// Sums the playing sources into the output a device asks for. Everything happens on the main
// thread: the device backend pulls a frame's worth of samples each frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class AudioSource;
class World;

// A system of the World.
class AudioMixer : public WorldSystem {
public:
    explicit AudioMixer(World&) {}
    static AudioMixer& Of(World& world);

    float masterVolume = 1.0f;
    bool paused = false;  // everything holds still (an advert plays)

    // Adds `frames` frames of interleaved output at `sampleRate` into `out` (which it first clears)
    // and moves every source on; sources that reach the end of a clip that does not loop stop.
    void Mix(float* out, int frames, int channels, int sampleRate);
    // Moves every source on by `seconds` without producing sound: the null device.
    void Advance(double seconds);
    size_t playingCount() const { return playing_.size(); }

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    // Moves a source on by `step` clip samples; false when it reached the end of a clip that does not loop.
    static bool Step(AudioSource& source, double step);

    std::vector<AudioSource*> playing_;
};

}  // namespace engine
