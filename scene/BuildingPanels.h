// The building panels of the HUD: for each building a row of tab buttons along the bottom of the
// screen and the upgrade panels they slide out, one at a time, filled with the upgrade rows.
#pragma once

namespace engine {
class RectTransform;
}

namespace vantrel {
class AnimationController;
class UIController;
}  // namespace vantrel

namespace scene {

// Names of the building panels (UIController's CarAndGaragePanel … OfficePanel), for tests.
inline constexpr const char* kCarAndGaragePanel = "CarAndGaragePanel";
inline constexpr const char* kPaintPanel = "PaintPanel";
inline constexpr const char* kDynoPanel = "DynoPanel";
inline constexpr const char* kAeroPanel = "AeroPanel";
inline constexpr const char* kOfficePanel = "OfficePanel";
// The content area all of them stand in (UIController's contentRectTransform).
inline constexpr const char* kBuildingPanels = "BuildingPanels";

// Under `root`, in one content area, each tab button wired to its toggle. The building panels are left active so that
// their animators wake up and learn their resting places; UIController puts them away at start-up
// and entering a building shows its own.
void BuildBuildingPanels(engine::RectTransform& root, vantrel::UIController& ui,
                         vantrel::AnimationController& animations);

}  // namespace scene
