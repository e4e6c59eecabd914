// Assets by path ("Models/Zorva/2017/Body Model 3", "Textures/CarParts/Tire Model 2"): the scene's
// procedural art registers them, the game loads them by the paths it composes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/WorldSystem.h"

namespace engine {

class World;

// A system of the World. A path with no asset of that type gives nullptr, and the caller keeps
// what it showed before.
class Resources : public WorldSystem {
public:
    explicit Resources(World&) {}
    static Resources& Of(World& world);

    template <class T>
    void Add(const std::string& path, std::shared_ptr<T> asset) {
        const std::type_index type(typeid(T));
        makers_[type].erase(path);
        assets_[type][path] = std::move(asset);
    }
    // An asset made the first time it is asked for and kept from then on: of hundreds of pictures
    // a game may show, a run paints (and holds in memory) only the few it does show.
    template <class T>
    void AddMadeOnUse(const std::string& path, std::function<std::shared_ptr<T>()> make) {
        const std::type_index type(typeid(T));
        assets_[type].erase(path);
        makers_[type][path] = [make = std::move(make)]() -> std::shared_ptr<void> { return make(); };
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& path) const {
        return std::static_pointer_cast<T>(Find(std::type_index(typeid(T)), path));
    }

    // The asset of the current world, or nullptr.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        Resources* resources = CurrentOrNull();
        return resources ? resources->Get<T>(path) : nullptr;
    }

private:
    static Resources* CurrentOrNull();
    std::shared_ptr<void> Find(std::type_index type, const std::string& path) const;

    template <class V>
    using ByTypeAndPath = std::unordered_map<std::type_index, std::unordered_map<std::string, V>>;
    // Making an asset on first use changes nothing a caller can see: a lookup stays const.
    mutable ByTypeAndPath<std::shared_ptr<void>> assets_;
    mutable ByTypeAndPath<std::function<std::shared_ptr<void>()>> makers_;
};

}  // namespace engine
