#include "scene/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace scene::synth {

Buffer::Buffer(int rate, double seconds, bool loop)
    : rate_(rate), loop_(loop), samples_(static_cast<size_t>(std::max(seconds, 0.0) * rate + 0.5), 0.0f) {}

void Buffer::Normalise(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& s : samples_) s *= gain;
}

std::shared_ptr<const engine::AudioClip> Buffer::ToClip(std::string name) && {
    // A tail cut off mid-swing would end in a click; a loop's end runs on into its start instead.
    if (!loop_) {
        const size_t fade = std::min(samples_.size(), static_cast<size_t>(rate_ / 50));
        for (size_t i = 0; i < fade; ++i)
            samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = rate_;
    clip->SetSamples(samples_);
    std::vector<float>().swap(samples_);
    return clip;
}

Sine::Sine(double frequency, int rate) {
    const double w = 2.0 * std::numbers::pi * frequency / rate;
    twoCos_ = 2.0 * std::cos(w);
    y1_ = std::sin(-w);
    y2_ = std::sin(-2.0 * w);
}

void LowPass::SetCutoff(double cutoff, int rate) {
    a_ = static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / rate));
}

Envelope::Envelope(double attack, double decay, int rate)
    : rise_(1.0 / std::max(attack * rate, 1.0)), fall_(std::exp(-1.0 / std::max(decay * rate, 1e-9))) {
    // Without an attack it starts at its full level: a release, or a pitch that drops from its top.
    if (attack <= 0.0) {
        level_ = 1.0;
        rising_ = false;
    }
}

double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace scene::synth
