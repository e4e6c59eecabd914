#include "engine/render/MeshRenderer.h"

#include <utility>

namespace engine {

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

const std::shared_ptr<Mesh>& MeshRenderer::EnsureMesh() {
    if (meshPending()) {
        // Moved out first: the maker's captures go with it, whatever it returns.
        const auto make = std::move(meshMaker);
        meshMaker = nullptr;
        mesh = make();
    }
    return mesh;
}

}  // namespace engine
