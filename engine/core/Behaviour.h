// The base of every controller: lifecycle hooks called by the World, owned routines and owned
// event subscriptions.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class Physics;

// Hooks run in phases over all behaviours: Awake (and OnEnable) for everyone, then Start, then
// LateStart; then each frame Update, the routines, LateUpdate. Within a phase, lower
// ExecutionOrder() first, then creation order. A behaviour added during play takes part from the
// next frame, starting with its Awake and Start. Routines and subscriptions end with the behaviour;
// routines also end when its game object is deactivated.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    virtual int ExecutionOrder() const { return 0; }

    // A disabled behaviour gets no Update or LateUpdate, but its routines go on.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;
    size_t RunningRoutineCount() const;

    // Subscribes to an event for as long as this behaviour lives.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler&& handler) {
        subscriptions_.push_back(event.Subscribe(std::forward<Handler>(handler)));
    }
    void Keep(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void LateStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // A collider of this object and another one began to overlap, and one of them is a trigger;
    // `other` is the one that is not on this object. Sent by the physics step before Update.
    virtual void OnTriggerEnter(Collider& /*other*/) {}

private:
    friend class World;
    friend class Physics;
    friend class GameObject;
    friend class Scene;

    struct RunningRoutine {
        std::uint64_t id;
        detail::RoutineHandle handle;
        bool running = false;  // its code is on the stack right now: destroy it once it returns
        bool finished = false;
    };

    void RunRoutines();
    void EndRoutine(RunningRoutine& routine);
    void CompactRoutines();

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool lateStarted_ = false;
    std::uint64_t creationIndex_ = 0;
    std::uint64_t nextRoutineId_ = 0;
    int routineDepth_ = 0;  // > 0 while RunRoutines walks the list
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace engine
