#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Physics::SendTriggerEnter(GameObject& object, Collider& other) {
    // By index: a handler may add components to its own object.
    for (size_t i = 0; i < object.components().size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(object.components()[i].get());
        if (behaviour != nullptr && behaviour->awoken_ && behaviour->isActiveAndEnabled())
            behaviour->OnTriggerEnter(other);
    }
}

// The collider's own object hears of the overlap, and so does its body's object when that is
// another one: a car whose collider sits on a child still learns it entered a zone.
void Physics::Notify(Collider& collider, Rigidbody* body, Collider& other) {
    SendTriggerEnter(collider.gameObject(), other);
    if (body != nullptr && &body->gameObject() != &collider.gameObject())
        SendTriggerEnter(body->gameObject(), other);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) const {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : colliders_) {
        if (((layerMask >> collider->gameObject().layer()) & 1u) == 0 || !collider->IsLive()) continue;
        const float limit = nearest ? nearest->distance : maxDistance;
        const auto entry = collider->WorldBox().Raycast(ray, limit);
        if (!entry || (nearest && entry->distance >= nearest->distance)) continue;
        nearest = RaycastHit{collider, &collider->gameObject(), ray.GetPoint(entry->distance), entry->normal,
                             entry->distance};
    }
    return nearest;
}

void Physics::BeforeUpdate() { Step(world_.time().deltaTime); }

void Physics::Step(float deltaTime) {
    // Bodies move first so that this frame's triggers see where they are now.
    MoveBodies(deltaTime);
    ReportTriggerEnters();
}

void Physics::MoveBodies(float deltaTime) {
    for (Rigidbody* body : bodies_) {
        GameObject& object = body->gameObject();
        if (body->isKinematic || object.isDestroyed() || !object.activeInHierarchy()) continue;
        if (body->useGravity) body->velocity += gravity * deltaTime;
        Transform& t = object.transform();
        t.SetPosition(t.position() + body->velocity * deltaTime);
    }
}

void Physics::ReportTriggerEnters() {
    const auto alignedBoxesMeet = [](const LiveCollider& a, const LiveCollider& b) {
        const Vector3 gap = glm::abs(a.box.center - b.box.center);
        const Vector3 reach = a.aligned + b.aligned;
        return gap.x <= reach.x && gap.y <= reach.y && gap.z <= reach.z;
    };
    std::vector<LiveCollider>& live = live_;
    live.clear();
    bool anyTrigger = false;
    for (Collider* collider : colliders_) {
        if (!collider->IsLive()) continue;
        const OrientedBox box = collider->WorldBox();
        live.push_back(LiveCollider{collider, box, box.AlignedHalfExtents(), collider->attachedRigidbody()});
        anyTrigger = anyTrigger || collider->isTrigger;
    }

    std::vector<std::pair<std::uint64_t, std::uint64_t>>& overlapping = overlapping_;
    std::vector<std::pair<size_t, size_t>>& entered = entered_;
    overlapping.clear();
    entered.clear();
    // Room for a pair per collider, live or not, in both of the buffers that take turns as
    // contacts_: triggers meeting others then cost no allocation (the traffic's cars meet all the
    // time), and a collider switched on does not grow them either.
    overlapping.reserve(colliders_.size());
    entered.reserve(colliders_.size());
    if (anyTrigger) {
        for (size_t i = 0; i < live.size(); ++i) {
            for (size_t j = i + 1; j < live.size(); ++j) {
                const LiveCollider& a = live[i];
                const LiveCollider& b = live[j];
                if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
                if (&a.collider->gameObject() == &b.collider->gameObject()) continue;
                if (a.body != nullptr && a.body == b.body) continue;
                if (!alignedBoxesMeet(a, b) || !a.box.Overlaps(b.box)) continue;
                // Colliders are kept in creation order and ids grow, so a's id is the lower one.
                const std::pair<std::uint64_t, std::uint64_t> pair{a.collider->id_, b.collider->id_};
                overlapping.push_back(pair);
                if (!std::binary_search(contacts_.begin(), contacts_.end(), pair)) entered.emplace_back(i, j);
            }
        }
    }
    std::sort(overlapping.begin(), overlapping.end());
    contacts_.swap(overlapping);

    for (const auto& [i, j] : entered) {
        Collider& a = *live[i].collider;
        Collider& b = *live[j].collider;
        // A handler of an earlier pair may have switched one of these off: then it is not reported.
        if (!a.IsLive() || !b.IsLive()) continue;
        Notify(a, live[i].body, b);
        Notify(b, live[j].body, a);
    }
}

void Physics::Add(Collider& collider) {
    collider.id_ = ++nextColliderId_;
    colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    ForgetContacts(collider);
}

void Physics::Add(Rigidbody& body) { bodies_.push_back(&body); }

void Physics::Remove(Rigidbody& body) { std::erase(bodies_, &body); }

void Physics::ForgetContacts(const Collider& collider) {
    std::erase_if(contacts_, [&](const auto& pair) {
        return pair.first == collider.id_ || pair.second == collider.id_;
    });
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    World* world = World::Current();
    if (world == nullptr) return std::nullopt;
    const Physics* physics = world->FindSystem<Physics>();
    return physics ? physics->Raycast(ray, maxDistance, layerMask) : std::nullopt;
}

}  // namespace engine
