#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/BottomStrip.h"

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
    // Kept to the screen, less one row, so that the canvas always keeps a place to stand.
    const BottomStrip* strip = clearsBottomInset ? world().FindSystem<BottomStrip>() : nullptr;
    const float inset = strip != nullptr ? std::min(strip->Inset(), std::max(height - 1.0f, 0.0f)) : 0.0f;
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
