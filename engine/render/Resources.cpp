/*
 * Looks an asset up by type and path, first among those already made, then among the makers, whose
 * result moves into the first map.
 */
#include "engine/render/Resources.h"

#include "engine/core/World.h"

namespace engine {

Resources& Resources::Of(World& world) { return world.System<Resources>(); }

Resources* Resources::CurrentOrNull() {
    World* world = World::Current();
    return world ? &Of(*world) : nullptr;
}

std::shared_ptr<void> Resources::Find(std::type_index type, const std::string& path) const {
    if (const auto byType = assets_.find(type); byType != assets_.end())
        if (const auto found = byType->second.find(path); found != byType->second.end()) return found->second;
    const auto byType = makers_.find(type);
    if (byType == makers_.end()) return nullptr;
    const auto maker = byType->second.find(path);
    if (maker == byType->second.end()) return nullptr;
    // Made once: the maker goes, the asset stays.
    std::shared_ptr<void> asset = maker->second();
    // Erased after the maker has returned, so one that throws stays for the next lookup. A null
    // result is kept too and not made again.
    byType->second.erase(maker);
    assets_[type][path] = asset;
    return asset;
}

}  // namespace engine
