// The game's sound effects, synthesised: the car's click set, a button blip, a tap on the ground,
// a spray of paint, a part change and a building change.
#pragma once

#include <memory>
#include <vector>

namespace engine {
struct AudioClip;
}

namespace scene {

struct SoundEffects {
    using Clip = std::shared_ptr<const engine::AudioClip>;
    Clip paint, partChange, buildingChange, tapOnGround, uiButton;
    std::vector<Clip> clicks;
};

// Made on first use and shared by every world of the run: the clips never change once made.
const SoundEffects& GameSoundEffects();

}  // namespace scene
