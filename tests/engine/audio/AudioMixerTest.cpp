#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace {

// A clip of one second at 1000 samples a second, every sample 0.5.
std::shared_ptr<engine::AudioClip> Flat() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->sampleRate = 1000;
    clip->samples.assign(1000, 0.5f);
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
    std::vector<float> out(2 * 500);
    mixer.Mix(out.data(), 500, 2, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[999], 0.25f);
    EXPECT_NEAR(source.time(), 0.5f, 1e-6f);
    mixer.Mix(out.data(), 500, 2, 1000);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixer.playingCount(), 0u);
    mixer.Mix(out.data(), 10, 2, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.0f) << "silence once it ended";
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
    mixer.Advance(0.4);
    EXPECT_TRUE(fast.isPlaying());
    mixer.Advance(0.2);
    EXPECT_FALSE(fast.isPlaying()) << "twice as fast: over after half a second";
    mixer.Advance(5.25);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.85f, 1e-4f);

    mixer.paused = true;
    mixer.Advance(0.1);
    EXPECT_NEAR(looped.time(), 0.85f, 1e-4f) << "paused while an advert plays";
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
    world.Frame(0.016f);
    EXPECT_EQ(mixer.playingCount(), 0u);
    std::vector<float> out(20);
    mixer.Mix(out.data(), 10, 2, 1000);
}

}  // namespace
