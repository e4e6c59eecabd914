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
    const float width = static_cast<float>(screen.width());
    const float height = static_cast<float>(screen.height());
    const float inset =
        clearsBottomInset ? std::clamp(screen.bottomInset(), 0.0f, std::max(height - 1.0f, 0.0f)) : 0.0f;
    // Scaled by the share of the screen above the inset: the canvas keeps its height in units, and
    // with it every distance between what hangs from its top and what stands on its foot.
    const float fit = height > 0.0f ? (height - inset) / height : 1.0f;
    const float scale = scaleFactor() * fit;
    RectTransform::Placement root;
    root.rect = {0.0f, 0.0f, width / scale, (height - inset) / scale};
    root.toScreen.scale = Vector2(scale);
    root.toScreen.offset = Vector2(0.0f, inset);
    return root;
}

}  // namespace engine
