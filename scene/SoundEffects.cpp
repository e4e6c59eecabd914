#include "scene/SoundEffects.h"

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "scene/SoundSynth.h"

namespace scene {

namespace {

using synth::Buffer;
using synth::Envelope;
using synth::LowPass;
using synth::Noise;
using synth::Note;
using synth::Sine;

constexpr int RATE = 48000;
constexpr double TWO_PI = 2.0 * std::numbers::pi;

// A tone whose pitch glides exponentially from `from` to `to` Hz over `glide` seconds.
void Sweep(Buffer& out, double start, double seconds, double from, double to, double glide, float level,
           double attack, double decay) {
    double phase = 0.0, f = from;
    const double step = std::pow(to / from, 1.0 / std::max(glide * out.rate(), 1.0));
    Envelope env(attack, decay, out.rate());
    const size_t first = out.At(start);
    const auto count = static_cast<size_t>(seconds * out.rate());
    const auto gliding = static_cast<size_t>(glide * out.rate());
    for (size_t i = 0; i < count; ++i) {
        if (i < gliding) f *= step;
        phase += TWO_PI * f / out.rate();
        out.Add(first + i, level * env.Next() * static_cast<float>(std::sin(phase)));
    }
}

// Noise through a band between two cutoffs, shaped by an envelope.
void Hiss(Buffer& out, double start, double seconds, double low, double high, float level, double attack,
          double decay, std::uint32_t seed) {
    Noise noise(seed);
    LowPass under(low, out.rate()), over(high, out.rate());
    Envelope env(attack, decay, out.rate());
    const size_t first = out.At(start);
    const auto count = static_cast<size_t>(seconds * out.rate());
    for (size_t i = 0; i < count; ++i) {
        const float x = over.Next(noise.Next());
        out.Add(first + i, level * env.Next() * (x - under.Next(x)));
    }
}

// A struck bell or chime: a few partials, the higher ones dying sooner.
void Bell(Buffer& out, double start, double frequency, float level, double decay,
          std::initializer_list<std::pair<double, float>> partials) {
    const size_t first = out.At(start);
    const auto count = static_cast<size_t>(decay * 6.0 * out.rate());
    for (const auto& [ratio, weight] : partials) {
        Sine sine(frequency * ratio, out.rate());
        Envelope env(0.002, decay / std::sqrt(ratio), out.rate());
        for (size_t i = 0; i < count; ++i) out.Add(first + i, level * weight * env.Next() * sine.Next());
    }
}

// A short, bright tick with a tiny knock of noise: one of the car's clicks.
SoundEffects::Clip Click(int variant) {
    static constexpr double PITCHES[] = {1.0, 1.19, 0.84};
    const double k = PITCHES[variant];
    Buffer out(RATE, 0.06);
    Sweep(out, 0.0, 0.06, 2400.0 * k, 700.0 * k, 0.012, 1.0f, 0.0005, 0.008);
    Hiss(out, 0.0, 0.02, 500.0, 6000.0 * k, 0.6f, 0.0003, 0.002, 17u + static_cast<std::uint32_t>(variant));
    out.Normalise(0.8f);
    return std::move(out).ToClip("Click " + std::to_string(variant + 1));
}

// Two quick soft notes a fifth apart, high and short.
SoundEffects::Clip ButtonBlip() {
    Buffer out(RATE, 0.14);
    Bell(out, 0.0, Note(84), 1.0f, 0.022, {{1.0, 1.0f}, {2.0, 0.3f}});
    Bell(out, 0.028, Note(91), 0.7f, 0.03, {{1.0, 1.0f}, {2.0, 0.2f}});
    out.Normalise(0.55f);
    return std::move(out).ToClip("UI Button");
}

// A soft low thump with a brush of grit: a finger on the tarmac.
SoundEffects::Clip GroundTap() {
    Buffer out(RATE, 0.2);
    Sweep(out, 0.0, 0.2, 180.0, 60.0, 0.08, 1.0f, 0.002, 0.045);
    Hiss(out, 0.0, 0.06, 200.0, 1500.0, 0.8f, 0.001, 0.018, 29u);
    out.Normalise(0.65f);
    return std::move(out).ToClip("Tap On Ground");
}

// The can shaken twice (its ball rattling), then a hiss of spray that swells and fades.
SoundEffects::Clip SprayPaint() {
    Buffer out(RATE, 1.15);
    for (double at : {0.0, 0.085}) Bell(out, at, 3150.0, 0.35f, 0.012, {{1.0, 1.0f}, {1.7, 0.6f}});
    Noise noise(41u);
    LowPass under(1800.0, RATE), over(7500.0, RATE);
    const size_t first = out.At(0.2);
    const auto count = static_cast<size_t>(0.95 * RATE);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Swells in, holds with a slight flutter of the nozzle, and tails off at the end.
        const double swell = std::min(t / 0.06, 1.0) * std::min((0.95 - t) / 0.2, 1.0);
        const double flutter = 1.0 - 0.12 * (0.5 + 0.5 * std::sin(TWO_PI * 9.0 * t));
        const float x = over.Next(noise.Next());
        out.Add(first + i, static_cast<float>(0.5 * swell * flutter) * (x - under.Next(x)));
    }
    out.Normalise(0.6f);
    return std::move(out).ToClip("Paint");
}

// A ratchet turning, a spanner's clank, then a rising two-note chime: the part is on.
SoundEffects::Clip PartChange() {
    Buffer out(RATE, 1.3);
    for (int i = 0; i < 5; ++i)
        Hiss(out, 0.045 * i, 0.03, 1800.0, 5000.0, 0.35f + 0.08f * i, 0.0003, 0.006, 53u + i);
    Bell(out, 0.25, 523.0, 0.5f, 0.11, {{1.0, 1.0f}, {2.7, 0.6f}, {4.38, 0.4f}});
    Bell(out, 0.42, Note(88), 0.6f, 0.25, {{1.0, 1.0f}, {2.76, 0.25f}, {5.4, 0.1f}});
    Bell(out, 0.56, Note(95), 0.7f, 0.3, {{1.0, 1.0f}, {2.76, 0.25f}, {5.4, 0.1f}});
    out.Normalise(0.75f);
    return std::move(out).ToClip("Part Change");
}

// A whoosh up into a low boom, and a bright arpeggio that ends on a held chord: a new building.
SoundEffects::Clip BuildingChange() {
    Buffer out(RATE, 2.1);
    Noise noise(67u);
    LowPass sweep(300.0, RATE);
    const auto whoosh = static_cast<size_t>(0.45 * RATE);
    for (size_t i = 0; i < whoosh; ++i) {
        const double t = static_cast<double>(i) / RATE;
        sweep.SetCutoff(300.0 * std::pow(10.0, t / 0.45), RATE);
        // Heard from the start, and growing as it rises.
        const double swell = std::min(t / 0.004, 1.0) * (0.3 + 0.7 * (t / 0.45) * (t / 0.45));
        out.Add(i, static_cast<float>(1.4 * swell) * sweep.Next(noise.Next()));
    }
    // A sparkle on the start, so the change is heard the moment it begins.
    Bell(out, 0.0, Note(91), 0.3f, 0.09, {{1.0, 1.0f}, {2.0, 0.4f}});
    Sweep(out, 0.4, 0.9, 95.0, 42.0, 0.3, 0.9f, 0.004, 0.22);
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        Bell(out, 0.42 + 0.09 * i, Note(arpeggio[i]), 0.45f, 0.32,
             {{1.0, 1.0f}, {2.0, 0.5f}, {3.0, 0.3f}, {4.0, 0.15f}});
    for (int note : {72, 76, 79, 84})
        Bell(out, 0.8, Note(note), 0.3f, 0.45, {{1.0, 1.0f}, {2.0, 0.35f}, {3.0, 0.15f}});
    out.Normalise(0.8f);
    return std::move(out).ToClip("Building Change");
}

SoundEffects Make() {
    SoundEffects effects;
    effects.paint = SprayPaint();
    effects.partChange = PartChange();
    effects.buildingChange = BuildingChange();
    effects.tapOnGround = GroundTap();
    effects.uiButton = ButtonBlip();
    for (int i = 0; i < 3; ++i) effects.clicks.push_back(Click(i));
    return effects;
}

}  // namespace

const SoundEffects& GameSoundEffects() {
    static const SoundEffects effects = Make();
    return effects;
}

}  // namespace scene
