// The options panel of the game scene, opened from the gear on the counters bar: the music and
// effects volumes, 30 frames per second, shadows, snow, the language, the predictive notifications,
// and the achievements and leaderboards screens.
#pragma once

namespace engine {
class World;
}

namespace vantrel {
class GraphicsController;
class SoundsController;
}  // namespace vantrel

namespace scene {

class SceneValues;

// Names of the panel's objects, for tests and screenshots.
inline constexpr const char* kOptionsCanvas = "Options";
inline constexpr const char* kOptionsPanel = "Options/Panel";
inline constexpr const char* kOptionsBox = "Options/Panel/Box";
inline constexpr const char* kOptionsButton = "HUD/TopBar/OptionsButton";
inline constexpr const char* kOptionsClose = "Options/Panel/Box/Close";
inline constexpr const char* kMusicSlider = "Options/Panel/Box/Music/Slider";
inline constexpr const char* kSoundsSlider = "Options/Panel/Box/Sounds/Slider";
inline constexpr const char* kFps30Toggle = "Options/Panel/Box/Graphics/FPS30";
inline constexpr const char* kShadowsToggle = "Options/Panel/Box/Graphics/Shadows";
inline constexpr const char* kSnowToggle = "Options/Panel/Box/Graphics/Snow";
// One toggle per supported language, named after its code: "Options/Panel/Box/Languages/pl".
inline constexpr const char* kLanguages = "Options/Panel/Box/Languages";
// The achievements and leaderboards buttons, hidden until the game services are there.
inline constexpr const char* kServices = "Options/Panel/Box/Services";
// --- Saves and backups ---
inline constexpr const char* kSavesButton = "Options/Panel/Box/Saves";
// --- end of saves and backups ---
// --- Predictive notifications ---
inline constexpr const char* kCanAffordToggle = "Options/Panel/Box/Predictions/CanAfford";
inline constexpr const char* kEarningsFullToggle = "Options/Panel/Box/Predictions/EarningsFull";
// --- end of predictive notifications ---

// The panel, closed, on its own canvas between the HUD and the modal dialog, its gear on the HUD's
// counters bar (built before), and the two option controllers wired to its widgets.
void BuildOptionsPanel(engine::World& world, const SceneValues& values, vantrel::SoundsController& sounds,
                       vantrel::GraphicsController& graphics);

// Shows or hides the achievements and leaderboards row, growing or shrinking the box with it.
void ShowServiceButtons(engine::World& world, bool show);

}  // namespace scene
