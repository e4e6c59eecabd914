// A world built on a thread of its own while the thread that made it does something else: the
// window opens while the game's objects are made.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/World.h"

namespace engine {

// Makes the world on the constructing thread (it becomes World::Current() there, as any new world
// does) and hands it to `build` on a thread of its own. The maker must leave the world and
// everything the building touches alone until Take(), which waits for the end and gives the world
// back; what the building threw is thrown again there. A building must not draw (no GL context is
// current on its thread) nor read what only a later step sets, such as the window's real size.
// Destroying an untaken one waits for its building and then destroys the world.
class WorldBuildThread {
public:
    explicit WorldBuildThread(std::function<void(World&)> build);
    WorldBuildThread(const WorldBuildThread&) = delete;
    WorldBuildThread& operator=(const WorldBuildThread&) = delete;
    ~WorldBuildThread();

    // The built world; null once taken.
    std::unique_ptr<World> Take();

private:
    std::unique_ptr<World> world_;
    std::exception_ptr failure_;
    std::thread thread_;
};

}  // namespace engine
