// The canvases that are not inside another canvas, kept from one frame to the next.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class Canvas;
class World;

// Every layout of the UI (drawing, the picture's fingerprint, pointer and focus) starts from the
// root canvases, and finding them walks the whole scene. The list is gathered again only after
// the scene is reshaped (Scene::hierarchyVersion): objects made or destroyed, moved to another
// parent, shown or hidden, given a component. Sorting orders may change any time: they are read
// by the layout, not here.
class RootCanvasList final : public WorldSystem {
public:
    explicit RootCanvasList(World& world) : world_(&world) {}

    // Active, undestroyed root canvases in creation order.
    const std::vector<Canvas*>& canvases();

private:
    void Gather();

    World* world_;
    std::vector<Canvas*> canvases_;
    std::uint64_t gatheredAt_ = 0;
    bool gathered_ = false;
};

}  // namespace engine
