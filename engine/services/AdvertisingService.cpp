/*
 * Finds a world's advertising holder, whose service stays null until Install.
 */
#include "engine/services/AdvertisingService.h"

#include "engine/core/World.h"

namespace engine {

Advertising& Advertising::Of(World& world) { return world.System<Advertising>(); }

}  // namespace engine
