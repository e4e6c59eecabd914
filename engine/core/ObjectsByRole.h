// The objects that play each role (Component.h), kept from one frame to the next.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class GameObject;
class World;

// The walks of every drawn frame (the main camera and light, the meshes and particles drawn, the
// picture's fingerprint) look for a few hundred objects among thousands, and reading each object
// costs a miss of the cache. The objects of each role are listed in one walk, made again only once
// the scene is reshaped (Scene::hierarchyVersion): made or destroyed, moved, shown or hidden,
// given a component. A list must not be held while the scene is reshaped.
class ObjectsByRole final : public WorldSystem {
public:
    explicit ObjectsByRole(World& world) : world_(&world) {}
    static ObjectsByRole& Of(World& world);

    // Active, undestroyed objects with a component of this role (one bit), in creation order.
    const std::vector<GameObject*>& Playing(unsigned role);

private:
    void Gather();

    World* world_;
    std::array<std::vector<GameObject*>, roles::kCount> lists_;
    std::uint64_t gatheredAt_ = 0;
    bool gathered_ = false;
};

}  // namespace engine
