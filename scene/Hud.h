// The head-up display of the game scene: the counters bar, the tap-streak text and vignette, the
// drive's read-outs, the building panels with their tabs, and the plus texts.
#pragma once

namespace engine {
class World;
}

namespace vantrel {
class UIController;
}

namespace scene {

class SceneValues;

// Names of the HUD's objects, for the code and tests that look them up.
inline constexpr const char* kHudCanvas = "HUD";
inline constexpr const char* kPlusPanel = "PlusPanel";

// The HUD canvas with its controllers (UIController, AnimationController).
vantrel::UIController& BuildHud(engine::World& world, const SceneValues& values);

}  // namespace scene
