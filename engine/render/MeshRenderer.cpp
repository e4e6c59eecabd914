#include "engine/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

}  // namespace engine
