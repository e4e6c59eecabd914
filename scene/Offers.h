// The offers and panels of the HUD that come and go: the four offer badges at the screen's right
// edge, the drive offer, the prestige (reset-bonus) preview, the advert panels, the drive's bars
// and the tapping hint.
#pragma once

namespace engine {
class RectTransform;
}

namespace vantrel {
class UIController;
}

namespace scene {

class SceneValues;

// Names under the HUD canvas, for tests and for the help overlays that point at them.
inline constexpr const char* kDriveOfferBadge = "HUD/Offers/DriveOffer";
inline constexpr const char* kAdOfferBadge = "HUD/Offers/AdOffer";
inline constexpr const char* kRateOfferBadge = "HUD/Offers/RateOffer";
inline constexpr const char* kResetBonusOfferBadge = "HUD/Offers/ResetBonusOffer";
inline constexpr const char* kDriveOfferPanel = "HUD/DriveOfferPanel";
inline constexpr const char* kPrestigePanel = "HUD/PrestigePanel";

// Builds them hidden under `root` (the HUD canvas) and hands them to `ui`; each badge's button
// opens its offer.
void BuildOffers(engine::RectTransform& root, vantrel::UIController& ui, const SceneValues& values);

}  // namespace scene
