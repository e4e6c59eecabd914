// Every game object of one world, in creation order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World;

// Owned by the World. Objects live until the end of the frame in which they are destroyed.
class Scene {
public:
    explicit Scene(World& world) : world_(&world) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Marks the object and its children; they are removed at the end of the frame, so code that
    // holds them during this frame stays safe.
    void Destroy(GameObject& object);
    // The first object by creation order with this name, active or not; "Root/Child/Grandchild"
    // walks down from an object without a parent. nullptr when there is none.
    GameObject* Find(std::string_view nameOrPath) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Whether the object still lives in this scene (and is not marked for destruction): for code
    // that keeps an object across frames, which may have been destroyed meanwhile.
    bool Contains(const GameObject* object) const;
    World& world() const { return *world_; }

    // Removes what Destroy marked; the World calls this at the end of every frame.
    void FlushDestroyed();

    // Changes whenever an object comes or goes, changes parent or activity, or gains a component:
    // for walks over the whole scene whose answer is kept until the scene is reshaped.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

private:
    friend class GameObject;
    void Mark(GameObject& object);
    void Reshaped() { ++hierarchyVersion_; }

    World* world_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool hasDestroyed_ = false;
    std::uint64_t hierarchyVersion_ = 0;
};

}  // namespace engine
