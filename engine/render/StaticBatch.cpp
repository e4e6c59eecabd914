#include "engine/render/StaticBatch.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PackedVertex.h"

namespace engine {

bool StaticBatch::End() {
    const bool same = pending_.size() == members_.size() &&
                      std::equal(pending_.begin(), pending_.end(), members_.begin(),
                                 [](const Member& a, const Member& b) { return a.renderer == b.renderer; });
    if (same) return false;
    Rebuild();
    return true;
}

void StaticBatch::Rebuild() {
    // The models too: the backend writes the merged arrays later in the frame, from these.
    members_ = pending_;
    vertexCount_ = 0;
    indexCount_ = 0;
    for (const Member& member : members_) {
        vertexCount_ += member.renderer->mesh->vertices.size();
        indexCount_ += member.renderer->mesh->indices.size();
        // The member is drawn through the batch now: the backend's own copy of its mesh, made
        // while it moved, would only take memory. Drawn alone again, the mesh goes up anew.
        member.renderer->mesh->gpu.reset();
    }
    mesh_.MarkChanged();
}

template <typename Index>
void StaticBatch::WriteWith(PackedVertex* vertices, Index* indices) const {
    std::uint32_t first = 0;
    for (const Member& member : members_) {
        const Mesh& source = *member.renderer->mesh;
        const Material* material = member.renderer->sharedMaterial.get();
        // The material's colour goes into the vertices: the batch draws with white.
        const Color tint = material ? material->EffectiveColor() : colors::kWhite;
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(member.model)));
        for (const Vertex& v : source.vertices) {
            const Vector4 p = member.model * Vector4(v.position, 1.0f);
            const Vector3 n = normalMatrix * v.normal;
            const float length = glm::length(n);
            *vertices++ =
                PackedVertex::Of(Vertex{Vector3(p), length > 0.0f ? n / length : n, v.uv, v.color * tint});
        }
        for (std::uint32_t index : source.indices) *indices++ = static_cast<Index>(first + index);
        first += static_cast<std::uint32_t>(source.vertices.size());
    }
}

void StaticBatch::Write(PackedVertex* vertices, std::uint32_t* indices) const {
    WriteWith(vertices, indices);
}
void StaticBatch::Write(PackedVertex* vertices, std::uint16_t* indices) const {
    WriteWith(vertices, indices);
}

}  // namespace engine
