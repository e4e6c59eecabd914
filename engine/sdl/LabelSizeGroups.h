// Labels that belong together (the names of a panel's rows) drawn at one size, so that a long
// translation of one does not leave it visibly smaller than its neighbour.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdl/LabelLayout.h"
#include "engine/sdl/TextRasterizer.h"

namespace engine {
struct UiNode;
}

namespace engine::sdl {

// Made again for every frame, before its texts are drawn: each label whose Text::sizeGroup names a
// group is drawn at the share of its own size that the tightest label of the group needs to fit
// its rectangle (never below its own smallest size). The group's names point into the labels, so
// the shares hold only for the frame's nodes.
class LabelSizeGroups {
public:
    // Lays every grouped label the frame draws within its rectangle and keeps each group's
    // smallest share. False when the glyph atlas filled up meanwhile (see TextRasterizer::Lay).
    bool Measure(TextRasterizer& rasterizer, const std::vector<UiNode>& nodes);
    // Brings the layout of a grouped label down to its group's share; others stay as they are.
    void Apply(const Text& text, LabelLayout& layout) const;

private:
    float ShareOf(std::string_view group) const;

    std::vector<std::pair<std::string_view, float>> shares_;  // few groups: a list is quickest
    TextBlock scratch_;
};

}  // namespace engine::sdl
