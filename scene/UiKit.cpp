/*
 * Builds small UI pieces for the screens by taking an object from the engine's UI factory and then
 * overriding its defaults. Position and size go through RectOf, which the builders here use to
 * reach an object's rectangle, and Icon puts its glyph in with Label. The references returned let
 * a caller go on changing text, colour or size.
 */
#include "scene/UiKit.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "scene/SceneValues.h"
#include "ui/ScreenDimming.h"

namespace scene::kit {

engine::RectTransform& RectOf(engine::Component& component) { return RectOf(component.gameObject()); }
engine::RectTransform& RectOf(engine::GameObject& object) {
    // The result is dereferenced unchecked, so the object must already carry a RectTransform.
    return *object.GetComponent<engine::RectTransform>();
}

engine::Color ColourValue(const SceneValues& values, std::string_view pointer, unsigned fallback) {
    const std::string hex = values.Get<std::string>(pointer, "");
    try {
        // stoul throws when no hex digits lead the text, as in "#FFD400", or when the number is
        // too large; both end in the fallback.
        return hex.empty() ? engine::ColorFromHex(fallback)
                           : engine::ColorFromHex(static_cast<unsigned>(std::stoul(hex, nullptr, 16)));
    } catch (const std::exception&) {
        return engine::ColorFromHex(fallback);
    }
}

engine::Text& Label(engine::RectTransform& parent, const char* name, float size,
                    engine::TextAnchor alignment) {
    // The "0" is only a starting text, which callers replace.
    engine::Text& text = engine::UiFactory::CreateText(parent, name, "0", size);
    text.alignment = alignment;
    text.bold = true;
    text.outline = true;
    text.outlineWidth = 3.0f;
    text.raycastTarget = false;
    text.wrap = false;
    return text;
}

engine::GameObject& Icon(engine::RectTransform& parent, const char* name, const char* glyph,
                         engine::Color colour, engine::Vector2 anchor, engine::Vector2 position, float size) {
    engine::Image& badge = engine::UiFactory::CreateImage(parent, name, colour);
    badge.raycastTarget = false;
    RectOf(badge).Place(anchor, position, engine::Vector2(size));
    // The glyph scales with the badge: a size of 160 gives a font size of 96.
    engine::Text& mark = Label(RectOf(badge), "Glyph", size * 0.6f, engine::TextAnchor::MiddleCenter);
    mark.text = glyph;
    RectOf(mark).Stretch();
    return badge.gameObject();
}

void PlaceFromTop(engine::RectTransform& rect, float top, engine::Vector2 size, float x) {
    // With both anchors on one point, sizeDelta is the rectangle's actual size, not a difference
    // from the parent's.
    rect.anchorMin = rect.anchorMax = engine::Vector2(0.5f, 1.0f);
    rect.pivot = engine::Vector2(0.5f, 1.0f);
    rect.anchoredPosition = engine::Vector2(x, -top);
    rect.sizeDelta = size;
}

engine::Image& TouchBlocker(engine::RectTransform& parent, const char* name) {
    engine::Image& blocker =
        engine::UiFactory::CreateImage(parent, name, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    // Unlike in Icon, raycastTarget is not turned off, since catching touches is the point here.
    RectOf(blocker).Stretch();
    return blocker;
}

engine::Button& DimmedBackdrop(engine::RectTransform& parent, const char* name, float alpha) {
    engine::Button& backdrop =
        engine::UiFactory::CreateButton(parent, name, "", engine::Color(0.0f, 0.0f, 0.0f, alpha));
    RectOf(backdrop).Stretch();
    backdrop.pressedColor = engine::colors::kWhite;
    backdrop.gameObject().AddComponent<vantrel::ScreenDimming>();
    return backdrop;
}

engine::Image& CentredBox(engine::RectTransform& parent, engine::Color colour, engine::Vector2 size) {
    engine::Image& box = engine::UiFactory::CreateImage(parent, "Box", colour);
    RectOf(box).Place(engine::Vector2(0.5f), engine::Vector2(0.0f), size);
    RectOf(box).fitInParentMargin = BOX_FIT_MARGIN;
    return box;
}

}  // namespace scene::kit
