/*
 * Gives the options panels their shared look: the titled box, buttons, section headings, toggle
 * chips and rounded sliders. OptionsBox comes first, since its returned rectangle is the parent
 * the corner buttons and section labels expect. The helpers keep no state; they style what the UI
 * factory makes and return it, leaving listeners to the caller. Wherever a text key is given, the
 * label is bound to it through LocalizedText.
 */
#include "scene/OptionsKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "scene/DialogKit.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"

namespace scene::kit {

namespace {

using engine::ColorFromHex;
using engine::Vector2;

constexpr float CORNER = 36.0f;
constexpr float TITLE_TOP = 36.0f, TITLE_HEIGHT = 110.0f;
constexpr float ROUNDING = 28.0f;    // of the buttons and chips
const engine::Color kFill = ColorFromHex(0x2F80ED);

}  // namespace

// The box's fill and the title's accent can be overridden by scene values, with the hex colours as
// fallbacks; the rim is fixed. The title starts empty because its text comes from `titleKey`.
engine::RectTransform& OptionsBox(engine::RectTransform& panel, const SceneValues& values, float height,
                                  const char* titleKey) {
    engine::Image& boxImage = CentredBox(panel, ColourValue(values, "/modalPanel/boxColor", 0x16213A),
                                         Vector2(OPTIONS_BOX_WIDTH, height));
    engine::UiFactory::MakeRounded(boxImage, CORNER, 4.0f, ColorFromHex(0x3C4F78));
    engine::RectTransform& box = RectOf(boxImage);
    engine::Text& title =
        DialogTitle(box, "", 60.0f, ColourValue(values, "/modalPanel/accentColor", 0xFFD400), TITLE_TOP,
                    TITLE_HEIGHT, OPTIONS_CORNER_BUTTON);
    engine::LocalizedText::Bind(title, titleKey, true);
    return box;
}

// Sets the size but not the position, which is left to the caller. With a null `key` the label
// keeps the literal `text`.
engine::Button& OptionsButton(engine::RectTransform& parent, const char* name, const char* text,
                              engine::Color colour, Vector2 size, float fontSize, const char* key) {
    engine::Button& button = engine::UiFactory::CreateButton(parent, name, text, colour);
    engine::UiFactory::MakeRounded(*button.gameObject().GetComponent<engine::Image>(), ROUNDING);
    RectOf(button).sizeDelta = size;
    // The factory returns the button, not its label, so the label is looked up among the direct
    // children.
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* label = child->gameObject().GetComponent<engine::Text>()) {
            label->fontSize = fontSize;
            label->bold = true;
            label->wrap = false;
            if (key != nullptr) engine::LocalizedText::Bind(*label, key);
        }
    return button;
}

engine::Button& CornerButton(engine::RectTransform& box, const char* name, const char* glyph, bool right,
                             float fontSize) {
    // No key is passed, so the glyph stays the same in every language.
    engine::Button& button =
        OptionsButton(box, name, glyph, kOptionsControl, Vector2(OPTIONS_CORNER_BUTTON), fontSize);
    // The inset points inwards from the chosen corner: on the right the anchor is x = 1 and the
    // offset negative, on the left x = 0 and positive.
    RectOf(button).Place(Vector2(right ? 1.0f : 0.0f, 1.0f),
                         Vector2(right ? -CORNER_INSET : CORNER_INSET, -CORNER_INSET),
                         Vector2(OPTIONS_CORNER_BUTTON));
    return button;
}

engine::Text& SectionLabel(engine::RectTransform& box, const char* name, const char* key, float top) {
    engine::Text& label = engine::UiFactory::CreateText(box, name, "", 46.0f, ColorFromHex(0xFFD400));
    engine::LocalizedText::Bind(label, key);
    label.bold = true;
    label.raycastTarget = false;
    label.alignment = engine::TextAnchor::MiddleLeft;
    PlaceFromTop(RectOf(label), top, Vector2(OPTIONS_ROW_WIDTH, OPTIONS_LABEL_HEIGHT));
    return label;
}

engine::Toggle& Chip(engine::RectTransform& parent, const std::string& name, const std::string& text,
                     const char* key, Vector2 size, const ChipLook& look) {
    engine::Toggle& toggle = engine::UiFactory::CreateToggle(parent, name, false);
    auto& body = *toggle.gameObject().GetComponent<engine::Image>();
    body.color = kOptionsControl;
    engine::UiFactory::MakeRounded(body, ROUNDING);
    // The cast is unchecked: it relies on CreateToggle having made the graphic an Image.
    auto& lit = *static_cast<engine::Image*>(toggle.graphic);
    lit.color = look.on;
    engine::UiFactory::MakeRounded(lit, ROUNDING, 4.0f, look.rim);
    RectOf(lit).Stretch();
    RectOf(toggle).sizeDelta = size;
    engine::Text& label =
        engine::UiFactory::CreateText(RectOf(toggle), "Label", text, look.fontSize, kOptionsText);
    label.bold = true;
    label.raycastTarget = false;
    label.lineSpacing = look.lineSpacing;
    if (key != nullptr) engine::LocalizedText::Bind(label, key);
    RectOf(label).Stretch();
    // Must follow Stretch: with the anchors spread over the chip, this size is a difference from
    // the chip's own, so an x of -20 makes the label 20 units narrower.
    RectOf(label).sizeDelta = look.labelInset;
    return toggle;
}

// Restyles an existing slider without setting its own height, so `height` has to match the size
// the caller gives it.
void MakeRoundSlider(engine::Slider& slider, float height) {
    auto& track = *slider.gameObject().GetComponent<engine::Image>();
    track.color = kOptionsControl;
    // A radius of half the height turns the ends into semicircles: 40 high gives 20.
    engine::UiFactory::MakeRounded(track, height / 2.0f);
    auto& fill = *slider.fillRect->gameObject().GetComponent<engine::Image>();
    fill.color = kFill;
    engine::UiFactory::MakeRounded(fill, height / 2.0f);
    auto& knob = *slider.handleRect->gameObject().GetComponent<engine::Image>();
    engine::UiFactory::MakeRounded(knob, height / 2.0f, 6.0f, kFill);
    knob.raycastTarget = false;
    slider.handleRect->sizeDelta = Vector2(height, 0.0f);
}

}  // namespace scene::kit
