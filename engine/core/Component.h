// The base of everything attached to a game object: behaviours, and later colliders, renderers and
// widgets.
#pragma once

namespace engine {

class GameObject;
class Transform;
class World;

// Owned by its game object and destroyed with it; never copied.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

protected:
    // Called once the component belongs to its game object, so gameObject() and world() work:
    // where colliders and bodies make themselves known to their world's physics.
    virtual void Attached() {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace engine
