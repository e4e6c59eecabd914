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
// their backend copies when merged: while batched they are not drawn on their own.
class StaticBatch {
public:
    struct Look {
        const Texture* texture = nullptr;
        bool unlit = false;
        bool castShadows = false;
        bool operator==(const Look&) const = default;
    };

    explicit StaticBatch(Look look) : look_(look) {
        mesh_.name = "static batch";
        // Rebuilt from its members' meshes, never from itself: the window keeps only the GL copy.
        mesh_.releaseAfterUpload = true;
    }

    const Look& look() const { return look_; }
    void Begin() { pending_.clear(); }
    void Add(const MeshRenderer& renderer, const Matrix4& model) { pending_.push_back({&renderer, model}); }
    // Rebuilds the merged mesh if the members differ from the last frame's; true if it did.
    bool End();

    bool empty() const { return members_.empty(); }
    int memberCount() const { return static_cast<int>(members_.size()); }
    const Mesh& mesh() const { return mesh_; }

private:
    struct Member {
        const MeshRenderer* renderer;
        Matrix4 model;
    };
    void Rebuild();

    Look look_;
    std::vector<Member> pending_;
    std::vector<const MeshRenderer*> members_;
    Mesh mesh_;
};

}  // namespace engine
