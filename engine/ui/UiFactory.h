// Ready-made widgets: the objects and components each needs, wired together, so that scenes and
// tests build UI in a line each.
#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Button;
class Canvas;
class Image;
class ScrollView;
class Slider;
class Text;
class Toggle;
class World;

class UiFactory {
public:
    // A screen-filling canvas (reference 1080x1920, match as given) and, if the scene has none
    // yet, the event system that feeds it touches.
    static Canvas& CreateCanvas(World& world, const std::string& name, float matchWidthOrHeight = 0.0f);
    static Image& CreateImage(RectTransform& parent, const std::string& name, Color color);
    // Draws the image as a rounded rectangle whose corners are `cornerRadius` canvas units, on the
    // shared 9-sliced picture for that radius. With an outline, its colour and the image's are
    // baked into the picture and the image's colour becomes white (a tint then darkens both).
    static void MakeRounded(Image& image, float cornerRadius, float outlineWidth = 0.0f,
                            Color outlineColor = colors::kBlack);
    static Text& CreateText(RectTransform& parent, const std::string& name, const std::string& text,
                            float fontSize = 40.0f, Color color = colors::kWhite);
    // Canvas units between a button's sides and its label.
    static constexpr float kButtonLabelMargin = 12.0f;
    // An image that is a button, with a label filling it but for the margin at either side (the
    // label lets touches through).
    static Button& CreateButton(RectTransform& parent, const std::string& name, const std::string& label,
                                Color color = ColorFromHex(0x2F80ED));
    static Toggle& CreateToggle(RectTransform& parent, const std::string& name, bool isOn);
    static Slider& CreateSlider(RectTransform& parent, const std::string& name, float minValue,
                                float maxValue, float value);
    // A scroll view with a masked viewport filling it and a content rectangle of `contentSize`
    // anchored at the top (vertical) or the left (horizontal).
    static ScrollView& CreateScrollView(RectTransform& parent, const std::string& name, Vector2 contentSize,
                                        bool vertical = true);
    // A vertical scroll view whose content stacks its children as rows of `rowHeight` canvas
    // units (a VerticalRowLayout): add rows under the returned view's content.
    static ScrollView& CreateRowList(RectTransform& parent, const std::string& name, float rowHeight,
                                     float spacing = 0.0f);
};

}  // namespace engine
