// The game's audio in the scene: the effects and music sources, and the synthesised clips.
#pragma once

namespace engine {
class World;
}
namespace vantrel {
class SoundsController;
}

namespace scene {

inline constexpr const char* kSoundsSource = "Game/SoundsController/Sounds";
inline constexpr const char* kMusicSource = "Game/SoundsController/Music";

// Gives the sounds controller its two sources (children of its object) and every clip.
void BuildSounds(engine::World& world, vantrel::SoundsController& sounds);

}  // namespace scene
