/*
 * Stores only the local position, rotation and scale, and derives world values by going up the
 * parent links. Setters that take world values convert them into the parent's space, then mark the
 * cached matrices from here down as stale through Moved(). A link between two transforms has two
 * sides, the child's parent_ and the parent's children_ list, and they must change together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

// Children still listed here become roots. Their parent_ is cleared before anything else, as it
// would otherwise point at a destroyed transform; their local values stay, so their world
// placement changes.
Transform::~Transform() {
    Detach();
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        child->Moved();
        child->owner_->RefreshActiveInHierarchy();
    }
}

Matrix4 Transform::localToWorldMatrix() const {
    if (!worldStale_) return world_;
    const Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(Matrix4(1.0f), localScale_);
    // The parent's matrix is refreshed first, so a fresh matrix has only fresh ones above it.
    // Moved() relies on this when it stops at a transform already marked.
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldStale_ = false;
    return world_;
}

void Transform::Moved() {
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* child : children_) child->Moved();
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) is
    // stored as (2, 0, 0).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    Moved();
}

Quaternion Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Quaternion r = glm::normalize(rotation);
    // World rotation is parent * local, so the local part is inverse(parent) * world. Normalising
    // keeps rounding errors from building up over repeated turns.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : r;
    Moved();
}

Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

Vector3 Transform::TransformPoint(Vector3 point) const {
    return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(point, 1.0f));
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    // Only the rotation is undone, not position or scale, so the direction keeps its length.
    return glm::inverse(rotation()) * direction;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    const Vector3 direction = target - position();
    if (glm::length(direction) < 1e-6f) return;  // already there: no direction to face
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 degrees, Space relativeTo) {
    // The side of the multiplication picks the axes: the new turn on the right acts about the
    // object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Euler(degrees));
    else
        SetRotation(Euler(degrees) * rotation());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::Detach() {
    if (parent_ == nullptr) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent != nullptr && parent->IsChildOf(*this)) return;  // would make a cycle
    const bool wasActive = owner_->activeInHierarchy();
    // The world values must be read before Detach(), because they are worked out through the old
    // parent_.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    Moved();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.0f);
        // Divides per component: a world scale of 6 under a parent scale of 2 is stored as 3. If a
        // component of the parent's scale is zero, the world scale is stored undivided, which
        // avoids dividing by zero.
        localScale_ =
            glm::all(glm::notEqual(parentScale, Vector3(0.0f))) ? worldScale / parentScale : worldScale;
        Moved();
    }
    owner_->HierarchyActivationChanged(wasActive);
}

void Transform::SetAsLastSibling() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    // Rotating moves this one entry and keeps the others in order: for B in [A, B, C] the result
    // is [A, C, B].
    std::rotate(it, it + 1, siblings.end());
}

void Transform::SetAsFirstSibling() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    std::rotate(siblings.begin(), it, it + 1);
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search below this child goes on to the next sibling, so with two children named
        // "A", the path "A/B" is found even if only the second has a "B".
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
