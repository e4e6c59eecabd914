#include "engine/render/Resources.h"

#include "engine/core/World.h"

namespace engine {

Resources& Resources::Of(World& world) { return world.System<Resources>(); }

Resources* Resources::CurrentOrNull() {
    World* world = World::Current();
    return world ? &Of(*world) : nullptr;
}

}  // namespace engine
