// The advertising service the game calls: a banner at the bottom of the screen, interstitials and
// rewarded videos, each loaded before it can be shown, with the service's notifications as events.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// An implementation answers on the main thread, through the events below, whenever it likes: at
// once, a frame later, or never. Callers must stay playable in every case.
class AdvertisingService {
public:
    AdvertisingService() = default;
    AdvertisingService(const AdvertisingService&) = delete;
    AdvertisingService& operator=(const AdvertisingService&) = delete;
    virtual ~AdvertisingService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    // The screen-wide banner at the bottom, loaded and shown at once when the service can.
    virtual void ShowBanner(const std::string& unitId) = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;

    // One shared rewarded-video channel.
    virtual void LoadRewardedVideo(const std::string& unitId) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;

    Event<> OnInterstitialClosed;
    Event<> OnRewardedVideoFailedToLoad;
    Event<> OnRewardedVideoStarted;
    Event<> OnRewardedVideoRewarded;  // watched to the end; comes before the closed notification
    Event<> OnRewardedVideoClosed;    // after every video, rewarded or not
};

// A system of the World holding the service the game uses, or none. The scene installs the
// desktop's own; tests install a fake. The service is not owned: its owner outlives the callers
// (a behaviour of the same scene, or the test).
class Advertising : public WorldSystem {
public:
    explicit Advertising(World&) {}
    static Advertising& Of(World& world);

    void Install(AdvertisingService* service) { service_ = service; }
    AdvertisingService* service() const { return service_; }

private:
    AdvertisingService* service_ = nullptr;
};

}  // namespace engine
