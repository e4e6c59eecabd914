// The display panel, opened from the options panel: the notation of large amounts, the text size
// and the colour-blind-safe palette.
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// Names of the panel's objects, for tests and screenshots.
inline constexpr const char* kDisplayCanvas = "Display";
inline constexpr const char* kDisplayPanel = "Display/Panel";
inline constexpr const char* kDisplayBox = "Display/Panel/Box";
inline constexpr const char* kDisplayClose = "Display/Panel/Box/Close";
// The button on the options panel that opens it.
inline constexpr const char* kDisplayButton = "Options/Panel/Box/DisplayButton";
// One chip per notation, named after it ("suffix", "scientific", "engineering").
inline constexpr const char* kNotations = "Display/Panel/Box/Notations";
inline constexpr const char* kNotationExample = "Display/Panel/Box/Example";
inline constexpr const char* kTextSizeSlider = "Display/Panel/Box/TextSize/Slider";
inline constexpr const char* kTextSizeValue = "Display/Panel/Box/TextSize/Value";
inline constexpr const char* kStandardPalette = "Display/Panel/Box/Palettes/Standard";
inline constexpr const char* kColourBlindPalette = "Display/Panel/Box/Palettes/ColourBlind";

// The panel, closed, on its own canvas above the options panel and below the modal dialog, and
// the display options controller with the colour-blind palette's colours. Built after the options
// panel and the HUD, whose flash colour it keeps for the standard palette.
void BuildDisplayPanel(engine::World& world, const SceneValues& values);

}  // namespace scene
