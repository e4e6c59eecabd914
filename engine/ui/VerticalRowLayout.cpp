/*
 * Places each active child that has a RectTransform below the previous one, then sizes the content
 * from the number placed.
 */
#include "engine/ui/VerticalRowLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float VerticalRowLayout::RowOffset(int index) const {
    return paddingTop + static_cast<float>(index) * (rowHeight + spacing);
}

// Spacing falls between rows, not after the last: three rows of 160 with spacing 12 and no padding
// give 344 + 160 = 504.
float VerticalRowLayout::ContentHeight(int rows) const {
    if (rows <= 0) return paddingTop + paddingBottom;
    return RowOffset(rows - 1) + rowHeight + paddingBottom;
}

void VerticalRowLayout::Apply() {
    int index = 0;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.isDestroyed()) continue;
        auto* row = object.GetComponent<RectTransform>();
        if (row == nullptr) continue;
        row->anchorMin = Vector2(0.0f, 1.0f);
        row->anchorMax = Vector2(1.0f, 1.0f);
        row->pivot = Vector2(0.5f, 1.0f);
        // The anchors span the parent's width, so this x is a difference from it: side padding of
        // 20 gives -40.
        row->sizeDelta = Vector2(-2.0f * paddingSides, rowHeight);
        row->anchoredPosition = Vector2(0.0f, -RowOffset(index));
        // Counts only placed rows, so skipped children use up no slot.
        ++index;
    }
    rows_ = index;
    if (auto* content = gameObject().GetComponent<RectTransform>())
        content->sizeDelta.y = ContentHeight(rows_);
}

}  // namespace engine
