#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace engine {

float Canvas::scaleFactor() const {
    const Screen& screen = Screen::Of(world());
    const float w = static_cast<float>(std::max(screen.width(), 1));
    const float h = static_cast<float>(std::max(screen.height(), 1));
    const float logWidth = std::log2(w / std::max(referenceResolution.x, 1.0f));
    const float logHeight = std::log2(h / std::max(referenceResolution.y, 1.0f));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

RectTransform::Placement Canvas::RootPlacement() const {
    const Screen& screen = Screen::Of(world());
    const float scale = scaleFactor();
    RectTransform::Placement root;
    root.rect = {0.0f, 0.0f, static_cast<float>(screen.width()) / scale,
                 static_cast<float>(screen.height()) / scale};
    root.toScreen.scale = Vector2(scale);
    return root;
}

}  // namespace engine
