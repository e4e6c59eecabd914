// The look of the options panel, which the panels opened from it (the display options, the saves)
// share: a rounded box with a rim and its title, buttons in its corners, section labels, on/off
// chips and thick round sliders.
#pragma once

#include <string>

#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class RectTransform;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace scene {

class SceneValues;

namespace kit {

// Canvas units (1080 wide at the reference; the tall-screen scaler leaves about 960). Every control
// is at least 100 units both ways: 50 px on the 540x960 phone. Rows from the box's top.
inline constexpr float OPTIONS_BOX_WIDTH = 880.0f;
inline constexpr float OPTIONS_ROW_WIDTH = 800.0f;
// The buttons in the box's top corners, beside the title.
inline constexpr float OPTIONS_CORNER_BUTTON = 110.0f;
// A section label's height, over the row it names.
inline constexpr float OPTIONS_LABEL_HEIGHT = 64.0f;

inline const engine::Color kOptionsControl = engine::ColorFromHex(0x2B3A5C);
inline const engine::Color kOptionsText = engine::ColorFromHex(0xF4F7FA);

// The box, `height` tall, in the middle of `panel` with its title (the text of `titleKey`, in
// capitals) along its top.
engine::RectTransform& OptionsBox(engine::RectTransform& panel, const SceneValues& values, float height,
                                  const char* titleKey);

// A rounded button with a bold label: the text of `key` when one is given, else `text` (a glyph).
engine::Button& OptionsButton(engine::RectTransform& parent, const char* name, const char* text,
                              engine::Color colour, engine::Vector2 size, float fontSize,
                              const char* key = nullptr);

// A glyph button in the box's top right corner (`right`) or top left, across the title.
engine::Button& CornerButton(engine::RectTransform& box, const char* name, const char* glyph, bool right,
                             float fontSize);

// A yellow heading over a row: the text of `key`, `top` units under the box's top edge.
engine::Text& SectionLabel(engine::RectTransform& box, const char* name, const char* key, float top);

// How an on/off chip looks: dark when off, `on` with a rim of `rim` when on.
struct ChipLook {
    engine::Color on;
    engine::Color rim;
    float fontSize;
    float lineSpacing;
    engine::Vector2 labelInset;  // of the label inside the chip, both ways
};
// An on/off chip with its name across it: the text of `key` when one is given, else `text` as it
// is (a language's own name).
engine::Toggle& Chip(engine::RectTransform& parent, const std::string& name, const std::string& text,
                     const char* key, engine::Vector2 size, const ChipLook& look);

// A slider `height` thick: a dark rounded track, a blue fill and a round knob that lets touches
// through to the track.
void MakeRoundSlider(engine::Slider& slider, float height);

}  // namespace kit

}  // namespace scene
