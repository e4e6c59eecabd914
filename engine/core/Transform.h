// Position, rotation and scale of a game object, relative to its parent.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// Part of its game object (never separate from it). Children are not owned: the scene owns every
// object, and destroying a parent destroys its children with it.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return *owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position) {
        localPosition_ = position;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) {
        localRotation_ = glm::normalize(rotation);
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) {
        localScale_ = scale;
        Moved();
    }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Euler(degrees);
        Moved();
    }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * kForward; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 right() const { return rotation() * kRight; }

    // Kept from one call to the next until this transform or one above it changes.
    Matrix4 localToWorldMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;

    // Turns the forward axis towards a point in world space, the up axis towards worldUp.
    void LookAt(Vector3 target, Vector3 worldUp = kUp);
    void LookAt(const Transform& target, Vector3 worldUp = kUp) { LookAt(target.position(), worldUp); }
    // Moves by `offset` along this object's own axes (Self) or the world's.
    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    // Turns by Euler angles in degrees about this object's own axes (Self) or the world's.
    void Rotate(Vector3 degrees, Space relativeTo = Space::Self);

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when worldPositionStays, else the local ones.
    // Refuses (does nothing) when the new parent is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // Moves this transform to the end (drawn last, on top) or the front of its parent's children;
    // nothing without a parent.
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A direct child by name, or a path of names separated by '/'; nullptr when there is none.
    Transform* Find(std::string_view path) const;

private:
    friend class Scene;
    void Detach();
    // The world matrix of this transform and of everything below it must be made again. A stale
    // transform's children are stale too, so the walk stops at one already marked.
    void Moved();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_ = Identity();
    Vector3 localScale_{1.0f};
    // Most of a scene stands still, while every frame asks where it is (drawing, the picture's
    // fingerprint, physics): the product down from the root is made only after a change.
    mutable Matrix4 world_{1.0f};
    mutable bool worldStale_ = true;
};

}  // namespace engine
