/*
 * Keeps an object's cached active state and its components in step with the scene tree, and tells
 * behaviours when they are switched on or off. SetActive changes the object's own flag, the cached
 * state of the subtree is then worked out again, and behaviours are told last, if the effective
 * state changed. Components reach the transform and the world through the owner that Attach sets.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    World& owner = world();
    for (auto& component : components_)
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) owner.Unregister(*behaviour);
    // Components go before the transform, newest first, so none sees an owner half taken apart.
    while (!components_.empty()) components_.pop_back();
}

World& GameObject::world() const { return scene_->world(); }

void GameObject::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    // The parent's cached flag is relied on here, so the walk has to go from the top down: with
    // the parent at false, a child whose own flag is true still gets false.
    activeInHierarchy_ = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    for (Transform* child : transform_.children()) child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the refresh overwrites it. Under an inactive parent it is false before and
    // after, so no behaviour is called.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    HierarchyActivationChanged(wasActive);
}

void GameObject::HierarchyActivationChanged(bool wasActive) {
    RefreshActiveInHierarchy();
    scene_->Reshaped();
    const bool isActive = activeInHierarchy();
    if (isActive != wasActive) NotifyActivation(isActive);
}

void GameObject::NotifyActivation(bool active) {
    // By index: an OnEnable may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
        if (behaviour == nullptr) continue;
        if (active) {
            if (behaviour->awoken_ && behaviour->enabled_) behaviour->OnEnable();
            world().MarkStartupPending();
        } else {
            if (behaviour->awoken_ && behaviour->enabled_) behaviour->OnDisable();
            // Outside the test above, so a disabled behaviour's routines end too, and after
            // OnDisable, so one started there does not live on.
            behaviour->StopAllRoutines();
        }
    }
    // Children that are inactive themselves see no change.
    for (Transform* child : transform_.children())
        if (child->gameObject().activeSelf_) child->gameObject().NotifyActivation(active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& attached = *component;
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    roles_ |= attached.roles();
    components_.push_back(std::move(component));
    scene_->Reshaped();
    if (behaviour != nullptr) world().Register(*behaviour);
    // Comes last, when the component is already owned, listed and, if it is a behaviour,
    // registered.
    attached.Attached();
}

}  // namespace engine
