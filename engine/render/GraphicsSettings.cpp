/*
 * Keeps one settings object per world and works out the scene's drawing size from it.
 */
#include "engine/render/GraphicsSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"

namespace engine {

GraphicsSettings& GraphicsSettings::Of(World& world) { return world.System<GraphicsSettings>(); }

void GraphicsSettings::SceneSize(int width, int height, int& sceneWidth, int& sceneHeight) const {
    // NaN would pass through clamp and has no defined conversion to int, so it counts as full
    // scale.
    const float scale = std::isnan(resolutionScale) ? 1.0f : std::clamp(resolutionScale, 0.0f, 1.0f);
    sceneWidth = std::clamp(static_cast<int>(static_cast<float>(width) * scale), 1, std::max(width, 1));
    sceneHeight = std::clamp(static_cast<int>(static_cast<float>(height) * scale), 1, std::max(height, 1));
}

}  // namespace engine
