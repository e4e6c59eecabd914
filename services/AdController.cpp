/*
 * Runs a repeating cycle of rewarded-video offers beside a banner and interstitials. WaitForAd
 * loads a video, waits, draws a reward and slides the offer out; ShowVideoAd plays the video once
 * it has loaded, and the service's events decide whether GiveReward pays. WaitForNewAd does
 * nothing while waitingForAd is set, so a path that ends an offer has to clear the flag before
 * asking for the next. The same video path serves the badge, the welcome-back earnings and quest
 * claims, told apart by AdFromStart and ForQuest().
 */
#include "services/AdController.h"

#include "economy/Constants.h"
#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "engine/core/Log.h"
#include "engine/services/AdvertisingService.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "ui/SoundsController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

// After every fifth video the next offer takes the long wait.
constexpr int LONG_WAIT_EVERY_N_ADS = 5;
constexpr double SHOWING_AD_AFTER_REWARD = 3.0;  // seconds showingAd stays set after a payout

bool DriveInProgress() {
    const GameController* game = GameController::Instance();
    if (game == nullptr) return false;
    const GameState state = game->gameState();
    return state == GameState::DriveToRace || state == GameState::CountdownToRace ||
           state == GameState::Race || state == GameState::DriveFromRace;
}

// Without statistics the count is 0, which WaitForAd does not take for a first launch and
// GenerateAdReward turns into its longest rewards.
int GameStarts() {
    const StatsController* stats = StatsController::Instance();
    return stats != nullptr ? stats->Stats.noOfGameStarts : 0;
}

}  // namespace

void AdController::LateStart() {
    service_ = engine::Advertising::Of(world()).service();
    if (service_ == nullptr) {
        engine::Log::Line("ADS - no advertising service: the game runs without adverts");
        return;
    }
    service_->Initialize(appId);
    subscriptions_.push_back(service_->OnInterstitialClosed.Subscribe([this] { RequestInterstitial(); }));
    // A failed load is asked again on the next frame rather than at once, so a service that fails
    // in the same call cannot recurse without end.
    subscriptions_.push_back(
        service_->OnRewardedVideoFailedToLoad.Subscribe([this] { StartRoutine(RetryLoadAd()); }));
    subscriptions_.push_back(service_->OnRewardedVideoStarted.Subscribe([this] { OnVideoStarted(); }));
    subscriptions_.push_back(service_->OnRewardedVideoRewarded.Subscribe([this] { OnVideoRewarded(); }));
    subscriptions_.push_back(service_->OnRewardedVideoClosed.Subscribe([this] { OnVideoClosed(); }));
    RequestInterstitial();
    if (CameraMoveController* camera = CameraMoveController::Instance())
        subscriptions_.push_back(camera->OnCameraDown.Subscribe([this] { OnCameraDown(); }));
    StartRoutine(AdBannerCountdown());
    WaitForNewAd();
}

void AdController::Update() { interstitialIntervalCounter += world().time().deltaTime; }

void AdController::WaitForNewAd() {
    if (service_ == nullptr || waitingForAd) return;
    StartRoutine(WaitForAd());
}

void AdController::ShowVideoAd() {
    StartRoutine(ShowVideoAdCoroutine());
    showingAdOffer = false;
    ++noOfAdsShown;
}

// canceledAd makes the next WaitForAd pick the long wait, and waitingForAd has to be cleared first
// or WaitForNewAd would return at once.
void AdController::CancelAd() {
    canceledAd = true;
    waitingForAd = false;
    showingAdOffer = false;
    WaitForNewAd();
}

