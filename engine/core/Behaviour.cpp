/*
 * Keeps a behaviour's enabled switch and drives the coroutines it owns. StartRoutine takes over a
 * handle, lists it and begins it; RunRoutines later steps the listed ones in turn. Both mark the
 * routine as running and raise routineDepth_, so that EndRoutine can put off destroying a frame
 * still on the stack, and CompactRoutines leaves the list alone until the outermost walk is over.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Ended routines hold a null handle, so just the remaining frames are destroyed.
Behaviour::~Behaviour() {
    for (auto& routine : routines_)
        if (routine->handle) routine->handle.destroy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before Awake, or on an inactive object, neither hook is called; enabling only tells the
    // world that startup work is waiting.
    if (!awoken_ || !gameObject().activeInHierarchy()) {
        if (enabled) world().MarkStartupPending();
        return;
    }
    if (enabled) {
        OnEnable();
        world().MarkStartupPending();  // a behaviour disabled before its Start gets it now
    } else {
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) {
    detail::RoutineHandle handle = routine.Release();
    if (!handle) return {};
    if (!gameObject().activeInHierarchy()) {
        // An inactive object runs nothing; the routine is dropped unstarted.
        handle.destroy();
        return {};
    }
    routines_.push_back(std::make_unique<RunningRoutine>(RunningRoutine{++nextRoutineId_, handle}));
    RunningRoutine* started = routines_.back().get();
    const RoutineId id{started->id};
    ++routineDepth_;
    started->running = true;
    try {
        detail::RoutinePromise::Begin(handle, &world().time());
    } catch (...) {
        started->running = false;
        EndRoutine(*started);
        --routineDepth_;
        throw;
    }
    started->running = false;
    // A routine that stopped itself during Begin was only marked finished, so its frame is
    // destroyed here, once control is back.
    if (handle.done() || started->finished) EndRoutine(*started);
    --routineDepth_;
    CompactRoutines();
    return id;
}

void Behaviour::EndRoutine(RunningRoutine& routine) {
    routine.finished = true;
    // A null handle means the frame is already gone, so ending a routine twice does nothing more.
    if (routine.running || !routine.handle) return;
    routine.handle.destroy();
    routine.handle = {};
}

void Behaviour::StopRoutine(RoutineId id) {
    for (auto& routine : routines_)
        if (routine->id == id.value) EndRoutine(*routine);
    CompactRoutines();
}

void Behaviour::StopAllRoutines() {
    for (auto& routine : routines_) EndRoutine(*routine);
    CompactRoutines();
}

bool Behaviour::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& routine) { return routine->id == id.value && !routine->finished; });
}

size_t Behaviour::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                             [](const auto& routine) { return !routine->finished; }));
}

void Behaviour::RunRoutines() {
    ++routineDepth_;
    // By index, and boxed: a routine may start more routines on this behaviour while it runs.
    for (size_t i = 0; i < routines_.size(); ++i) {
        // The size is read anew each turn, so a routine started during this walk is reached by it
        // too.
        RunningRoutine& routine = *routines_[i];
        if (routine.finished || routine.running) continue;
        routine.running = true;
        bool done = false;
        try {
            done = detail::RoutinePromise::Step(routine.handle);
        } catch (...) {
            routine.running = false;
            EndRoutine(routine);
            --routineDepth_;
            throw;
        }
        routine.running = false;
        if (done || routine.finished) EndRoutine(routine);
    }
    --routineDepth_;
    CompactRoutines();
}

void Behaviour::CompactRoutines() {
    if (routineDepth_ > 0) return;
    std::erase_if(routines_, [](const auto& routine) { return routine->finished && !routine->handle; });
}

}  // namespace engine
