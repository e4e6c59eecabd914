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
#include "engine/core/WorldSystem.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PreferenceStore.h"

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
    // A memory store until the app installs the player's SQLite store.
    PreferenceStore& prefs() { return *prefs_; }
    void SetPreferenceStore(std::unique_ptr<PreferenceStore> store) { prefs_ = std::move(store); }
    // Reads the language tables of the game's assets folder unless another is installed.
    Localization& localization() { return *localization_; }
    void SetLocalization(std::unique_ptr<Localization> localization) { localization_ = std::move(localization); }

    // One frame of realSeconds: start-up of new behaviours, the systems' BeforeUpdate, Update,
    // routines, the systems' BeforeLateUpdate, LateUpdate, then the removal of destroyed objects.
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

    // The world's system of type T, constructed from this world on first use.
    template <class T>
    T& System() {
        static_assert(std::is_base_of_v<WorldSystem, T>, "System<T>() holds WorldSystem types only");
        if (T* found = FindSystem<T>()) return *found;
        auto created = std::make_unique<T>(*this);
        T& system = *created;
        systems_.push_back(SystemEntry{std::type_index(typeid(T)), std::move(created)});
        return system;
    }
    // The system of type T if it has been created, else nullptr.
    template <class T>
    T* FindSystem() const {
        for (const SystemEntry& entry : systems_)
            if (entry.type == std::type_index(typeid(T))) return static_cast<T*>(entry.system.get());
        return nullptr;
    }

private:
    friend class GameObject;
    friend class Behaviour;

    void Register(Behaviour& behaviour);
    void Unregister(Behaviour& behaviour);
    void MarkStartupPending() { startupPending_ = true; }
    void RunStartup();
    const std::vector<Behaviour*>& Ordered();
    void RunSystems(void (WorldSystem::*hook)());

    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<WorldSystem> system;
    };

    World* previous_ = nullptr;
    Time time_;
    std::unique_ptr<Clock> clock_;
    Random random_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<Localization> localization_;
    std::vector<Behaviour*> registered_;  // creation order
    std::vector<Behaviour*> ordered_;     // by ExecutionOrder(), then creation
    // The start-up pass's copy of ordered_ (hooks may add behaviours meanwhile), kept so that an
    // object activated during play costs no allocation.
    std::vector<Behaviour*> startupList_;
    bool orderDirty_ = false;
    bool startupPending_ = false;
    bool tearingDown_ = false;
    std::uint64_t nextCreationIndex_ = 0;
    std::unordered_map<std::type_index, Behaviour*> instances_;
    std::vector<SystemEntry> systems_;  // creation order; outlives the scene (see ~World)
    std::unique_ptr<Scene> scene_;  // last member, but destroyed first in ~World
};

// The single behaviour of type T in the current world, or nullptr.
template <class T>
T* Instance() {
    World* world = World::Current();
    return world ? world->FindInstance<T>() : nullptr;
}

}  // namespace engine
