// Draws a mesh at its game object's transform with a material.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;
    bool enabled = true;
    bool castShadows = true;
    bool receiveShadows = true;

    // This renderer's own material: copied from the shared one on first use, so that changing it
    // (fading one object out) leaves the others that share the original alone.
    Material& material();

private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
