// An advertising service that answers only when the test tells it to.
#pragma once

#include <string>

#include "engine/services/AdvertisingService.h"

namespace testsupport {

// Loads and shows are counted and the ready flags are plain fields, so a test can read what the
// game asked for or set a state directly.
class FakeAdvertising final : public engine::AdvertisingService {
public:
    // Answer makes the ad ready within the load call itself. Fail raises the failure event for
    // rewarded videos, while an interstitial just stays unloaded. NeverAnswer leaves the request
    // open without any event.
    enum class Loads { Answer, Fail, NeverAnswer };
    Loads loads = Loads::Answer;

    int rewardedLoads = 0, rewardedShows = 0, interstitialLoads = 0, interstitialShows = 0, banners = 0;
    bool interstitialReady = false;
    bool rewardedReady = false;

    void Initialize(const std::string&) override {}
    void ShowBanner(const std::string&) override { ++banners; }
    void LoadInterstitial(const std::string&) override {
        ++interstitialLoads;
        if (loads == Loads::Answer) interstitialReady = true;
    }
    bool IsInterstitialLoaded() const override { return interstitialReady; }
    void ShowInterstitial() override {
        ++interstitialShows;
        interstitialReady = false;
    }
    void LoadRewardedVideo(const std::string&) override {
        ++rewardedLoads;
        if (loads == Loads::Answer) rewardedReady = true;
        if (loads == Loads::Fail) OnRewardedVideoFailedToLoad.Invoke();
    }
    bool IsRewardedVideoLoaded() const override { return rewardedReady; }
    void ShowRewardedVideo() override {
        ++rewardedShows;
        // The video is used up before the event goes out, so a listener that loads the next one at
        // once keeps its new ready flag.
        rewardedReady = false;
        OnRewardedVideoStarted.Invoke();
    }

    // What a player does with the video the game showed.
    void WatchToTheEnd() {
        // The reward comes before the close; closing early sends only the close.
        OnRewardedVideoRewarded.Invoke();
        OnRewardedVideoClosed.Invoke();
    }
    void CloseEarly() { OnRewardedVideoClosed.Invoke(); }
};

}  // namespace testsupport
