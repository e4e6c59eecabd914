// A rectangle of colour or a sprite, optionally filled only part way (bars, timers), optionally
// 9-sliced so that a rounded panel stretches without distorting its corners.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    unsigned roles() const override { return roles::kImage; }
    std::shared_ptr<Sprite> sprite;  // nullptr (or a sprite without texture): the plain colour
    bool preserveAspect = false;     // fits the sprite inside the rectangle without stretching
    float fillAmount = 1.0f;         // 0..1 of the width, from the left
    // How large the sprite's border (its corners) is drawn: left, bottom, right, top in canvas
    // units. With a sprite that has a border, the image is drawn in nine pieces (see NineSlice);
    // a partly filled sliced image keeps its rounded ends, and preserveAspect does not apply.
    Vector4 border{0.0f};
};

}  // namespace engine
