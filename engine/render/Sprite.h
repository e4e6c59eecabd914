// A picture for the UI: a texture and the part of it to show.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;        // nullptr draws the widget's plain colour
    Vector4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height in texture units, from the top left
    // The corners of a picture meant to stretch: left, bottom, right, top in texture pixels.
    Vector4 border{0.0f};
};

}  // namespace engine
