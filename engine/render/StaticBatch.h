// Renderers that keep still and look alike (same texture, lit or not, casting or not) merged into
// one mesh in world space, so that they cost one draw call together.
#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class Material;
class MeshRenderer;
class Texture;

// Owned by the DrawList for the life of the renderer that draws it. The merged mesh is rebuilt
// only when the set of members changes; a member that changes leaves the batch first (the draw
// list sees to that), so the same members always mean the same picture. Members' meshes lose
// their backend copies when merged: while batched they are not drawn on their own. The merged
// arrays are never held here: the backend has them written straight into its buffers (the
// batch is the merged mesh's writer), read from the members' meshes of the last Build.
class StaticBatch final : public MeshWriter {
public:
    struct Look {
        const Texture* texture = nullptr;
        bool unlit = false;
        bool castShadows = false;
        bool operator==(const Look&) const = default;
    };

    explicit StaticBatch(Look look) : look_(look) {
        mesh_.name = "static batch";
        mesh_.writer = this;
    }
    StaticBatch(const StaticBatch&) = delete;
    StaticBatch& operator=(const StaticBatch&) = delete;

    const Look& look() const { return look_; }
    void Begin() { pending_.clear(); }
    void Add(const MeshRenderer& renderer, const Matrix4& model) { pending_.push_back({&renderer, model}); }
    // Rebuilds the merged mesh if the members differ from the last frame's; true if it did.
    bool End();

    bool empty() const { return members_.empty(); }
    int memberCount() const { return static_cast<int>(members_.size()); }
    const Mesh& mesh() const { return mesh_; }

    size_t vertexCount() const override { return vertexCount_; }
    size_t indexCount() const override { return indexCount_; }
    // The members' vertices in world space, tinted with their materials' colours.
    void Write(PackedVertex* vertices, std::uint32_t* indices) const override;
    void Write(PackedVertex* vertices, std::uint16_t* indices) const override;

private:
    struct Member {
        const MeshRenderer* renderer;
        Matrix4 model;
    };
    void Rebuild();
    template <typename Index>
    void WriteWith(PackedVertex* vertices, Index* indices) const;

    Look look_;
    std::vector<Member> pending_;
    std::vector<Member> members_;
    size_t vertexCount_ = 0, indexCount_ = 0;
    Mesh mesh_;
};

}  // namespace engine
