// Assets by path ("Models/Zorva/2017/Body Model 3", "Textures/CarParts/Tire Model 2"): the scene's
// procedural art registers them, the game loads them by the paths it composes.
#pragma once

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
        assets_[std::type_index(typeid(T))][path] = std::move(asset);
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& path) const {
        const auto byType = assets_.find(std::type_index(typeid(T)));
        if (byType == assets_.end()) return nullptr;
        const auto found = byType->second.find(path);
        return found == byType->second.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

    // The asset of the current world, or nullptr.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        Resources* resources = CurrentOrNull();
        return resources ? resources->Get<T>(path) : nullptr;
    }

private:
    static Resources* CurrentOrNull();
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>> assets_;
};

}  // namespace engine
