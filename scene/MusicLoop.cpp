#include "scene/MusicLoop.h"

#include <array>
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

// A lower rate than the effects': the loop is long and nothing in it needs the top octave.
constexpr int RATE = 24000;
constexpr double BPM = 104.0;
constexpr double BEAT = 60.0 / BPM;
constexpr double EIGHTH = BEAT / 2.0;
constexpr double BAR = 4.0 * BEAT;
constexpr int BARS = 8;

// One chord a bar: C, G, Am, F, C, G, F, G. Root (for the bass) and the three notes of the chord.
struct Chord {
    int root;
    std::array<int, 3> notes;
};
constexpr std::array<Chord, BARS> CHORDS = {{
    {36, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G
    {45, {60, 64, 69}},  // Am
    {41, {60, 65, 69}},  // F
    {36, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G
    {41, {60, 65, 69}},  // F
    {43, {59, 62, 67}},  // G
}};

// The tune on the major pentatonic, in eighths from the start of its bar.
struct MelodyNote {
    int bar, eighth, length, midi;
};
constexpr MelodyNote MELODY[] = {
    {0, 0, 2, 76}, {0, 2, 1, 79}, {0, 3, 1, 81}, {0, 4, 2, 79}, {0, 6, 2, 76}, {1, 0, 2, 74}, {1, 2, 2, 79},
    {1, 4, 1, 74}, {1, 5, 1, 76}, {1, 6, 2, 74}, {2, 0, 2, 72}, {2, 2, 1, 76}, {2, 3, 1, 81}, {2, 4, 2, 84},
    {2, 6, 2, 81}, {3, 0, 3, 81}, {3, 3, 1, 79}, {3, 4, 2, 76}, {3, 6, 2, 72}, {4, 0, 2, 76}, {4, 2, 1, 79},
    {4, 3, 1, 81}, {4, 4, 3, 84}, {4, 7, 1, 81}, {5, 0, 2, 79}, {5, 2, 2, 74}, {5, 4, 1, 79}, {5, 5, 1, 81},
    {5, 6, 2, 79}, {6, 0, 2, 81}, {6, 2, 2, 84}, {6, 4, 1, 81}, {6, 5, 1, 79}, {6, 6, 2, 76}, {7, 0, 3, 74},
    {7, 3, 1, 76}, {7, 4, 2, 74}, {7, 6, 2, 67},
};

double BarStart(int bar) { return bar * BAR; }

// A round, slightly buzzy bass: a sine with a touch of its second and third harmonics.
void Bass(Buffer& out, double start, double seconds, int midi, float level) {
    const double f = Note(midi);
    Sine one(f, RATE), two(2.0 * f, RATE), three(3.0 * f, RATE);
    Envelope env(0.008, 0.5, RATE), release(0.0, 0.03, RATE);
    const size_t first = out.At(start);
    const auto held = static_cast<size_t>(seconds * RATE);
    const size_t count = held + static_cast<size_t>(0.15 * RATE);
    for (size_t i = 0; i < count; ++i) {
        // Held for the note, then let go over a short release.
        const float hold = i < held ? 1.0f : release.Next();
        out.Add(first + i,
                level * hold * env.Next() * (one.Next() + 0.35f * two.Next() + 0.12f * three.Next()));
    }
}

// An electric piano: a sine with a bell-like upper partial that fades first, and a slow tremolo.
void Piano(Buffer& out, double start, int midi, float level, double decay) {
    const double f = Note(midi);
    Sine one(f, RATE), bell(4.0 * f, RATE), tremolo(4.5, RATE);
    Envelope body(0.004, decay, RATE), shine(0.002, decay * 0.25, RATE);
    const size_t first = out.At(start);
    const auto count = static_cast<size_t>(decay * 4.0 * RATE);
    for (size_t i = 0; i < count; ++i) {
        const float wobble = 1.0f + 0.08f * tremolo.Next();
        out.Add(first + i, level * wobble * (body.Next() * one.Next() + 0.3f * shine.Next() * bell.Next()));
    }
}

// The tune's voice: a soft mallet, a sine with a quick octave-and-a-fifth ping on the strike.
void Mallet(Buffer& out, double start, double seconds, int midi, float level) {
    const double f = Note(midi);
    Sine ping(3.0 * f, RATE), vibrato(5.0, RATE);
    Envelope env(0.005, 0.18 + seconds * 0.6, RATE), strike(0.001, 0.03, RATE);
    const size_t first = out.At(start);
    const auto count = static_cast<size_t>((seconds + 0.4) * RATE);
    const double vibratoIn = 1.0 / (0.3 * RATE);
    double phase = 0.0, depth = 0.0;
    for (size_t i = 0; i < count; ++i) {
        // A late, gentle vibrato on the longer notes, as a player would.
        depth = std::min(depth + vibratoIn, 1.0);
        const double bend = 1.0 + 0.004 * depth * vibrato.Next();
        phase += 2.0 * std::numbers::pi * f * bend / RATE;
        out.Add(first + i, level * (env.Next() * static_cast<float>(std::sin(phase)) +
                                    0.25f * strike.Next() * ping.Next()));
    }
}

void Kick(Buffer& out, double start, float level) {
    double phase = 0.0;
    // The drum's pitch drops from 130 Hz to 45 Hz in the first few hundredths of a second.
    Envelope env(0.001, 0.11, RATE), drop(0.0, 0.03, RATE);
    const size_t first = out.At(start);
    const auto count = static_cast<size_t>(0.3 * RATE);
    for (size_t i = 0; i < count; ++i) {
        phase += 2.0 * std::numbers::pi * (45.0 + 85.0 * drop.Next()) / RATE;
        out.Add(first + i, level * env.Next() * static_cast<float>(std::sin(phase)));
    }
}

// A snare: a short tone for the drum's body under a burst of bright noise for its wires.
void Snare(Buffer& out, double start, float level, Noise& noise) {
    Sine body(185.0, RATE);
    LowPass under(1200.0, RATE), over(9000.0, RATE);
    Envelope tone(0.001, 0.03, RATE), wires(0.001, 0.06, RATE);
    const size_t first = out.At(start);
    const auto count = static_cast<size_t>(0.25 * RATE);
    for (size_t i = 0; i < count; ++i) {
        const float x = over.Next(noise.Next());
        out.Add(first + i, level * (0.5f * tone.Next() * body.Next() + wires.Next() * (x - under.Next(x))));
    }
}

void HiHat(Buffer& out, double start, float level, double decay, Noise& noise) {
    LowPass under(6000.0, RATE);
    Envelope env(0.0005, decay, RATE);
    const size_t first = out.At(start);
    const auto count = static_cast<size_t>(decay * 5.0 * RATE);
    for (size_t i = 0; i < count; ++i) {
        const float x = noise.Next();
        out.Add(first + i, level * env.Next() * (x - under.Next(x)));
    }
}

void Drums(Buffer& out) {
    Noise noise(101u);
    for (int bar = 0; bar < BARS; ++bar) {
        const double at = BarStart(bar);
        Kick(out, at, 0.55f);
        Kick(out, at + 2.0 * BEAT, 0.5f);
        if (bar % 2 == 1) Kick(out, at + 2.5 * BEAT, 0.35f);  // a push into the next bar
        Snare(out, at + BEAT, 0.22f, noise);
        Snare(out, at + 3.0 * BEAT, 0.22f, noise);
        for (int e = 0; e < 8; ++e) HiHat(out, at + e * EIGHTH, e % 2 ? 0.07f : 0.04f, 0.025, noise);
        if (bar == BARS - 1)
            HiHat(out, at + 3.5 * BEAT, 0.06f, 0.12, noise);  // opens before the loop starts again
    }
}

void Accompaniment(Buffer& out) {
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = CHORDS[static_cast<size_t>(bar)];
        const double at = BarStart(bar);
        // The bass bounces: root, root again off the beat, the fifth, and the octave up.
        Bass(out, at, 1.4 * BEAT, chord.root, 0.32f);
        Bass(out, at + 1.5 * BEAT, 0.4 * BEAT, chord.root, 0.22f);
        Bass(out, at + 2.0 * BEAT, 0.9 * BEAT, chord.root + 7, 0.28f);
        Bass(out, at + 3.0 * BEAT, 0.9 * BEAT, chord.root + 12, 0.24f);
        // The chord on the bar and as light stabs off the beat.
        for (int note : chord.notes) {
            Piano(out, at, note, 0.09f, 0.6);
            Piano(out, at + 1.5 * BEAT, note, 0.06f, 0.18);
            Piano(out, at + 3.5 * BEAT, note, 0.06f, 0.18);
        }
    }
}

std::shared_ptr<const engine::AudioClip> Make() {
    Buffer out(RATE, BARS * BAR, true);
    Drums(out);
    Accompaniment(out);
    for (const MelodyNote& n : MELODY)
        Mallet(out, BarStart(n.bar) + n.eighth * EIGHTH, n.length * EIGHTH, n.midi, 0.2f);
    out.Normalise(0.7f);
    return std::move(out).ToClip("Music");
}

}  // namespace

std::shared_ptr<const engine::AudioClip> GameMusicLoop() {
    static const std::shared_ptr<const engine::AudioClip> music = Make();
    return music;
}

}  // namespace scene
