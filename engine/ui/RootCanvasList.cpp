#include "engine/ui/RootCanvasList.h"

#include "engine/core/GameObject.h"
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
    for (const auto& object : world_->scene().objects()) {
        if (!object->Plays(roles::kCanvas) || object->isDestroyed() || !object->activeInHierarchy()) continue;
        bool nested = false;
        for (Transform* up = object->transform().parent(); up != nullptr && !nested; up = up->parent())
            nested = up->gameObject().Plays(roles::kCanvas);
        if (!nested) canvases_.push_back(object->GetComponent<Canvas>());
    }
}

}  // namespace engine
