// The small synthesiser the game's sounds and music are made with: tones, noise, filters and
// envelopes drawn into a buffer of samples. Everything is made in code; nothing is recorded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AudioClip;
}

namespace scene::synth {

// Samples being drawn into at a sample rate. A looping buffer lays whatever runs past its end
// over its start, so a note held over the loop's seam carries on into the next time round.
class Buffer {
public:
    Buffer(int rate, double seconds, bool loop = false);

    int rate() const { return rate_; }
    size_t size() const { return samples_.size(); }
    // Adds `value` at sample `index` (past the end: wrapped when looping, dropped otherwise).
    void Add(size_t index, float value) {
        if (index >= samples_.size()) {
            if (!loop_ || samples_.empty()) return;
            index %= samples_.size();
        }
        samples_[index] += value;
    }
    size_t At(double seconds) const { return static_cast<size_t>(seconds * rate_ + 0.5); }

    // Scales the whole buffer so that its loudest sample is `peak`.
    void Normalise(float peak);
    // The clip; one that does not loop fades out over its last 20 ms.
    std::shared_ptr<const engine::AudioClip> ToClip(std::string name) &&;

private:
    int rate_;
    bool loop_;
    std::vector<float> samples_;
};

// A sine by recurrence: one multiply-add a sample, no call to sin. Good for notes of seconds.
class Sine {
public:
    Sine(double frequency, int rate);
    float Next() {
        const double y = twoCos_ * y1_ - y2_;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double twoCos_, y1_, y2_;
};

// White noise from a fixed seed, so the same sounds come out on every run.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9E3779B9u) : state_(seed) {}
    float Next() {  // -1..1
        // xorshift32: plenty for noise, and the same on every machine.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

// A one-pole low-pass filter; its complement (input minus output) is the high-pass.
class LowPass {
public:
    LowPass(double cutoff, int rate) { SetCutoff(cutoff, rate); }
    void SetCutoff(double cutoff, int rate);
    float Next(float input) {
        z_ += a_ * (input - z_);
        return z_;
    }

private:
    float a_ = 1.0f, z_ = 0.0f;
};

// A linear rise over `attack` seconds, then an exponential fall with time constant `decay`, one
// sample at a time (a multiplication a sample, no call to exp).
class Envelope {
public:
    Envelope(double attack, double decay, int rate);
    float Next() {
        const auto now = static_cast<float>(level_);
        if (rising_) {
            level_ += rise_;
            if (level_ >= 1.0) {
                level_ = 1.0;
                rising_ = false;
            }
        } else {
            level_ *= fall_;
        }
        return now;
    }

private:
    double level_ = 0.0, rise_, fall_;
    bool rising_ = true;
};
// The frequency of a MIDI note number (69 is A at 440 Hz).
double Note(int midi);

}  // namespace scene::synth
