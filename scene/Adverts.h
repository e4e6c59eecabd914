// The adverts: the advert controller with its configuration, the desktop's sponsor clip and banner
// on a canvas of their own above everything, and the advert offer badge's actions.
#pragma once

namespace engine {
class World;
}

namespace vantrel {
class AdController;
}

namespace scene {

class SceneValues;

inline constexpr const char* kAdvertCanvas = "AdvertCanvas";
inline constexpr const char* kSponsorClip = "AdvertCanvas/SponsorClip";
inline constexpr const char* kSponsorClipClose = "AdvertCanvas/SponsorClip/Close";
inline constexpr const char* kSponsorBanner = "BannerCanvas/Banner";

// After the HUD and the modal dialog, whose offer badge and dialog it wires.
vantrel::AdController& BuildAdverts(engine::World& world, const SceneValues& values);

}  // namespace scene
