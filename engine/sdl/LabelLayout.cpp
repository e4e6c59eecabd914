#include "engine/sdl/LabelLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiLayout.h"

namespace engine::sdl {

LabelLayout LabelLayout::For(const Text& text, const UiNode& node) {
    const float scale = node.placement.toScreen.scale.y;
    LabelLayout layout;
    TextRequest& request = layout.request;
    request.text = text.text;
    const float basePixels = std::max(1.0f, text.fontSize * scale);
    request.pixelSize = std::max(1.0f, basePixels * node.textScale);
    request.bold = text.bold;
    request.wrapWidth = text.wrap ? std::max(1, static_cast<int>(node.screen.width)) : 0;
    request.alignment = text.alignment;
    request.outlinePixels =
        text.outline ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale))) : 0;
    request.lineSpacing = text.lineSpacing;
    // A rectangle without height (a label placed by its anchor alone) gives no bounds to fit. A
    // text that keeps its size still gives back what the text scale added, when it must.
    layout.fitsBox = node.screen.height > 0.0f && (text.minFontScale < 1.0f || node.textScale > 1.0f);
    // Measured from the unscaled size, so an enlarged text may shrink as far as a plain one.
    layout.minPixels = std::max(1.0f, basePixels * std::clamp(text.minFontScale, 0.0f, 1.0f));
    return layout;
}

bool LabelLayout::Lay(TextRasterizer& rasterizer, const UiNode& node, TextBlock& block) {
    return fitsBox ? rasterizer.LayWithin(request, node.screen.width, node.screen.height, minPixels, block)
                   : rasterizer.Lay(request, block);
}

Vector2 LabelLayout::Corner(const Rect& area, Vector2 size, TextAnchor alignment) {
    const int slot = static_cast<int>(alignment);
    const int column = slot % 3, row = slot / 3;  // row 0 is the top
    const float x = column == 0   ? area.x
                    : column == 1 ? area.x + (area.width - size.x) * 0.5f
                                  : area.xMax() - size.x;
    const float y = row == 0   ? area.yMax() - size.y
                    : row == 1 ? area.y + (area.height - size.y) * 0.5f
                               : area.y;
    return {std::round(x), std::round(y)};
}

}  // namespace engine::sdl
