// The game's audio in the scene: the effects and music sources, and the synthesised clips.
#pragma once

#include <thread>

namespace engine {
class World;
}
namespace vantrel {
class SoundsController;
}

namespace scene {

inline constexpr const char* kSoundsSource = "Game/SoundsController/Sounds";
inline constexpr const char* kMusicSource = "Game/SoundsController/Music";

// Gives the sounds controller its two sources (children of its object).
void BuildSounds(engine::World& world, vantrel::SoundsController& sounds);
// Gives it every clip, waiting for the synthesis of those not made yet: the last step of the
// building, so that the rest of the scene is made meanwhile.
void GiveSoundClips(vantrel::SoundsController& sounds);

// Starts making every clip on a thread of its own, so that the synthesis (a good part of the
// launch) runs while the window and its drawing open and the scene is built. GiveSoundClips takes
// the clips when they are done, waiting only for what is not; the thread ends once they are.
std::jthread SynthesiseSoundsAhead();

}  // namespace scene
