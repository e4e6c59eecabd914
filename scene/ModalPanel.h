// The modal dialog of the game scene: a dimmed screen, a centred box with a title, a message that
// wraps inside it, the amount lines and a row of buttons big enough for a thumb.
#pragma once

namespace engine {
class World;
}

namespace vantrel {
class ModalPanelController;
}

namespace scene {

class SceneValues;

// Names of the dialog's objects, for tests and screenshots.
inline constexpr const char* kModalPanelCanvas = "ModalPanel";
inline constexpr const char* kModalPanelBox = "ModalPanel/Dialog/Box";

// The dialog on its own canvas above the HUD, closed, with its controller.
vantrel::ModalPanelController& BuildModalPanel(engine::World& world, const SceneValues& values);

}  // namespace scene
