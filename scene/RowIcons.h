// The upgrade rows' pictures, drawn in code: one per car part and building model, and for the
// painted parts one per year and paint job as well, registered as sprites under the paths the
// rows compose ("Textures/CarParts/Tire Model 2", "Textures/CarParts/2016/3/Front Wing Model 2",
// "Textures/Buildings/Garage Model 1").
#pragma once

#include <string>

namespace engine {
class Resources;
}

namespace scene {

inline constexpr int kRowIconSize = 64;  // texture pixels each way

void RegisterRowIcons(engine::Resources& resources);

}  // namespace scene
