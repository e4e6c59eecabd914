// The physics of one world: ray casts against colliders, trigger enter events and the simple
// rigid-body step.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Ray.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// Every layer (bit n of a mask stands for layer n).
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // outward normal of the face the ray entered through
    float distance = 0.0f;
};

// A WorldSystem, created by the first collider or body of a world (or by Of()). It steps before
// every frame's Update: first the bodies move, then colliders that began to overlap a trigger
// since the previous step are reported to OnTriggerEnter of the behaviours on both objects (and on
// the object of each collider's attached body, when that is another one). Pairs on the same object
// or the same body never report. Dispatch follows collider creation order.
class Physics final : public WorldSystem {
public:
    explicit Physics(World& world) : world_(world) {}

    static Physics& Of(World& world) { return world.System<Physics>(); }

    Vector3 gravity{0.0f, -9.81f, 0.0f};

    // The nearest collider the ray enters within maxDistance, among live colliders whose object's
    // layer is in layerMask. Trigger volumes are hit like any collider; keep them on layers the
    // mask leaves out when they must not catch taps. Equally near hits go to the older collider.
    std::optional<RaycastHit> Raycast(const Ray& ray,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = kAllLayers) const;

    // One physics step of deltaTime seconds; the frame runs it with the scaled frame time.
    void Step(float deltaTime);
    void BeforeUpdate() override;

    size_t ColliderCount() const { return colliders_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void ForgetContacts(const Collider& collider);
    void MoveBodies(float deltaTime);
    void ReportTriggerEnters();
    static void Notify(Collider& collider, Rigidbody* body, Collider& other);
    static void SendTriggerEnter(GameObject& object, Collider& other);

    World& world_;
    std::vector<Collider*> colliders_;  // creation order
    std::vector<Rigidbody*> bodies_;
    std::uint64_t nextColliderId_ = 0;
    // Pairs (lower id, higher id) of colliders that overlapped at the last step, sorted.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> contacts_;
    // Working lists of each step, kept so that a step allocates nothing once they have grown.
    struct LiveCollider {
        Collider* collider;
        OrientedBox box;
        Vector3 aligned;  // half extents of the axis-aligned box around it
        Rigidbody* body;
    };
    std::vector<LiveCollider> live_;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> overlapping_;
    std::vector<std::pair<size_t, size_t>> entered_;  // indices into live_
};

// Raycast in the current world; none when there is no world.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  std::uint32_t layerMask = kAllLayers);

}  // namespace engine
