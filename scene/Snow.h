// The snow option's snowfall: a light fall of soft flakes in front of the camera.
#pragma once

namespace engine {
class World;
}
namespace vantrel {
class GraphicsController;
}

namespace scene {

class SceneValues;

inline constexpr const char* kSnow = "Main Camera/Snow";

// Hangs the snowfall under the main camera (so it falls wherever the camera flies) and hands it
// to the graphics controller, which shows or hides it.
void BuildSnow(engine::World& world, const SceneValues& values, vantrel::GraphicsController& graphics);

}  // namespace scene
