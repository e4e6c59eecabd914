// Snapping of the car parts, staff and sponsors lists to whole entries.
#pragma once

namespace engine {
class World;
}

namespace scene {

// Puts a ScrollRectSnap on each of the three lists; they scroll up and down, so they snap that way.
void AddListSnapping(engine::World& world);

}  // namespace scene
