// A picture for the UI: a texture and the part of it to show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;        // nullptr draws the widget's plain colour
    Vector4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in texture units, from the top left
    // The corners of a picture meant to stretch: left, bottom, right, top in texture pixels.
    Vector4 border{0.0f};
    // When the maker knows it: the one colour of every texel inside the border and of the ring of
    // texels round them, so that the middle of a stretched picture can be drawn as a plain
    // rectangle without sampling. It holds while the texture's version is `middleVersion`
    // (0: not known).
    Color middle = colors::kClear;
    std::uint64_t middleVersion = 0;
    bool HasPlainMiddle() const {
        return middleVersion != 0 && texture && texture->version() == middleVersion;
    }
};

}  // namespace engine