void AdController::GenerateAdReward() {
    const MoneyController* ledger = MoneyController::Instance();
    if (ledger == nullptr) return;
    // The reward shrinks as the game is started more often: with 0 to 2 starts k is 0 and a is 2,
    // giving 60 to 120 seconds of income; with 3 starts a is 1.5, giving 45 to 90; it falls
    // towards 30 to 60.
    const int k = GameStarts() / 3;
    const float a = 1.0f / static_cast<float>(k + 1) + 1.0f;
    rewardSeconds_ = world().random().Range(30.0f * a, 60.0f * a);
    rewardTapsPerSecond_ = world().random().Range(10, 14);
    RevalueAdReward();
}

void AdController::RevalueAdReward() {
    const MoneyController* ledger = MoneyController::Instance();
    if (ledger == nullptr) return;
    const auto t = static_cast<double>(rewardSeconds_);
    // Passive income plus assumed taps over the same seconds: an rpps of 100, an rppt of 5, 10
    // taps a second and 60 seconds give 6000 + 3000 = 9000.
    adReward = ledger->rpps * t + ledger->rppt * rewardTapsPerSecond_ * t;
    if (AdRewardText != nullptr) AdRewardText->text = Extensions::ToGoodString(adReward, true);
}

// Stopping the routines also ends a pending WaitASecond, so showingAd is cleared by hand.
// canceledAd and noOfAdsShown keep their values, and no new wait starts here: offers resume with
// the next call to WaitForNewAd.
void AdController::ResetGame() {
    showingAdOffer = false;
    showingAd = false;
    waitingForAd = false;
    adReward = 0;
    rewardSeconds_ = 0.0f;
    rewardTapsPerSecond_ = 0;
    showedFirstOffer = true;
    StopAllRoutines();
}

void AdController::LoadAd() {
    if (service_ != nullptr) service_->LoadRewardedVideo(rewardedAdUnitId);
}

void AdController::RequestInterstitial() {
    if (service_ != nullptr) service_->LoadInterstitial(interstitialId);
}

void AdController::ShowInterstitialAd() {
    if (service_ == nullptr) return;
    if (service_->IsInterstitialLoaded()) {
        service_->ShowInterstitial();
        // Reset only when one was shown, so a miss leaves the next arrival due at once.
        interstitialIntervalCounter = 0.0f;
    } else {
        RequestInterstitial();  // the next arrival tries again
    }
}

void AdController::ShowBannerAd() {
    if (service_ != nullptr) service_->ShowBanner(banerAdUnitId);
}

void AdController::OnCameraDown() {
    if (IsTutorialOn && IsTutorialOn()) return;
    if (interstitialIntervalCounter >= interstitialInterval) ShowInterstitialAd();
}

engine::Routine AdController::AdBannerCountdown() {
    // A frame later, so the banner lands over a laid-out interface.
    co_await engine::NextFrame();
    ShowBannerAd();
}

engine::Routine AdController::WaitForAd() {
    waitingForAd = true;
    LoadAd();
    const bool firstLaunch = GameStarts() == 1;
    const bool everyFifth = noOfAdsShown != 0 && noOfAdsShown % LONG_WAIT_EVERY_N_ADS == 0;
    // With the default times: 300 s before the first offer of a first launch, after a decline or
    // when the video count is a multiple of five; 150 s for other offers of a first launch; 180 s
    // otherwise. The long cases are tested first, so they win over the halved wait.
    float wait = shortWait;
    if ((firstLaunch && !showedFirstOffer) || canceledAd || everyFifth)
        wait = longWait;
    else if (firstLaunch)
        wait = longWait * 0.5f;
    co_await engine::WaitSeconds(wait);
    canceledAd = false;
    co_await engine::WaitWhile(DriveInProgress);
    showedFirstOffer = true;
    // Drawn after both waits so the amount uses the income at the moment the badge appears, and
    // before the slide so its text is ready.
    GenerateAdReward();
    if (UIController* ui = UIController::Instance()) ui->SlideAdOffer(true);
    showingAdOffer = true;
}

