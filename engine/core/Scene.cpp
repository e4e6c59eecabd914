/*
 * Owns the scene's objects in creation order and removes them in two stages. Destroy only marks a
 * subtree, leaving its memory and links in place. FlushDestroyed later calls OnDisable, detaches
 * marked subtrees from surviving parents and frees them. Both raise the version that kept walks
 * compare.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace engine {

Scene::~Scene() {
    // Newest first: children and late additions go before what they may refer to.
    while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& created = *objects_.back();
    Reshaped();
    if (parent != nullptr) created.transform().SetParent(parent, false);
    return created;
}

void Scene::Mark(GameObject& object) {
    object.destroyed_ = true;
    for (Transform* child : object.transform().children()) Mark(child->gameObject());
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    Mark(object);
    hasDestroyed_ = true;
    Reshaped();
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    const size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& object : objects_)
            if (object->name() == nameOrPath && !object->destroyed_) return object.get();
        return nullptr;
    }
    const std::string_view root = nameOrPath.substr(0, slash);
    for (const auto& object : objects_) {
        if (object->transform().parent() != nullptr || object->name() != root || object->destroyed_) continue;
        // For "Root/Arm/Hand" the rest after the first slash, "Arm/Hand", is looked up below the
        // root. If it is not there, the next root of the same name is tried.
        if (Transform* found = object->transform().Find(nameOrPath.substr(slash + 1))) return &found->gameObject();
    }
    return nullptr;
}

bool Scene::Contains(const GameObject* object) const {
    // The argument is only compared, never read through, so the object it pointed to may already
    // be gone.
    return std::any_of(objects_.begin(), objects_.end(),
                       [&](const auto& owned) { return owned.get() == object && !owned->destroyed_; });
}

void Scene::FlushDestroyed() {
    if (!hasDestroyed_) return;
    hasDestroyed_ = false;
    Reshaped();
    for (auto& object : objects_) {
        // An object deactivated earlier had its OnDisable then, and a call here would repeat it.
        if (!object->destroyed_ || !object->activeInHierarchy()) continue;
        for (auto& component : object->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour != nullptr && behaviour->awoken_ && behaviour->enabled_) behaviour->OnDisable();
        }
    }
    // Cut the doomed subtrees loose first so no survivor keeps a pointer into them.
    for (auto& object : objects_)
        if (object->destroyed_ && object->transform().parent() != nullptr &&
            !object->transform().parent()->gameObject().destroyed_)
            object->transform().Detach();
    // Held apart so that the destructors run only once objects_ has neither marked nor empty
    // entries.
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (auto& object : objects_)
        if (object->destroyed_) doomed.push_back(std::move(object));
    // Drops the nulls left by the moves and keeps the survivors in creation order.
    std::erase(objects_, nullptr);
    while (!doomed.empty()) doomed.pop_back();
}

}  // namespace engine
