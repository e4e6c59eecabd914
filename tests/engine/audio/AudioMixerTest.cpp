/*
 * Checks the mixer, which adds up the playing sources into an interleaved float buffer, and the
 * clips, which store their samples in sixteen bits. Sources join the mixer through Play and leave
 * it when their clip ends, when they are stopped or when they are destroyed. Time moves either
 * through Mix, which fills a buffer, or through Advance, which only moves the positions on. Clip
 * and output share a rate of 1000 in the Mix tests, so at pitch 1 each frame takes one stored
 * sample.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace {

// A clip of one second at 1000 samples a second, every sample 0.5.
std::shared_ptr<engine::AudioClip> Flat() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = 1000;
    // 0.5 survives the sixteen-bit storage exactly, so mixed values can be compared without
    // allowing for rounding.
    clip->SetSamples(std::vector<float>(1000, 0.5f));
    return clip;
}

TEST(AudioMixer, MixesAtVolumeAndEndsClipsThatDoNotLoop) {
    engine::World world;
    auto& mixer = engine::AudioMixer::Of(world);
    auto& source = world.scene().CreateObject("Horn").AddComponent<engine::AudioSource>();
    source.clip = Flat();
    source.volume = 0.5f;
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Two channels of 500 frames, interleaved: index 999 is the second channel of the last frame.
    std::vector<float> out(2 * 500);
    mixer.Mix(out.data(), 500, 2, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[999], 0.25f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-6f);
    // This call uses up exactly the remaining 500 samples. The source must end within it, not at
    // the start of the next call.
    mixer.Mix(out.data(), 500, 2, 1000);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixer.playingCount(), 0u);
    mixer.Mix(out.data(), 10, 2, 1000);
    // The buffer still holds 0.25 from the call before, so silence has to be written and not
    // merely left out.
    EXPECT_FLOAT_EQ(out[0], 0.0f) << "silence once it ended";
}

// A signal with content at every scale: two tones and a ramp, never a round number of steps.
std::vector<float> Signal(size_t count, float phase) {
    std::vector<float> s(count);
    for (size_t i = 0; i < count; ++i) {
        const auto t = static_cast<float>(i);
        // The terms stay below about 0.85 in total, so no sample is clipped when stored and
        // rounding is the only error.
        s[i] = 0.45f * std::sin(0.031f * t + phase) + 0.3f * std::sin(0.77f * t) +
               0.1f * (t / static_cast<float>(count)) + 1e-5f;
    }
    return s;
}

TEST(AudioMixer, SixteenBitClipsMixWithinHalfAStepOfTheirSignals) {
    engine::World world;
    auto& mixer = engine::AudioMixer::Of(world);
    const std::vector<float> a = Signal(4000, 0.0f), b = Signal(4000, 1.3f);
    struct Voice {
        const std::vector<float>* signal;
        float volume;
        float pitch;  // whole steps through the clip: each output frame is one stored sample
    };
    // The fastest voice reads up to sample 999 × 3 = 2997 of 4000, so none of them ends during the
    // mix. The volumes add up to 1.1, but with signals below 0.85 the sum stays under 0.94.
    const Voice voices[] = {{&a, 0.5f, 1.0f}, {&b, 0.4f, 2.0f}, {&a, 0.2f, 3.0f}};
    float gains = 0.0f;
    for (const Voice& voice : voices) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->sampleRate = 1000;
        clip->SetSamples(*voice.signal);
        auto& source = world.scene().CreateObject("Voice").AddComponent<engine::AudioSource>();
        source.clip = clip;
        source.volume = voice.volume;
        source.pitch = voice.pitch;
        source.Play();
        gains += voice.volume;
    }
    const int frames = 1000;
    std::vector<float> out(2 * frames);
    mixer.Mix(out.data(), frames, 2, 1000);
    // Each voice's rounding is at most half a step; what float sums add is far below that (the
    // volumes keep the sum under full scale, where the mixer would clip).
    const float bound = gains * 0.5f / engine::AudioClip::kFullScale + 1e-6f;
    float worst = 0.0f;
    for (int f = 0; f < frames; ++f) {
        float exact = 0.0f;
        for (const Voice& voice : voices)
            exact += voice.volume * (*voice.signal)[static_cast<size_t>(f * static_cast<int>(voice.pitch))];
        // Only the first channel is measured against the exact sum; the check below ties the
        // second channel to it.
        worst = std::max(worst, std::abs(out[2 * f] - exact));
        ASSERT_EQ(out[2 * f], out[2 * f + 1]) << "frame " << f;
    }
    EXPECT_LE(worst, bound);
    EXPECT_GT(worst, 0.0f) << "the clips hold sixteen bits, not the floats they were made from";
}

TEST(AudioMixer, StoredSamplesRoundToTheNearestStepAndClipAtFullScale) {
    const float step = 1.0f / engine::AudioClip::kFullScale;
    struct Case {
        float value;
        float stored;
    };
    // The range is lopsided: −1 can be stored, but the highest value is one step below 1. NaN ends
    // up at the top as well; it needs a defined result, because converting it to an integer is
    // undefined in C++.
    const Case cases[] = {{0.5f, 0.5f},         {-0.25f, -0.25f},    {0.6f * step, step},
                          {-0.4f * step, 0.0f}, {1.0f, 1.0f - step}, {3.0f, 1.0f - step},
                          {-1.0f, -1.0f},       {-7.0f, -1.0f},      {NAN, 1.0f - step}};
    std::vector<float> values;
    for (const Case& c : cases) values.push_back(c.value);
    engine::AudioClip clip;
    clip.SetSamples(values);
    ASSERT_EQ(clip.samples.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(clip.Sample(i), cases[i].stored) << cases[i].value;
}

TEST(AudioMixer, PitchChangesTheSpeedAndTheNullDeviceStillMovesOn) {
    engine::World world;
    auto& mixer = engine::AudioMixer::Of(world);
    auto& fast = world.scene().CreateObject("Fast").AddComponent<engine::AudioSource>();
    fast.clip = Flat();
    fast.pitch = 2.0f;
    auto& looped = world.scene().CreateObject("Engine").AddComponent<engine::AudioSource>();
    looped.clip = Flat();
    looped.loop = true;
    fast.Play();
    looped.Play();
    // At double speed this covers 0.8 seconds of the one-second clip; the next 0.2 seconds take it
    // past the end.
    mixer.Advance(0.4);
    EXPECT_TRUE(fast.isPlaying());
    mixer.Advance(0.2);
    EXPECT_FALSE(fast.isPlaying()) << "twice as fast: over after half a second";
    mixer.Advance(5.25);
    EXPECT_TRUE(looped.isPlaying());
    // 0.4 + 0.2 + 5.25 = 5.85 seconds, and after five full loops 0.85 is left.
    EXPECT_NEAR(looped.time(), 0.85f, 1e-4f);

    mixer.paused = true;
    mixer.Advance(0.1);
    EXPECT_NEAR(looped.time(), 0.85f, 1e-4f) << "paused while an advert plays";
    // Stopping takes effect at once, even while the mixer is paused.
    looped.Stop();
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(AudioMixer, ASourceDestroyedWhilePlayingLeavesTheMixer) {
    engine::World world;
    auto& mixer = engine::AudioMixer::Of(world);
    engine::GameObject& object = world.scene().CreateObject("Short");
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = Flat();
    source.Play();
    world.scene().Destroy(object);
    // The frame carries out the destruction, so object and source must not be used after it.
    world.Frame(0.016f);
    EXPECT_EQ(mixer.playingCount(), 0u);
    std::vector<float> out(20);
    // If the mixer still listed the source, this call would read freed memory.
    mixer.Mix(out.data(), 10, 2, 1000);
}

}  // namespace