engine::Routine AdController::ShowVideoAdCoroutine() {
    if (service_ == nullptr) {
        GiveUpOnVideo();
        co_return;
    }
    // Real time: the game may already be frozen by another full-screen moment.
    const double giveUpAt = world().time().unscaledTime + giveUpWait;
    engine::World* owner = &world();
    co_await engine::WaitUntil([this, owner, giveUpAt] {
        return service_->IsRewardedVideoLoaded() || owner->time().unscaledTime >= giveUpAt;
    });
    if (!service_->IsRewardedVideoLoaded()) {
        engine::Log::Line("ADS - no rewarded video came; the player is told so");
        GiveUpOnVideo();
        co_return;
    }
    showingAd = true;
    // Cleared before the video plays, so that WaitForNewAd can start the next cycle when it pays
    // or closes.
    waitingForAd = false;
    lastTimeAdShown = world().clock().Now();
    service_->ShowRewardedVideo();
}

// A waiting quest claim is released before the notice shows. The final WaitForNewAd needs the flag
// cleared above, and starts nothing when there is no service.
void AdController::GiveUpOnVideo() {
    waitingForAd = false;
    if (ForQuest() && QuestAdEndedUnpaid) QuestAdEndedUnpaid();
    UIController* ui = UIController::Instance();
    if (ui != nullptr) ui->ShowNoAdPanel();
    const GameController* game = GameController::Instance();
    if (game != nullptr && game->AdFromStart && ui != nullptr) ui->ShowEarnedPointsFromStartAd(false);
    WaitForNewAd();
}

void AdController::OnVideoStarted() {
    world().time().timeScale = 0.0f;
    StartRoutine(Mute(true));
}

// A video closed early pays nothing and does not come through here, so OnVideoClosed restores time
// and sound as well.
void AdController::OnVideoRewarded() {
    world().time().timeScale = 1.0f;
    StartRoutine(Mute(false));
    StartRoutine(GiveReward(false));
}

void AdController::OnVideoClosed() {
    world().time().timeScale = 1.0f;
    StartRoutine(Mute(false));
    const GameController* game = GameController::Instance();
    if (game != nullptr && game->AdFromStart)
        if (UIController* ui = UIController::Instance()) ui->ShowEarnedPointsFromStartAd(false);
    // A video that paid has already let its quest go; one closed early pays nothing.
    if (ForQuest() && QuestAdEndedUnpaid) QuestAdEndedUnpaid();
    WaitForNewAd();
}

engine::Routine AdController::Mute(bool mute) {
    if (SoundsController* sounds = SoundsController::Instance()) sounds->Mute(mute);
    co_await engine::NextFrame();
}

// Pays in one of three ways, and the welcome-back earnings win if a quest is waiting too. Only the
// plain offer adds to RPEarnedFromAds here. OnAdWatched follows the payment in all three cases.
engine::Routine AdController::GiveReward(bool /*wait*/) {
    const GameController* game = GameController::Instance();
    UIController* ui = UIController::Instance();
    const bool forStart = game != nullptr && game->AdFromStart;
    if (!forStart && !ForQuest()) {
        if (ui != nullptr) ui->ShowEarnedPoints(adReward, 0.0, true, false);
        if (StatsController* stats = StatsController::Instance()) stats->Stats.RPEarnedFromAds += adReward;
    } else if (forStart) {
        if (ui != nullptr) ui->ShowEarnedPointsFromStartAd(true);
    } else {
        if (QuestGiveRewardFromAd) QuestGiveRewardFromAd();
    }
    if (OnAdWatched.HasSubscribers()) OnAdWatched.Invoke();
    StartRoutine(WaitASecond());
    WaitForNewAd();
    co_return;
}

engine::Routine AdController::WaitASecond() {
    co_await engine::WaitSeconds(SHOWING_AD_AFTER_REWARD);
    showingAd = false;
}

engine::Routine AdController::RetryLoadAd() {
    co_await engine::NextFrame();
    LoadAd();
}

}  // namespace vantrel
