/*
 * Drives behaviours and systems through the phases of a frame. Registering a behaviour only marks
 * the order and the start-up as out of date: Ordered() sorts again when next asked, and
 * RunStartup() takes waiting behaviours through their first hooks before any update. Frame() then
 * alternates system hooks with behaviour phases and removes destroyed objects last. Each world
 * remembers the one that was current before it.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/AssetsFolder.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

namespace {
World* current = nullptr;
}

World::World()
    : previous_(current),
      clock_(std::make_unique<RealClock>()),
      prefs_(std::make_unique<MemoryPreferenceStore>()),
      localization_(std::make_unique<Localization>(AssetsFolder())),
      scene_(std::make_unique<Scene>(*this)) {
    // Set last, so while the members are being built, the scene included, Current() still gives
    // the previous world.
    current = this;
}

World::~World() {
    // Must be set before the scene goes: Unregister() then leaves the behaviour lists alone and
    // Ordered() does not rebuild them.
    tearingDown_ = true;
    scene_.reset();
    if (current == this) current = previous_;
}

World* World::Current() { return current; }

void World::Register(Behaviour& behaviour) {
    behaviour.creationIndex_ = nextCreationIndex_++;
    registered_.push_back(&behaviour);
    orderDirty_ = true;
    startupPending_ = true;
}

void World::Unregister(Behaviour& behaviour) {
    // Done during teardown too, because FindInstance() returns a remembered pointer without
    // checking it again.
    std::erase_if(instances_, [&](const auto& entry) { return entry.second == &behaviour; });
    if (tearingDown_) return;
    std::erase(registered_, &behaviour);
    orderDirty_ = true;
}

const std::vector<Behaviour*>& World::Ordered() {
    if (orderDirty_ && !tearingDown_) {
        ordered_ = registered_;
        // registered_ is in creation order, and a stable sort keeps that order among equals:
        // execution orders 5, 0, 5 become 0, first 5, second 5.
        std::stable_sort(ordered_.begin(), ordered_.end(), [](const Behaviour* a, const Behaviour* b) {
            return a->ExecutionOrder() < b->ExecutionOrder();
        });
        orderDirty_ = false;
    }
    return ordered_;
}

void World::RunStartup() {
    // Repeats while hooks add behaviours (or activate waiting ones), so they start up in this frame.
    while (startupPending_) {
        // Cleared before the hooks run, so that a Register() made by one of them sets it again and
        // brings another pass.
        startupPending_ = false;
        startupList_ = Ordered();
        const std::vector<Behaviour*>& list = startupList_;
        for (Behaviour* b : list) {
            if (b->awoken_ || !b->gameObject().activeInHierarchy()) continue;
            // The flag is set before the hook is called, so a later pass does not call Awake()
            // again.
            b->awoken_ = true;
            b->Awake();
            if (b->isActiveAndEnabled()) b->OnEnable();
        }
        // A separate loop, so within a pass Awake() has run on the whole list before the first
        // Start(); LateStart() follows in the same way.
        for (Behaviour* b : list) {
            if (!b->awoken_ || b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->Start();
        }
        for (Behaviour* b : list) {
            if (!b->started_ || b->lateStarted_ || !b->isActiveAndEnabled()) continue;
            b->lateStarted_ = true;
            b->LateStart();
        }
    }
}

void World::RunSystems(void (WorldSystem::*hook)()) {
    // By index: a system's step may create another system.
    for (size_t i = 0; i < systems_.size(); ++i) (systems_[i].system.get()->*hook)();
}

void World::Frame(float realSeconds) {
    time_.Advance(realSeconds);
    RunStartup();
    RunSystems(&WorldSystem::BeforeUpdate);
    // By index over a list that only changes between phases: behaviours added meanwhile wait for
    // the next frame's start-up, and destroyed ones are only removed at the end of the frame.
    {
        const auto& list = Ordered();
        for (size_t i = 0, n = list.size(); i < n; ++i) {
            Behaviour* b = list[i];
            if (b->lateStarted_ && b->isActiveAndEnabled()) b->Update();
        }
    }
    {
        const auto& list = Ordered();
        for (size_t i = 0, n = list.size(); i < n; ++i) {
            Behaviour* b = list[i];
            // Unlike Update(), this asks only for an active object, so routines go on while their
            // behaviour is disabled.
            if (!b->routines_.empty() && b->gameObject().activeInHierarchy()) b->RunRoutines();
        }
    }
    RunSystems(&WorldSystem::BeforeLateUpdate);
    {
        // Asking again may bring in behaviours registered during Update(); the lateStarted_ test
        // below holds them back until they have started up.
        const auto& list = Ordered();
        for (size_t i = 0, n = list.size(); i < n; ++i) {
            Behaviour* b = list[i];
            if (b->lateStarted_ && b->isActiveAndEnabled()) b->LateUpdate();
        }
    }
    scene_->FlushDestroyed();
}

void World::ApplicationPause(bool paused) {
    // A copy, so the walk stays valid if a hook leads to Ordered() rebuilding its list.
    const std::vector<Behaviour*> list = Ordered();
    for (Behaviour* b : list)
        if (b->awoken_ && b->isActiveAndEnabled()) b->OnApplicationPause(paused);
}

}  // namespace engine
