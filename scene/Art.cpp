/*
 * Turns colours, sizes and positions into the engine's materials, mesh parts and scene objects.
 * Two paths run side by side: Box and Post hand a fresh mesh to At and append the placed part to
 * the caller's list for a later merge, while Shape and MadeShape place an object through Group and
 * then give it a renderer. FitCollider comes last, as it measures the mesh the renderer already
 * holds.
 */
#include "scene/Art.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Color.h"
#include "engine/render/MeshRenderer.h"

namespace scene::art {

std::shared_ptr<engine::Material> Paint(unsigned rgb) {
    auto material = std::make_shared<engine::Material>();
    material->color = engine::ColorFromHex(rgb);
    return material;
}

std::shared_ptr<engine::Material> FadingPaint(unsigned rgb) {
    auto material = Paint(rgb);
    // Set on the material just made, so a plain Paint of the same colour is left without an
    // opacity value.
    material->SetFloat(engine::Material::kOpacity, 1.0f);
    return material;
}

engine::MeshBuilder::Part At(std::shared_ptr<const engine::Mesh> mesh, engine::Vector3 position,
                             engine::Vector3 euler) {
    engine::MeshBuilder::Part part;
    part.mesh = std::move(mesh);
    // The rotation stands on the right and so applies first: the part turns about its own origin
    // and is then moved. The other way round, the turn would swing it about the world origin.
    part.transform = glm::translate(engine::Matrix4(1.0f), position) * glm::mat4_cast(engine::Euler(euler));
    return part;
}

void Box(std::vector<engine::MeshBuilder::Part>& parts, engine::Vector3 size, unsigned rgb, engine::Vector3 at,
         engine::Vector3 euler) {
    parts.push_back(At(engine::MeshBuilder::Box(size, engine::ColorFromHex(rgb)), at, euler));
}

void Post(std::vector<engine::MeshBuilder::Part>& parts, float radius, float height, unsigned rgb,
          engine::Vector3 foot, int segments) {
    // The cylinder is centred on its origin, so lifting it by half its height puts its bottom on
    // the foot: a foot at y 2 and a height of 10 give a centre at y 7.
    parts.push_back(At(engine::MeshBuilder::Cylinder(radius, height, segments, engine::ColorFromHex(rgb)),
                       foot + engine::Vector3(0, height / 2, 0)));
}

engine::GameObject& Group(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                          engine::Vector3 position, engine::Vector3 euler) {
    engine::GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalEulerAngles(euler);
    return object;
}

engine::GameObject& Shape(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                          engine::Vector3 position, engine::Vector3 euler) {
    engine::GameObject& object = Group(scene, parent, name, position, euler);
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return object;
}

engine::GameObject& MadeShape(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              MeshMaker make, bool later, std::shared_ptr<engine::Material> material,
                              engine::Vector3 position, engine::Vector3 euler) {
    if (!later) return Shape(scene, parent, name, make(), std::move(material), position, euler);
    // The renderer starts with a null mesh and its final material, and carries the maker until a
    // mesh is needed.
    engine::GameObject& object = Shape(scene, parent, name, nullptr, std::move(material), position, euler);
    object.GetComponent<engine::MeshRenderer>()->meshMaker = std::move(make);
    return object;
}

void FitCollider(engine::GameObject& object) {
    const auto* renderer = object.GetComponent<engine::MeshRenderer>();
    auto& collider = object.AddComponent<engine::BoxCollider>();
    // Without a mesh to measure, which includes a shape whose mesh is still to be made, the
    // collider stays on the object with its default box.
    if (renderer == nullptr || !renderer->mesh) return;
    // Bounds from -2 to 4 along an axis give a centre of 1 and a size of 6, so a mesh that is off
    // its origin is still covered.
    collider.center = (renderer->mesh->boundsMin() + renderer->mesh->boundsMax()) * 0.5f;
    collider.size = renderer->mesh->boundsMax() - renderer->mesh->boundsMin();
}

}  // namespace scene::art
