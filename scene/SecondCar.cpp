#include "scene/SecondCar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "scene/SceneNames.h"
#include "ui/SecondCarScript.h"

namespace scene {

namespace {

using engine::Vector3;

// Grows [low, high] over the drawn mesh of `part`, in the space of `frame` (no rotation in between).
void Cover(const engine::GameObject* part, const engine::Transform& frame, Vector3& low, Vector3& high) {
    const auto* renderer = part != nullptr ? part->GetComponent<engine::MeshRenderer>() : nullptr;
    if (renderer == nullptr || !renderer->mesh) return;
    const Vector3 offset = part->transform().position() - frame.position();
    low = glm::min(low, renderer->mesh->boundsMin() + offset);
    high = glm::max(high, renderer->mesh->boundsMax() + offset);
}

}  // namespace

void AddSecondCar(engine::World& world) {
    engine::Scene& scene = world.scene();
    engine::GameObject* garage = scene.Find(names::kGarage);
    engine::GameObject* left = scene.Find(names::kGarageLeft);
    auto* collider = garage != nullptr ? garage->GetComponent<engine::BoxCollider>() : nullptr;
    if (left == nullptr || collider == nullptr) return;
    auto& script = scene.CreateObject("SecondCarScript").AddComponent<vantrel::SecondCarScript>();
    script.garageLeft = left;
    script.garageCollider = collider;
    script.oneCarCenter = collider->center;
    script.oneCarSize = collider->size;
    // The section's walls and roof, and the garage's own box, make the box for both cars.
    Vector3 low = collider->center - collider->size * 0.5f;
    Vector3 high = collider->center + collider->size * 0.5f;
    for (const char* part : {"Garage Left Walls", "Garage Left Roof"})
        Cover(scene.Find(std::string(names::kGarageLeft) + "/" + part), garage->transform(), low, high);
    script.twoCarsCenter = (low + high) * 0.5f;
    script.twoCarsSize = high - low;
}

}  // namespace scene
