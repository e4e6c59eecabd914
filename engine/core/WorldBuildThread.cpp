/*
 * Creates the world on the calling thread, fills it on a worker and joins that worker before
 * handing the world over.
 */
#include "engine/core/WorldBuildThread.h"

#include <utility>

namespace engine {

WorldBuildThread::WorldBuildThread(std::function<void(World&)> build) : world_(std::make_unique<World>()) {
    thread_ = std::thread([this, build = std::move(build)] {
        try {
            build(*world_);
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is kept for
            // Take().
            failure_ = std::current_exception();
        }
    });
}

WorldBuildThread::~WorldBuildThread() {
    if (thread_.joinable()) thread_.join();
}

std::unique_ptr<World> WorldBuildThread::Take() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return std::move(world_);
}

}  // namespace engine
