/*
 * Adds the playing sources into one output buffer, resampling each clip by its pitch and sample
 * rate. Mix produces sound and Advance only lets time pass; both move a source's cursor through
 * Step and stop the sources that have reached their end.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

AudioMixer& AudioMixer::Of(World& world) { return world.System<AudioMixer>(); }

// A source listed twice would sound twice as loud and run at double speed.
void AudioMixer::Add(AudioSource& source) {
    if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end()) playing_.push_back(&source);
}

void AudioMixer::Remove(AudioSource& source) { std::erase(playing_, &source); }

// Returns false once a source that does not loop has ended. A looping one keeps the overshoot:
// with 100 samples, 98 plus a step of 5 goes on at 3.
bool AudioMixer::Step(AudioSource& source, double step) {
    const double length = static_cast<double>(source.clip->samples.size());
    source.cursor_ += step;
    if (source.cursor_ < length) return true;
    if (!source.loop) return false;
    source.cursor_ = std::fmod(source.cursor_, length);
    return true;
}

void AudioMixer::Mix(float* out, int frames, int channels, int sampleRate) {
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    if (paused || sampleRate <= 0) return;
    // Stopped only after the loop, because removing a source from playing_ during it would upset
    // the iteration.
    std::vector<AudioSource*> ended;
    for (AudioSource* source : playing_) {
        const AudioClip& clip = *source->clip;
        // Clip samples per output frame: a 24000 Hz clip at pitch 1 moves 0.5 per frame at 48000
        // Hz. The floor of 0.01 keeps the cursor moving forward.
        const double step =
            std::max(source->pitch, 0.01f) * clip.sampleRate / static_cast<double>(sampleRate);
        // A muted source still advances, so it is in the right place when unmuted.
        const float gain = source->mute ? 0.0f : source->volume * masterVolume;
        const size_t length = clip.samples.size();
        bool alive = true;
        for (int frame = 0; frame < frames && alive; ++frame) {
            // Linear interpolation between neighbouring samples is enough for pitch changes of
            // an octave or so, which is all the game asks for.
            const auto index = static_cast<size_t>(source->cursor_);
            const float frac = static_cast<float>(source->cursor_ - static_cast<double>(index));
            const float a = clip.Sample(index);
            // Past the last sample, a loop blends into its first one and other clips into silence.
            const float b =
                index + 1 < length ? clip.Sample(index + 1) : (source->loop ? clip.Sample(0) : 0.0f);
            const float sample = (a + (b - a) * frac) * gain;
            for (int c = 0; c < channels; ++c) out[frame * channels + c] += sample;
            alive = Step(*source, step);
        }
        if (!alive) ended.push_back(source);
    }
    for (AudioSource* source : ended) source->Stop();
    // Clamped only after everything is summed, so 0.8 + 0.7 − 0.6 still gives 0.9.
    for (size_t i = 0, n = static_cast<size_t>(frames) * static_cast<size_t>(channels); i < n; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
    if (paused || seconds <= 0.0) return;
    std::vector<AudioSource*> ended;
    for (AudioSource* source : playing_) {
        const double step = std::max(source->pitch, 0.01f) * source->clip->sampleRate * seconds;
        if (!Step(*source, step)) ended.push_back(source);
    }
    for (AudioSource* source : ended) source->Stop();
}

}  // namespace engine
