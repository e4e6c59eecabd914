// The x1 / x10 / x100 / Max toggle along the foot of every upgrade panel where levels are bought:
// the car parts, each building's row and the sponsors. At the foot it is near the thumb and clear
// of the offer badges down the screen's right side.
#pragma once

namespace engine {
class World;
}

namespace scene {

// Canvas units: 60 px tall at 540x960, a thumb's size.
inline constexpr float kBulkBuyToggleHeight = 120.0f;
// Names, for tests: "CarUpgradesPanel/Content/BulkBuyToggle/BulkBuyMax".
inline constexpr const char* kBulkBuyToggle = "BulkBuyToggle";

// After the HUD: each upgrade panel gets its toggle below its list, which makes room for it, and
// hands the segments to UIController, which keeps them showing the chosen count.
void BuildBulkBuyToggles(engine::World& world);

}  // namespace scene
