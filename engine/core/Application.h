// The running application as the game sees it: whether the game has asked to quit.
#pragma once

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// A system of the World. The game asks to quit (the back key in the overview); the runner that
// drives the frames (window or headless) ends its loop after the frame and runs its leave path,
// so the game's end-of-play work happens once, in the usual place. A restart (the game replaced by
// an imported one) ends the loop the same way but skips the leave path, whose save would write
// the old game over the new: the runner builds a fresh world over the same store instead.
class Application : public WorldSystem {
public:
    explicit Application(World&) {}
    static Application& Of(World& world);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void Restart() { restartRequested_ = true; }
    bool restartRequested() const { return restartRequested_; }
    // Either one: the frames of this world end after the current one.
    bool endRequested() const { return quitRequested_ || restartRequested_; }
    // Set by the runner on the world it builds for a restart: the game goes on in the same run,
    // so its start finds no time away from the game.
    void MarkRestarted() { restarted_ = true; }
    bool restarted() const { return restarted_; }

private:
    bool quitRequested_ = false;
    bool restartRequested_ = false;
    bool restarted_ = false;
};

}  // namespace engine
