#include "engine/render/StaticBatch.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

bool StaticBatch::End() {
    const bool same = pending_.size() == members_.size() &&
                      std::equal(pending_.begin(), pending_.end(), members_.begin(),
                                 [](const Member& m, const MeshRenderer* r) { return m.renderer == r; });
    if (same) return false;
    Rebuild();
    return true;
}

void StaticBatch::Rebuild() {
    members_.clear();
    // Sized once: grown by doubling, a batch of megabytes would need half as much again while it
    // moved, and leave the old block behind in the heap.
    size_t vertices = 0, indices = 0;
    for (const Member& member : pending_) {
        vertices += member.renderer->mesh->vertices.size();
        indices += member.renderer->mesh->indices.size();
    }
    std::vector<Vertex>().swap(mesh_.vertices);
    std::vector<std::uint32_t>().swap(mesh_.indices);
    mesh_.vertices.reserve(vertices);
    mesh_.indices.reserve(indices);
    for (const Member& member : pending_) {
        members_.push_back(member.renderer);
        const Mesh& source = *member.renderer->mesh;
        // The member is drawn through the batch now: the backend's own copy of its mesh, made
        // while it moved, would only take memory. Drawn alone again, the mesh goes up anew.
        source.gpu.reset();
        const Material* material = member.renderer->sharedMaterial.get();
        // The material's colour goes into the vertices: the batch draws with white.
        const Color tint = material ? material->EffectiveColor() : colors::kWhite;
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(member.model)));
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const Vertex& v : source.vertices) {
            const Vector4 p = member.model * Vector4(v.position, 1.0f);
            const Vector3 n = normalMatrix * v.normal;
            const float length = glm::length(n);
            mesh_.vertices.push_back(
                Vertex{Vector3(p), length > 0.0f ? n / length : n, v.uv, v.color * tint});
        }
        for (std::uint32_t index : source.indices) mesh_.indices.push_back(first + index);
    }
    mesh_.MarkChanged();
}

}  // namespace engine
