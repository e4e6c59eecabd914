#include "services/SponsorClip.h"

#include <algorithm>
#include <cmath>

#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/BottomStrip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vantrel {

namespace {

// Canvas units the featured card travels: in from the right, a pause in the middle, out left.
constexpr float CARD_TRAVEL = 1300.0f;
constexpr float CARD_IN_SHARE = 0.2f;  // of each sponsor's turn
constexpr float CARD_OUT_SHARE = 0.15f;
constexpr size_t FEATURED_SPONSORS = 3;  // the clip's turns

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t); }

}  // namespace

SponsorClip::SponsorClip() = default;

SponsorClip::~SponsorClip() {
    engine::Advertising* advertising = world().FindSystem<engine::Advertising>();
    if (advertising != nullptr && advertising->service() == this) advertising->Install(nullptr);
    // The strip goes with the banner: the interface that stood above it gets the whole screen back.
    // The banner itself may be gone already, as the scene is taken apart: only its address is compared.
    engine::BottomStrip* strip = world().FindSystem<engine::BottomStrip>();
    if (strip != nullptr && keptStrip_ != nullptr && strip->widget() == keptStrip_) strip->Keep(nullptr);
}

void SponsorClip::Awake() {
    engine::Advertising& advertising = engine::Advertising::Of(world());
    // A service installed before the scene (a test's fake) is kept.
    if (advertising.service() == nullptr) advertising.Install(this);
    if (clipRoot != nullptr) clipRoot->SetActive(false);
    if (bannerRoot != nullptr) bannerRoot->SetActive(false);
    // While the banner shows, the interface that clears the screen's foot stands above it.
    if (bannerRoot != nullptr) {
        keptStrip_ = bannerRoot->GetComponent<engine::RectTransform>();
        engine::BottomStrip::Of(world()).Keep(keptStrip_);
    }
    if (closeButton != nullptr) closeButton->onClick.AddListener([this] { Close(); });
}

void SponsorClip::Initialize(const std::string& /*appId*/) {}

void SponsorClip::ShowBanner(const std::string& /*unitId*/) {
    if (bannerRoot == nullptr) return;
    bannerRoot->SetActive(true);
    bannerElapsed_ = 0.0f;
    AnimateBanner();
}

void SponsorClip::LoadInterstitial(const std::string& /*unitId*/) { interstitialLoaded_ = true; }

void SponsorClip::ShowInterstitial() {
    if (!interstitialLoaded_ || playing_ != Kind::None) return;
    interstitialLoaded_ = false;
    Play(Kind::Interstitial, interstitialSeconds);
}

void SponsorClip::LoadRewardedVideo(const std::string& /*unitId*/) { rewardedLoaded_ = true; }

void SponsorClip::ShowRewardedVideo() {
    if (!rewardedLoaded_ || playing_ != Kind::None) return;
    rewardedLoaded_ = false;
    Play(Kind::Rewarded, rewardedSeconds);
    OnRewardedVideoStarted.Invoke();
}

float SponsorClip::remainingSeconds() const { return std::max(0.0f, duration_ - elapsed_); }

void SponsorClip::Close() {
    if (playing_ != Kind::None) Finish(elapsed_ >= duration_);
}

void SponsorClip::Update() {
    const float dt = world().time().unscaledDeltaTime;
    if (bannerRoot != nullptr && bannerRoot->activeSelf()) {
        bannerElapsed_ += dt;
        AnimateBanner();
    }
    if (playing_ == Kind::None) return;
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        Finish(true);
        return;
    }
    Animate();
}

void SponsorClip::Play(Kind kind, float seconds) {
    playing_ = kind;
    duration_ = seconds;
    elapsed_ = 0.0f;
    names_ = SponsorNames();
    if (rewardHint != nullptr) rewardHint->SetActive(kind == Kind::Rewarded);
    for (size_t i = 0; i < chips.size(); ++i) {
        if (chips[i] == nullptr) continue;
        chips[i]->text = i < names_.size() ? names_[(i + FEATURED_SPONSORS) % names_.size()] : "";
        chips[i]->color = Colour(i + FEATURED_SPONSORS);
    }
    if (clipRoot != nullptr) clipRoot->SetActive(true);
    Animate();
}

void SponsorClip::Finish(bool watched) {
    const Kind kind = playing_;
    playing_ = Kind::None;
    if (clipRoot != nullptr) clipRoot->SetActive(false);
    if (kind == Kind::Interstitial) {
        OnInterstitialClosed.Invoke();
        return;
    }
    if (watched) OnRewardedVideoRewarded.Invoke();
    OnRewardedVideoClosed.Invoke();
}

void SponsorClip::Animate() {
    const size_t turns = std::min(FEATURED_SPONSORS, std::max<size_t>(names_.size(), 1));
    const float turnLength = duration_ / static_cast<float>(turns);
    const auto turn = std::min(static_cast<size_t>(elapsed_ / turnLength), turns - 1);
    const float t = (elapsed_ - static_cast<float>(turn) * turnLength) / turnLength;
    // In, hold, out: the card eases in from the right and slips away left before the next one.
    float x = 0.0f;
    if (t < CARD_IN_SHARE)
        x = CARD_TRAVEL * (1.0f - EaseOut(t / CARD_IN_SHARE));
    else if (t > 1.0f - CARD_OUT_SHARE)
        x = -CARD_TRAVEL * EaseOut((t - (1.0f - CARD_OUT_SHARE)) / CARD_OUT_SHARE);
    const engine::Color colour = Colour(turn);
    if (feature != nullptr) feature->anchoredPosition.x = x;
    if (featureImage != nullptr) featureImage->color = colour;
    if (featureName != nullptr) featureName->text = names_.empty() ? "" : names_[turn % names_.size()];
    if (backdrop != nullptr) {
        // The backdrop breathes with the featured colour, dark enough for white text.
        const float pulse = 0.22f + 0.06f * std::sin(elapsed_ * 3.0f);
        backdrop->color = engine::Color(colour.r * pulse, colour.g * pulse, colour.b * pulse, 1.0f);
    }
    if (progressFill != nullptr) progressFill->fillAmount = std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
    if (countdownText != nullptr)
        countdownText->text = std::to_string(static_cast<int>(std::ceil(remainingSeconds())));
}

void SponsorClip::AnimateBanner() {
    if (bannerText == nullptr) return;
    if (names_.empty()) names_ = SponsorNames();
    if (names_.empty()) return;
    if (bannerElapsed_ >= bannerSeconds) {
        bannerElapsed_ = 0.0f;
        bannerIndex_ = (bannerIndex_ + 1) % names_.size();
    }
    bannerText->text = names_[bannerIndex_ % names_.size()];
    bannerText->color = Colour(bannerIndex_);
}

std::vector<std::string> SponsorClip::SponsorNames() const {
    std::vector<std::string> owned, others;
    if (const StateController* registry = StateController::Instance())
        for (const Sponsor* sponsor : registry->AllSponsors)
            if (sponsor != nullptr) (sponsor->Level() > 0 ? owned : others).push_back(sponsor->Name);
    // The team's own sponsors lead, the rest follow in a turn that changes from clip to clip.
    if (!others.empty()) {
        const int shift = world().random().Range(0, static_cast<int>(others.size()) - 1);
        std::rotate(others.begin(), others.begin() + shift, others.end());
    }
    owned.insert(owned.end(), others.begin(), others.end());
    return owned;
}

engine::Color SponsorClip::Colour(size_t index) const {
    if (palette.empty()) return engine::colors::kWhite;
    return palette[index % palette.size()];
}

}  // namespace vantrel
