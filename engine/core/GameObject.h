// A named object of the scene: a transform, a layer, an active flag and the components on it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// Created and owned by the Scene (Scene::CreateObject); destroyed at the end of the frame in which
// Scene::Destroy is called, together with its children and components.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    // Layers are 0-31 (one bit each in a ray-cast mask); other values are clamped into that range.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active: only then do its behaviours run.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating calls OnDisable on its (and its children's) behaviours and ends their routines.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }
    World& world() const;
    bool isDestroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        return found;
    }
    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether one of its components plays one of `roles` (Component.h): components are never
    // taken off an object, so this is known from their attaching on.
    bool Plays(unsigned roles) const { return (roles_ & roles) != 0; }

private:
    friend class Transform;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    // Called after anything that may have changed activeInHierarchy (SetActive, SetParent).
    void HierarchyActivationChanged(bool wasActive);
    // Works activeInHierarchy out again here and below, after this object or a parent changed.
    void RefreshActiveInHierarchy();
    void NotifyActivation(bool active);

    Scene* scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    // Asked many times a frame (every behaviour, collider, drawn object): kept, not walked up.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    unsigned roles_ = roles::kNone;  // of all its components
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
