#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace engine {

Light* Light::Main() {
    World* world = World::Current();
    if (world == nullptr) return nullptr;
    // The component before the walk up the parents, as Camera::Main does.
    for (const auto& object : world->scene().objects()) {
        auto* light = object->GetComponent<Light>();
        if (light != nullptr && light->enabled && !object->isDestroyed() && object->activeInHierarchy())
            return light;
    }
    return nullptr;
}

}  // namespace engine
