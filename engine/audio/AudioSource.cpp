/*
 * Starts, stops and rewinds a clip's playback, keeping the mixer's list in step with playing_, so
 * that a playing source is taken off the list before it is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"

namespace engine {

AudioSource::~AudioSource() {
    if (playing_) AudioMixer::Of(world()).Remove(*this);
}

void AudioSource::Play() {
    cursor_ = 0.0;
    if (!clip || clip->samples.empty()) return;
    // A source already playing is only rewound, not added again.
    if (!playing_) AudioMixer::Of(world()).Add(*this);
    playing_ = true;
}

void AudioSource::Stop() {
    if (playing_) AudioMixer::Of(world()).Remove(*this);
    playing_ = false;
    cursor_ = 0.0;
}

float AudioSource::time() const {
    return clip && clip->sampleRate > 0 ? static_cast<float>(cursor_ / clip->sampleRate) : 0.0f;
}

}  // namespace engine
