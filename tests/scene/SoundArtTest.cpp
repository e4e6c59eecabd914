// The synthesised sounds and music: each is heard (not silent, starting at once), none is clipped,
// an effect ends in silence and the music's end runs on into its start without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "scene/MusicLoop.h"
#include "scene/SoundEffects.h"

namespace {

// The clip's samples as the mixer reads them.
std::vector<float> Samples(const engine::AudioClip& clip) {
    std::vector<float> s(clip.samples.size());
    for (size_t i = 0; i < s.size(); ++i) s[i] = clip.Sample(i);
    return s;
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
}

float Rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0.0;
    to = std::min(to, s.size());
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

// Heard, with headroom: loud enough to hear, never at the ceiling where the mixer would clip it.
void ExpectHeardAndUnclipped(const engine::AudioClip& clip) {
    SCOPED_TRACE(clip.name);
    const std::vector<float> s = Samples(clip);
    ASSERT_FALSE(s.empty());
    const float peak = Peak(s, 0, s.size());
    EXPECT_GT(peak, 0.3f);
    EXPECT_LE(peak, 0.9f);
    EXPECT_EQ(
        std::count_if(s.begin(), s.end(), [](float x) { return !std::isfinite(x) || std::abs(x) >= 0.999f; }),
        0);
    EXPECT_GT(Rms(s, 0, s.size()), 0.02f);
}

TEST(SoundArt, EveryEffectIsHeardAtOnceUnclippedAndEndsInSilence) {
    const scene::SoundEffects& effects = scene::GameSoundEffects();
    // What answers a tap sounds within 10 ms of it; the shows the game starts may swell in.
    std::vector<std::pair<const engine::AudioClip*, size_t>> clips = {{effects.paint.get(), 50},
                                                                      {effects.partChange.get(), 50},
                                                                      {effects.buildingChange.get(), 50},
                                                                      {effects.tapOnGround.get(), 10},
                                                                      {effects.uiButton.get(), 10}};
    ASSERT_EQ(effects.clicks.size(), 3u);
    for (const auto& click : effects.clicks) clips.emplace_back(click.get(), 10);
    for (const auto& [clip, answerMs] : clips) {
        ASSERT_NE(clip, nullptr);
        ExpectHeardAndUnclipped(*clip);
        SCOPED_TRACE(clip->name);
        const std::vector<float> s = Samples(*clip);
        const auto ms = static_cast<size_t>(clip->sampleRate / 1000);
        EXPECT_GT(Peak(s, 0, answerMs * ms), 0.1f * Peak(s, 0, s.size()));
        EXPECT_LT(Peak(s, s.size() - ms, s.size()), 0.01f) << "no click where it stops";
        EXPECT_LT(clip->length(), 2.5f) << "an effect is short";
    }
    // The three clicks are three different sounds, not one clip three times.
    EXPECT_NE(effects.clicks[0]->samples, effects.clicks[1]->samples);
    EXPECT_NE(effects.clicks[1]->samples, effects.clicks[2]->samples);
}

TEST(SoundArt, TheMusicPlaysThroughoutAndLoopsWithoutASeam) {
    const auto music = scene::GameMusicLoop();
    ASSERT_NE(music, nullptr);
    ExpectHeardAndUnclipped(*music);
    const std::vector<float> s = Samples(*music);
    const auto second = static_cast<size_t>(music->sampleRate);
    EXPECT_GT(music->length(), 15.0f) << "long enough not to tire at once";
    for (size_t from = 0; from + second <= s.size(); from += second / 2)
        EXPECT_GT(Rms(s, from, from + second), 0.03f) << "no gap at " << from / second << " s";
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep)
        << "the seam is no jump the music does not make anyway";
    EXPECT_LT(std::abs(s.front() - s.back()), 0.2f);
}

}  // namespace
