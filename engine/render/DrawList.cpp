#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/ObjectsByRole.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Counts the frames in which nothing the picture depends on changed; anything that did starts
// the count again (and so leaves its batch).
bool KeptStill(MeshRenderer& renderer, const Matrix4& model, const Material* material) {
    MeshRenderer::DrawHistory& h = renderer.drawHistory;
    const Color color = material ? material->EffectiveColor() : colors::kWhite;
    const Texture* texture = material ? material->mainTexture.get() : nullptr;
    const bool unlit = material && material->unlit;
    const bool same = h.model == model && h.mesh == renderer.mesh.get() &&
                      h.meshVersion == renderer.mesh->version() && h.material == material &&
                      h.color == color && h.texture == texture && h.unlit == unlit &&
                      h.castShadows == renderer.castShadows;
    if (!same) {
        // The frame it changed in is its first still one.
        h = MeshRenderer::DrawHistory{model,
                                      renderer.mesh.get(),
                                      renderer.mesh->version(),
                                      material,
                                      color,
                                      texture,
                                      unlit,
                                      renderer.castShadows,
                                      1};
        return false;
    }
    if (h.stillFrames < DrawList::kStillFramesToBatch) ++h.stillFrames;
    return h.stillFrames >= DrawList::kStillFramesToBatch;
}

}  // namespace

StaticBatch& DrawList::BatchFor(const StaticBatch::Look& look) {
    for (const auto& batch : batches_)
        if (batch->look() == look) return *batch;
    batches_.push_back(std::make_unique<StaticBatch>(look));
    batches_.back()->Begin();
    return *batches_.back();
}

void DrawList::Build(World& world, const Camera& camera) {
    opaque_.clear();
    transparent_.clear();
    batchedRenderers_ = 0;
    rebuiltBatches_ = 0;
    for (const auto& batch : batches_) batch->Begin();
    const Matrix4 view = camera.ViewMatrix();
    for (GameObject* object : ObjectsByRole::Of(world).Playing(roles::kMesh)) {
        // Straight over the components: a list of them per object and frame would allocate.
        for (const auto& component : object->components()) {
            auto* renderer = dynamic_cast<MeshRenderer*>(component.get());
            // A mesh still to be made is made here, the first time its object is drawn.
            if (renderer == nullptr || !renderer->enabled || !renderer->EnsureMesh() ||
                renderer->mesh->indices.empty())
                continue;
            const Matrix4 model = object->transform().localToWorldMatrix();
            const Material* material = renderer->sharedMaterial.get();
            const bool transparent = material && material->IsTransparent();
            if (transparent && material->EffectiveColor().a <= 0.0f) continue;
            const bool still = KeptStill(*renderer, model, material);
            const bool unlit = material && material->unlit;
            const Texture* texture = material ? material->mainTexture.get() : nullptr;
            if (!transparent && still) {
                BatchFor(StaticBatch::Look{texture, unlit, renderer->castShadows}).Add(*renderer, model);
                ++batchedRenderers_;
                continue;
            }
            const float depth = (view * model[3]).z;
            (transparent ? transparent_ : opaque_)
                .push_back(DrawItem{renderer->mesh.get(), material, texture, model, depth, unlit,
                                    renderer->castShadows});
        }
    }
    // Batches go first: they hold most of the scene, and drawing them early lets the depth test
    // skip the shading of what they hide.
    size_t at = 0;
    for (const auto& batch : batches_) {
        if (batch->End()) ++rebuiltBatches_;
        if (batch->empty()) continue;
        const StaticBatch::Look& look = batch->look();
        opaque_.insert(opaque_.begin() + static_cast<std::ptrdiff_t>(at++),
                       DrawItem{&batch->mesh(), nullptr, look.texture, Matrix4(1.0f), 0.0f, look.unlit,
                                look.castShadows});
    }
    batchItems_ = at;
    std::sort(transparent_.begin(), transparent_.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
}

}  // namespace engine
