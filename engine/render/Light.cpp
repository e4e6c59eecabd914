/*
 * Picks the light from the current world's objects; each object offers one light, and a disabled
 * one passes the search to the next object.
 */
#include "engine/render/Light.h"

#include "engine/core/ObjectsByRole.h"
#include "engine/core/World.h"

namespace engine {

Light* Light::Main() {
    World* world = World::Current();
    if (world == nullptr) return nullptr;
    for (GameObject* object : ObjectsByRole::Of(*world).Playing(roles::kLight)) {
        if (auto* light = object->GetComponent<Light>(); light != nullptr && light->enabled) return light;
    }
    return nullptr;
}

}  // namespace engine
