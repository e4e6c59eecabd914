// The pieces the game's screens are built from: colours from the scene values, labels that stay
// readable over the 3D scene, coloured badges with a glyph, and rectangles placed in one line.
#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace scene {

class SceneValues;

namespace kit {

engine::RectTransform& RectOf(engine::Component& component);
engine::RectTransform& RectOf(engine::GameObject& object);

// A colour written as hex text ("FFD400") at `pointer`, or `fallback` when missing or malformed.
engine::Color ColourValue(const SceneValues& values, std::string_view pointer, unsigned fallback);

// A bold one-line label with an outline, which lets touches through to what lies below.
engine::Text& Label(engine::RectTransform& parent, const char* name, float size,
                    engine::TextAnchor alignment);

// A coloured badge with a glyph in it (the RP wrench, the money dollar); it catches no touches.
engine::GameObject& Icon(engine::RectTransform& parent, const char* name, const char* glyph,
                         engine::Color colour, engine::Vector2 anchor, engine::Vector2 position, float size);

// Anchored to the top edge of its parent, `top` units below it, its pivot on that edge.
void PlaceFromTop(engine::RectTransform& rect, float top, engine::Vector2 size, float x = 0.0f);

// A clear layer over the whole of `parent` that catches every touch, so nothing behind a dialog
// can be tapped while it shows.
engine::Image& TouchBlocker(engine::RectTransform& parent, const char* name);

// A darkened button over the whole of `parent`, the backdrop of a card: a tap beside the card
// lands on it and shows no press. Marked as a dimming, so the tutorial's hands know the card is
// modal.
engine::Button& DimmedBackdrop(engine::RectTransform& parent, const char* name, float alpha);

// Kept clear around a box shrunk to fit a short or narrow screen.
constexpr float BOX_FIT_MARGIN = 40.0f;

// A card's box of `colour` in the middle of `parent`. Laid out for a portrait screen, it shrinks
// (touch areas included) to stay whole on a landscape window or a full screen.
engine::Image& CentredBox(engine::RectTransform& parent, engine::Color colour, engine::Vector2 size);

inline const engine::Color kRPColour = engine::ColorFromHex(0xFF9F1C);
inline const engine::Color kMoneyColour = engine::ColorFromHex(0x2EC4B6);

}  // namespace kit

}  // namespace scene
