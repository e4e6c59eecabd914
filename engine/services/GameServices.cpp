/*
 * Gives a world its starting game-services client and the lookup reaching it.
 */
#include "engine/services/GameServices.h"

#include "engine/core/World.h"
#include "engine/services/LocalGameServices.h"

namespace engine {

// Filled at construction because client() dereferences the pointer unchecked.
GameServices::GameServices(World& world) : client_(std::make_unique<LocalGameServices>(world)) {}

GameServices::~GameServices() = default;

GameServices& GameServices::Of(World& world) { return world.System<GameServices>(); }

}  // namespace engine
