// What one frame of the scene draws, built without the graphics card: opaque items (static
// batches first, then whatever moves) and transparent ones sorted back to front.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/StaticBatch.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class Texture;
class World;

struct DrawItem {
    const Mesh* mesh;
    const Material* material;  // nullptr draws white (a batch: its colours are in the vertices)
    const Texture* texture;    // a batch's texture; an item's comes from its material
    Matrix4 model;
    float depth;  // along the camera's forward axis, for sorting transparent items
    bool unlit;
    bool castShadows;
};

// Lives as long as the renderer that draws it; a steady frame (nothing joining or leaving a
// batch) allocates nothing once the lists have grown to the scene's size.
class DrawList {
public:
    // Frames a renderer must keep its transform, mesh and look before it joins a batch: what
    // moves (the car, a tween) stays out, and something that stops is merged half a second later.
    static constexpr int kStillFramesToBatch = 30;

    void Build(World& world, const Camera& camera);

    const std::vector<DrawItem>& opaque() const { return opaque_; }
    const std::vector<DrawItem>& transparent() const { return transparent_; }
    // Renderers drawn through batches in the last Build, and batches rebuilt by it.
    int batchedRenderers() const { return batchedRenderers_; }
    int rebuiltBatches() const { return rebuiltBatches_; }
    // How many of the opaque items, from the first, are batches.
    size_t batchItems() const { return batchItems_; }

private:
    StaticBatch& BatchFor(const StaticBatch::Look& look);

    std::vector<DrawItem> opaque_, transparent_;
    std::vector<std::unique_ptr<StaticBatch>> batches_;
    int batchedRenderers_ = 0;
    int rebuiltBatches_ = 0;
    size_t batchItems_ = 0;
};

}  // namespace engine
