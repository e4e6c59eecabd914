// The game's use of adverts: the bottom banner, an interstitial at most once a minute on arriving
// inside a building, and rewarded videos offered by a badge, doubling the welcome-back earnings and
// doubling a quest reward. While a video plays the game's time stands still and its sound is off.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace engine {
class AdvertisingService;
class Text;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. It talks
// to whatever advertising service the world has installed at its start-up; with none (the
// advert-free game) it offers nothing, shows nothing and every advert request ends at once with
// the plain amounts. Everything runs on the main thread; a service that fails or never answers
// leaves the game playable: a video that does not come within `giveUpWait` real seconds gives way
// to the no-video notice.
class AdController final : public engine::Behaviour {
public:
    static AdController* Instance() { return engine::Instance<AdController>(); }

    using OnAdWatchedEvent = engine::Event<>;
    OnAdWatchedEvent OnAdWatched;  // after every rewarded video that paid out

    bool showingAdOffer = false;  // the advert offer badge is out
    bool showingAd = false;       // a rewarded video has started; cleared 3 s after it pays out
    float longWait = 300.0f;      // seconds before an offer after a decline, or early on; scene
    float shortWait = 180.0f;     // seconds between offers otherwise; scene
    double adReward = 0;          // RP of the current offer
    bool showedFirstOffer = false;
    int noOfAdsShown = 0;  // rewarded videos requested in this run
    bool canceledAd = false;
    bool waitingForAd = false;  // an offer is being prepared or is out
    engine::DateTime lastTimeAdShown;
    float interstitialIntervalCounter = 0.0f;  // game seconds since the last interstitial
    float interstitialInterval = 60.0f;
    float giveUpWait = 8.0f;  // real seconds a requested video may take to load; scene
    // The advertising account and its three advert units; configuration.
    std::string appId, rewardedAdUnitId, interstitialId, banerAdUnitId;

    engine::Text* AdRewardText = nullptr;  // the amount on the offer badge; scene

    // Whether the guided tutorial is running (no interstitials then); set by whoever runs the
    // tutorial, absent means it is off.
    std::function<bool()> IsTutorialOn;

    void WaitForNewAd();
    // A rewarded video for the offer badge, the welcome-back earnings (the game controller's
    // AdFromStart set first) or a quest claim (QuestWaitingForAdToEnd answering true first).
    void ShowVideoAd();
    // The offer badge was declined: a new offer after the long wait.
    void CancelAd();
    void GenerateAdReward();
    // The current offer's seconds of income and taps at the income of now, written on the badge:
    // for a badge that comes back after a drive, so that it shows what a video would pay now.
    void RevalueAdReward();
    // The bonus or year reset: the flags cleared and every routine of this controller stopped.
    void ResetGame();
    void LoadAd();
    void RequestInterstitial();
    void ShowInterstitialAd();
    void ShowBannerAd();
    // Whether an advertising service is installed: without one the game is advert-free.
    bool AdsAvailable() const { return service_ != nullptr; }

    // --- Quest reward doubling ---
    // The quest controller sets both at its start-up: whether its claim waits for a video
    // (waitingForAdToEnd), and the payment of the doubled reward (GiveRewardFromAd). It asks for
    // the video itself with ShowVideoAd() and counts advert quests on OnAdWatched.
    std::function<bool()> QuestWaitingForAdToEnd;
    std::function<void()> QuestGiveRewardFromAd;
    // A quest's video that closed without paying or never came: the claim no longer waits.
    std::function<void()> QuestAdEndedUnpaid;
    // --- end of quest reward doubling ---

protected:
    void LateStart() override;
    void Update() override;

private:
    engine::Routine AdBannerCountdown();
    engine::Routine WaitForAd();
    engine::Routine ShowVideoAdCoroutine();
    engine::Routine GiveReward(bool wait);
    engine::Routine WaitASecond();
    engine::Routine Mute(bool mute);
    engine::Routine RetryLoadAd();
    void OnCameraDown();
    void OnVideoStarted();
    void OnVideoRewarded();
    void OnVideoClosed();
    // The video could not be had: the notice, and the welcome-back earnings in their single amounts.
    void GiveUpOnVideo();
    bool ForQuest() const { return QuestWaitingForAdToEnd && QuestWaitingForAdToEnd(); }

    engine::AdvertisingService* service_ = nullptr;
    // The draw of the current offer, kept so that revaluing it changes only the income it counts.
    float rewardSeconds_ = 0.0f;
    int rewardTapsPerSecond_ = 0;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace vantrel
