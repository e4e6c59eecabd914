/*
 * Finds a world's Application through the world's own system lookup.
 */
#include "engine/core/Application.h"

#include "engine/core/World.h"

namespace engine {

Application& Application::Of(World& world) { return world.System<Application>(); }

}  // namespace engine
