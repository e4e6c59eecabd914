#include "engine/render/Light.h"

#include "engine/core/World.h"

namespace engine {

Light* Light::Main() {
    World* world = World::Current();
    if (world == nullptr) return nullptr;
    for (const auto& object : world->scene().objects()) {
        if (!object->Plays(roles::kLight) || object->isDestroyed() || !object->activeInHierarchy()) continue;
        if (auto* light = object->GetComponent<Light>(); light != nullptr && light->enabled) return light;
    }
    return nullptr;
}

}  // namespace engine
