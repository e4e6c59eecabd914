// The desktop's own advertising service: short full-screen clips of the team's sponsors drawn by
// the game, and a banner strip naming them. A rewarded clip watched to the end pays out; closed
// early it does not.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/services/AdvertisingService.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace vantrel {

// A behaviour on an always-active object of the scene, installed as the world's advertising service
// for as long as it lives. Clips run on real time, since the game's time stands still while a
// rewarded clip plays. Loading is immediate: a clip is always at hand, except that an interstitial
// must be loaded again after each showing, as a real service's would.
class SponsorClip final : public engine::Behaviour, public engine::AdvertisingService {
public:
    enum class Kind { None, Interstitial, Rewarded };

    // The clip's widgets; scene.
    engine::GameObject* clipRoot = nullptr;    // the full-screen clip, hidden between clips
    engine::RectTransform* feature = nullptr;  // the sponsor card sliding across the middle
    engine::Image* featureImage = nullptr;
    engine::Text* featureName = nullptr;
    engine::Image* backdrop = nullptr;  // tinted with the featured sponsor's colour
    std::vector<engine::Text*> chips;   // the other sponsors, named along the bottom
    engine::Text* countdownText = nullptr;
    engine::Image* progressFill = nullptr;
    engine::GameObject* rewardHint = nullptr;  // "watch to the end", rewarded clips only
    engine::Button* closeButton = nullptr;
    engine::GameObject* bannerRoot = nullptr;
    engine::Text* bannerText = nullptr;

    float rewardedSeconds = 12.0f;       // scene
    float interstitialSeconds = 5.0f;    // scene
    float bannerSeconds = 4.0f;          // each sponsor's turn on the banner; scene
    std::vector<engine::Color> palette;  // the sponsors' colours, in turn; scene

    SponsorClip();
    ~SponsorClip() override;

    void Initialize(const std::string& appId) override;
    void ShowBanner(const std::string& unitId) override;
    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial() override;
    void LoadRewardedVideo(const std::string& unitId) override;
    bool IsRewardedVideoLoaded() const override { return rewardedLoaded_; }
    void ShowRewardedVideo() override;

    Kind playing() const { return playing_; }
    float remainingSeconds() const;
    // The close button: ends the clip now, watched to the end only if its time is up.
    void Close();

protected:
    void Awake() override;
    void Update() override;

private:
    void Play(Kind kind, float seconds);
    void Finish(bool watched);
    void Animate();
    void AnimateBanner();
    // The sponsors the clip names: the team's own (bought) first, then the others.
    std::vector<std::string> SponsorNames() const;
    engine::Color Colour(size_t index) const;

    Kind playing_ = Kind::None;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    float bannerElapsed_ = 0.0f;
    size_t bannerIndex_ = 0;
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    std::vector<std::string> names_;
    const engine::RectTransform* keptStrip_ = nullptr;  // the banner's, kept at the screen's foot
};

}  // namespace vantrel
