// The base of everything attached to a game object: behaviours, and later colliders, renderers and
// widgets.
#pragma once

namespace engine {

class GameObject;
class Transform;
class World;

// What the walks of every drawn frame over the whole scene look for (the main camera and light,
// the meshes and particles drawn, the UI's canvases, rectangles, texts and images, the bodies
// colliders belong to). A game object keeps the roles of its components together, so
// those walks pass over the rest, most of the scene (the UI's objects), without a type test per
// component: a dynamic cast is dearer than anything else such a walk does.
namespace roles {
constexpr unsigned kNone = 0;
constexpr unsigned kMesh = 1u << 0;
constexpr unsigned kParticles = 1u << 1;
constexpr unsigned kCamera = 1u << 2;
constexpr unsigned kLight = 1u << 3;
constexpr unsigned kCanvas = 1u << 4;
constexpr unsigned kRigidbody = 1u << 5;
constexpr unsigned kText = 1u << 6;
constexpr unsigned kImage = 1u << 7;
constexpr unsigned kRect = 1u << 8;
constexpr unsigned kCount = 9;  // roles above, one bit each
}  // namespace roles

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
    // Which of the roles above this component plays: fixed for its life (its object keeps them
    // together from the attaching on), so a walk may ask instead of testing the type.
    virtual unsigned roles() const { return roles::kNone; }

protected:
    // Called once the component belongs to its game object, so gameObject() and world() work:
    // where colliders and bodies make themselves known to their world's physics.
    virtual void Attached() {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace engine
