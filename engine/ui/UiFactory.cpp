/*
 * Builds ready-wired widgets out of objects, rectangles and components, and returns the main
 * component for the caller to place and adjust. CreateImage and CreateText make the basic parts;
 * the other widgets stack them as children and hand the pointers to the component that drives
 * them. Pointers and limits are set before the first value, because setting a value updates the
 * visuals at once.
 */
#include "engine/ui/UiFactory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RoundedRectSprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalRowLayout.h"

namespace engine {

Canvas& UiFactory::CreateCanvas(World& world, const std::string& name, float matchWidthOrHeight) {
    // One event system serves all canvases, so it is made only when none exists yet.
    if (Instance<EventSystem>() == nullptr)
        world.scene().CreateObject("EventSystem").AddComponent<EventSystem>();
    GameObject& object = world.scene().CreateObject(name);
    object.AddComponent<RectTransform>().Stretch();
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.matchWidthOrHeight = matchWidthOrHeight;
    return canvas;
}

Image& UiFactory::CreateImage(RectTransform& parent, const std::string& name, Color color) {
    RectTransform& rect = RectTransform::Create(parent.gameObject().scene(), name, &parent);
    Image& image = rect.gameObject().AddComponent<Image>();
    image.color = color;
    return image;
}

void UiFactory::MakeRounded(Image& image, float cornerRadius, float outlineWidth, Color outlineColor) {
    // Canvas units are reference pixels, so the picture is made at the size it shows at the
    // reference resolution; smaller screens scale it down.
    RoundedRectStyle style;
    style.radius = std::max(1, static_cast<int>(std::lround(cornerRadius)));
    style.outline = static_cast<int>(std::lround(std::max(outlineWidth, 0.0f)));
    // Without an outline the white picture is tinted by the image's colour and shared between
    // colours. With one, both colours go into the picture and the tint turns white, or it would
    // colour the ring too. The image's colour must therefore be set before this call. An
    // outlineWidth of 0.4 rounds to 0 and counts as none.
    if (style.outline > 0) {
        style.fill = image.color;
        style.outlineColor = outlineColor;
        image.color = colors::kWhite;
    }
    image.sprite = RoundedRectSprite::Get(Resources::Of(image.world()), style);
    image.border = Vector4(cornerRadius);
}

Text& UiFactory::CreateText(RectTransform& parent, const std::string& name, const std::string& text,
                            float fontSize, Color color) {
    RectTransform& rect = RectTransform::Create(parent.gameObject().scene(), name, &parent);
    Text& label = rect.gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Button& UiFactory::CreateButton(RectTransform& parent, const std::string& name, const std::string& label,
                                Color color) {
    Image& image = CreateImage(parent, name, color);
    Button& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    auto& own = *image.gameObject().GetComponent<RectTransform>();
    Text& text = CreateText(own, "Label", label);
    // A little in from the edges: a long label (a translation) shrinks before it meets the
    // button's rounded rim.
    RectTransform& labelRect = *text.gameObject().GetComponent<RectTransform>();
    labelRect.Stretch();
    // On stretched anchors sizeDelta is added to the parent's size: with a margin of 10, a button
    // 200 wide leaves 180 for the label.
    labelRect.sizeDelta = Vector2(-2.0f * kButtonLabelMargin, 0.0f);
    // The label must not catch the pointer, so that the press lands on the button's own image.
    text.raycastTarget = false;
    return button;
}

Toggle& UiFactory::CreateToggle(RectTransform& parent, const std::string& name, bool isOn) {
    Image& box = CreateImage(parent, name, ColorFromHex(0xF2F2F2));
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.targetGraphic = &box;
    auto& own = *box.gameObject().GetComponent<RectTransform>();
    Image& check = CreateImage(own, "Checkmark", ColorFromHex(0x27AE60));
    auto& checkRect = *check.gameObject().GetComponent<RectTransform>();
    // The check covers the middle 60 percent of the box at any size: 30 units in a box of 50.
    checkRect.anchorMin = Vector2(0.2f);
    checkRect.anchorMax = Vector2(0.8f);
    checkRect.sizeDelta = Vector2(0.0f);
    check.raycastTarget = false;
    toggle.graphic = &check;
    // Needs toggle.graphic already set: even when isOn is false and nothing changes, this call is
    // what hides the check.
    toggle.SetIsOn(isOn, false);
    return toggle;
}

Slider& UiFactory::CreateSlider(RectTransform& parent, const std::string& name, float minValue,
                                float maxValue, float value) {
    Image& track = CreateImage(parent, name, ColorFromHex(0x4F4F4F));
    Slider& slider = track.gameObject().AddComponent<Slider>();
    slider.targetGraphic = &track;
    auto& own = *track.gameObject().GetComponent<RectTransform>();
    Image& fill = CreateImage(own, "Fill", ColorFromHex(0x2F80ED));
    fill.raycastTarget = false;
    Image& handle = CreateImage(own, "Handle", colors::kWhite);
    // Slider puts both x anchors at the same point, so 40 is the handle's full width; its y
    // anchors span the track, so 0 adds nothing to the height.
    handle.gameObject().GetComponent<RectTransform>()->sizeDelta = Vector2(40.0f, 0.0f);
    slider.fillRect = fill.gameObject().GetComponent<RectTransform>();
    slider.handleRect = handle.gameObject().GetComponent<RectTransform>();
    // The limits come before the value: against the default range of 0 to 1, a value of 5 would be
    // clamped to 1.
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.SetValue(value, false);
    return slider;
}

ScrollView& UiFactory::CreateScrollView(RectTransform& parent, const std::string& name, Vector2 contentSize,
                                        bool vertical) {
    Image& frame = CreateImage(parent, name, Color(0.0f, 0.0f, 0.0f, 0.25f));
    GameObject& object = frame.gameObject();
    ScrollView& scroll = object.AddComponent<ScrollView>();
    auto& own = *object.GetComponent<RectTransform>();
    RectTransform& viewport = RectTransform::Create(object.scene(), "Viewport", &own);
    viewport.Stretch();
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& content = RectTransform::Create(object.scene(), "Content", &viewport);
    // Only the size along the scrolling axis is used; across it the content fills the viewport.
    // The pivot sits at the top, or at the left for a horizontal list, so a change of size extends
    // the far end, and ScrollView::Bounds rests short content at that same edge.
    if (vertical) {
        content.anchorMin = Vector2(0.0f, 1.0f);
        content.anchorMax = Vector2(1.0f, 1.0f);
        content.pivot = Vector2(0.5f, 1.0f);
        content.sizeDelta = Vector2(0.0f, contentSize.y);
    } else {
        content.anchorMin = Vector2(0.0f, 0.0f);
        content.anchorMax = Vector2(0.0f, 1.0f);
        content.pivot = Vector2(0.0f, 0.5f);
        content.sizeDelta = Vector2(contentSize.x, 0.0f);
    }
    // ScrollView reads the content's rectangle in the viewport's units, which holds only while the
    // content stays a direct child of the viewport.
    scroll.viewport = &viewport;
    scroll.content = &content;
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    return scroll;
}

ScrollView& UiFactory::CreateRowList(RectTransform& parent, const std::string& name, float rowHeight,
                                     float spacing) {
    // The content starts with no height. ScrollView treats content shorter than the view as
    // filling it, so an empty list rests at the top with nothing to scroll.
    ScrollView& scroll = CreateScrollView(parent, name, Vector2(0.0f), true);
    auto& layout = scroll.content->gameObject().AddComponent<VerticalRowLayout>();
    layout.rowHeight = rowHeight;
    layout.spacing = spacing;
    return scroll;
}

}  // namespace engine
