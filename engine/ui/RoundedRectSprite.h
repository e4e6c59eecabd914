// Procedural rounded rectangles for panels, buttons and bars: small pictures with a border, made
// to be drawn 9-sliced (Image::border) at any size.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class Resources;

struct RoundedRectStyle {
    int radius = 32;              // corner radius, texture pixels
    int outline = 0;              // outline width inside the edge, texture pixels; 0 for none
    Color fill = colors::kWhite;  // the image's colour tints it; a clear fill leaves only the ring
    Color outlineColor = colors::kWhite;
};

// The pictures are white by default so that one texture serves every colour of panel. Their edges
// are anti-aliased, and the texels outside carry the edge's colour with no alpha, so that linear
// filtering never darkens the rim.
class RoundedRectSprite {
public:
    // The registered sprite of that style, made and added to `resources` on first use; every later
    // call shares it.
    static std::shared_ptr<Sprite> Get(Resources& resources, const RoundedRectStyle& style);
    // Where Get registers it ("UI/RoundedRect/r32 o0 FFFFFFFF FFFFFFFF").
    static std::string Path(const RoundedRectStyle& style);
    // A new picture, not registered: 2 * radius + 4 texels square, its border the radius.
    static std::shared_ptr<Sprite> Make(const RoundedRectStyle& style);
};

}  // namespace engine
