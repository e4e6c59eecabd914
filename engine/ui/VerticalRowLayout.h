// Stacks the rows of a list (part rows, staff rows, sponsors) down its content from the top, each
// the content's full width and the same height, and makes the content exactly as tall as the rows.
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// On the content object of a vertical scroll view. Only active children are rows, in sibling
// order, so a row hidden for an item that is not there leaves no gap. Lays out every LateUpdate
// (a list of forty rows costs next to nothing) and on Apply, for code that needs the places at once.
// The content should be anchored along the top (as UiFactory::CreateScrollView makes it): only its
// height is set.
class VerticalRowLayout : public Behaviour {
public:
    float rowHeight = 160.0f;  // canvas units
    float spacing = 12.0f;     // between rows
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float paddingSides = 0.0f;  // left and right of every row

    void Apply();
    // The content height that holds `rows` rows.
    float ContentHeight(int rows) const;
    // How far row `index` lies below the content's top edge, to its own top edge.
    float RowOffset(int index) const;
    int rowCount() const { return rows_; }

protected:
    void LateUpdate() override { Apply(); }

private:
    int rows_ = 0;
};

}  // namespace engine
