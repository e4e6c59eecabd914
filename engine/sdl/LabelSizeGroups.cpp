#include "engine/sdl/LabelSizeGroups.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine::sdl {

bool LabelSizeGroups::Measure(TextRasterizer& rasterizer, const std::vector<UiNode>& nodes) {
    shares_.clear();
    for (const UiNode& node : nodes) {
        const auto* text = dynamic_cast<const Text*>(node.graphic);
        if (text == nullptr || text->sizeGroup.empty() || !text->enabled || node.alpha <= 0.0f) continue;
        if (text->text.empty() || node.screen.width <= 0.0f) continue;  // not drawn
        LabelLayout layout = LabelLayout::For(*text, node);
        const float wanted = layout.request.pixelSize;
        if (!layout.Lay(rasterizer, node, scratch_)) return false;
        const float share = layout.request.pixelSize / wanted;
        const auto it = std::find_if(shares_.begin(), shares_.end(),
                                     [&](const auto& entry) { return entry.first == text->sizeGroup; });
        if (it == shares_.end())
            shares_.emplace_back(text->sizeGroup, share);
        else
            it->second = std::min(it->second, share);
    }
    return true;
}

void LabelSizeGroups::Apply(const Text& text, LabelLayout& layout) const {
    if (text.sizeGroup.empty()) return;
    const float share = ShareOf(text.sizeGroup);
    // Its own fit is at least the group's share, so it still fits; the layout lays it within its
    // rectangle all the same, for a label the frame's measure did not see.
    layout.request.pixelSize = std::max(layout.minPixels, layout.request.pixelSize * share);
}

float LabelSizeGroups::ShareOf(std::string_view group) const {
    for (const auto& [name, share] : shares_)
        if (name == group) return share;
    return 1.0f;
}

}  // namespace engine::sdl
