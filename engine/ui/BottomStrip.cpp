/*
 * Answers how much of the screen's foot is taken by asking the named widget at each call, so no
 * stored height can go stale.
 */
#include "engine/ui/BottomStrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

BottomStrip& BottomStrip::Of(World& world) { return world.System<BottomStrip>(); }

float BottomStrip::Inset() const {
    if (widget_ == nullptr || !widget_->gameObject().activeInHierarchy()) return 0.0f;
    // A widget wholly below the screen gives 0, not a negative inset.
    return std::max(widget_->screenRect().yMax(), 0.0f);
}

}  // namespace engine
