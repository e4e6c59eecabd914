/*
 * Answers role queries from one list per role, all refilled in a single walk when the scene's
 * version differs from the one they were gathered at.
 */
#include "engine/core/ObjectsByRole.h"

#include <bit>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

ObjectsByRole& ObjectsByRole::Of(World& world) { return world.System<ObjectsByRole>(); }

const std::vector<GameObject*>& ObjectsByRole::Playing(unsigned role) {
    const std::uint64_t version = world_->scene().hierarchyVersion();
    // Both versions start at 0, so gathered_ is what forces the first walk.
    if (!gathered_ || gatheredAt_ != version) {
        Gather();
        gatheredAt_ = version;
        gathered_ = true;
    }
    // The role must have exactly one bit set: 4 has two trailing zero bits and picks list 2.
    return lists_[static_cast<size_t>(std::countr_zero(role))];
}

void ObjectsByRole::Gather() {
    for (auto& list : lists_) list.clear();  // they keep their room: a steady game gathers nothing new
    for (const auto& object : world_->scene().objects()) {
        if (!object->Plays(~roles::kNone) || object->isDestroyed() || !object->activeInHierarchy()) continue;
        for (unsigned bit = 0; bit < roles::kCount; ++bit)
            if (object->Plays(1u << bit)) lists_[bit].push_back(object.get());
    }
}

}  // namespace engine
