// One running game: its scene, time, clock and random numbers, and the frame loop over behaviours.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

// The newest World constructed is Current() until it is destroyed (tests make one per test).
// Everything in the scene is destroyed with it, before its clock and time.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static World* Current();

    Scene& scene() { return *scene_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    Random& random() { return random_; }

    // One frame of realSeconds: start-up of new behaviours, Update, routines, LateUpdate, then the
    // removal of destroyed objects.
    void Frame(float realSeconds);
    // The application went to the background (true) or came back (false).
    void ApplicationPause(bool paused);

    // The single behaviour of type T, found on first use and remembered while it lives.
    template <class T>
    T* FindInstance() {
        static_assert(std::is_base_of_v<Behaviour, T>, "Instance() finds behaviours only");
        const std::type_index key(typeid(T));
        if (auto it = instances_.find(key); it != instances_.end()) return static_cast<T*>(it->second);
        for (Behaviour* behaviour : registered_) {
            if (auto* found = dynamic_cast<T*>(behaviour); found != nullptr && !found->gameObject().isDestroyed()) {
                instances_.emplace(key, behaviour);
                return found;
            }
        }
        return nullptr;  // not remembered: a controller added later is still found
    }

    size_t BehaviourCount() const { return registered_.size(); }

    // An engine facility of this world (input, UI events, resources, audio mixer, screen): made on
    // first use, or installed by a backend, and destroyed after the scene so that components may
    // still reach it while they are torn down.
    template <class T>
    T& Facility() {
        auto& slot = facilities_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<FacilityHolder<T>>(std::make_unique<T>());
        return *static_cast<FacilityHolder<T>&>(*slot).value;
    }
    template <class T, class Made>
    Made& SetFacility(std::unique_ptr<Made> facility) {
        static_assert(std::is_base_of_v<T, Made>, "a facility is installed under its own type or a base");
        Made& installed = *facility;
        facilities_[std::type_index(typeid(T))] = std::make_unique<FacilityHolder<T>>(std::move(facility));
        return installed;
    }

private:
    friend class GameObject;
    friend class Behaviour;

    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void MarkStartupPending() { startupPending_ = true; }
    void RunStartup();
    const std::vector<Behaviour*>& Ordered();

    struct FacilityBase {
        virtual ~FacilityBase() = default;
    };
    template <class T>
    struct FacilityHolder final : FacilityBase {
        explicit FacilityHolder(std::unique_ptr<T> made) : value(std::move(made)) {}
        std::unique_ptr<T> value;
    };

    World* previous_ = nullptr;
    std::unordered_map<std::type_index, std::unique_ptr<FacilityBase>> facilities_;
    Time time_;
    std::unique_ptr<Clock> clock_;
    Random random_;
    std::vector<Behaviour*> registered_;  // creation order
    std::vector<Behaviour*> ordered_;     // by ExecutionOrder(), then creation
    bool orderDirty_ = false;
    bool startupPending_ = false;
    bool tearingDown_ = false;
    std::uint64_t nextCreationIndex_ = 0;
    std::unordered_map<std::type_index, Behaviour*> instances_;
    std::unique_ptr<Scene> scene_;  // last member, but destroyed first in ~World
};

// The single behaviour of type T in the current world, or nullptr.
template <class T>
T* Instance() {
    World* world = World::Current();
    return world ? world->FindInstance<T>() : nullptr;
}

}  // namespace engine
