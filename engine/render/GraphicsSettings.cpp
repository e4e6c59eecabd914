#include "engine/render/GraphicsSettings.h"

#include "engine/core/World.h"

namespace engine {

GraphicsSettings& GraphicsSettings::Of(World& world) { return world.System<GraphicsSettings>(); }

}  // namespace engine
