#include "engine/ui/RootCanvasList.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectsByRole.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine {

const std::vector<Canvas*>& RootCanvasList::canvases() {
    const std::uint64_t version = world_->scene().hierarchyVersion();
    if (!gathered_ || gatheredAt_ != version) {
        Gather();
        gatheredAt_ = version;
        gathered_ = true;
    }
    return canvases_;
}

void RootCanvasList::Gather() {
    canvases_.clear();  // keeps its room: a steady game gathers nothing new
    // The shown canvases are listed already, in creation order; the roots are those not inside another.
    for (GameObject* object : ObjectsByRole::Of(*world_).Playing(roles::kCanvas)) {
        bool nested = false;
        for (Transform* up = object->transform().parent(); up != nullptr && !nested; up = up->parent())
            nested = up->gameObject().Plays(roles::kCanvas);
        if (!nested) canvases_.push_back(object->GetComponent<Canvas>());
    }
}

}  // namespace engine
