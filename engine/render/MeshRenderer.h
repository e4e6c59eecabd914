// Draws a mesh at its game object's transform with a material.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    unsigned roles() const override { return roles::kMesh; }
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    // Makes the mesh when it is first needed instead of when the object is made: a building's
    // models that nobody has seen yet then hold no vertex arrays. Run once, by EnsureMesh, and
    // dropped after.
    std::function<std::shared_ptr<Mesh>()> meshMaker;
    std::shared_ptr<Material> sharedMaterial;
    bool enabled = true;
    bool castShadows = true;
    bool receiveShadows = true;

    // This renderer's own material: copied from the shared one on first use, so that changing it
    // (fading one object out) leaves the others that share the original alone.
    Material& material();

    // The mesh, made first by meshMaker if it is still to be made. Making it allocates; that
    // happens in the frame the object is first drawn, which is not a steady frame.
    const std::shared_ptr<Mesh>& EnsureMesh();
    bool meshPending() const { return !mesh && meshMaker; }

    // What the draw list saw of this renderer last frame, and for how many frames it has not
    // changed: a renderer that keeps still is merged into a static batch. Only the draw list
    // writes it.
    struct DrawHistory {
        Matrix4 model{0.0f};
        const Mesh* mesh = nullptr;
        std::uint64_t meshVersion = 0;
        const Material* material = nullptr;
        Color color{0.0f};
        const Texture* texture = nullptr;
        bool unlit = false;
        bool castShadows = false;
        int stillFrames = 0;
    };
    DrawHistory drawHistory;

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
