// A rectangle of colour or a sprite, optionally filled only part way (bars, timers).
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // nullptr (or a sprite without texture): the plain colour
    bool preserveAspect = false;     // fits the sprite inside the rectangle without stretching
    float fillAmount = 1.0f;         // 0..1 of the width, from the left
};

}  // namespace engine
