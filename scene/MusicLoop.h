// The game's music: an easy-going eight-bar loop in C major, synthesised.
#pragma once

#include <memory>

namespace engine {
struct AudioClip;
}

namespace scene {

// Made on first use and shared by every world of the run. Its end runs on into its start, so it
// loops without a seam.
std::shared_ptr<const engine::AudioClip> GameMusicLoop();

}  // namespace scene
