// The running application as the game sees it: whether the game has asked to quit.
#pragma once

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// A system of the World. The game asks to quit (the back key in the overview); the runner that
// drives the frames (window or headless) ends its loop after the frame and runs its leave path,
// so the game's end-of-play work happens once, in the usual place.
class Application : public WorldSystem {
public:
    explicit Application(World&) {}
    static Application& Of(World& world);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace engine
