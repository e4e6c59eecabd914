// The compound's low-poly art kit: flat-coloured materials and shapes placed under a parent, and
// placed parts for merging static pieces into one mesh.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace scene::art {

std::shared_ptr<engine::Material> Paint(unsigned rgb);
// A shell material: carries "_Opacity" at 1 so a fade can take it down to see-through and back.
std::shared_ptr<engine::Material> FadingPaint(unsigned rgb);

// A part for MeshBuilder::Merge: `mesh` moved to `position`, turned by `euler` degrees.
engine::MeshBuilder::Part At(std::shared_ptr<const engine::Mesh> mesh, engine::Vector3 position,
                             engine::Vector3 euler = engine::Vector3(0.0f));
// Adds a box of `size` in colour `rgb` to `parts`, centred at `at`, turned by `euler` degrees.
void Box(std::vector<engine::MeshBuilder::Part>& parts, engine::Vector3 size, unsigned rgb, engine::Vector3 at,
         engine::Vector3 euler = engine::Vector3(0.0f));
// Adds an upright cylinder of `radius` and `height` in colour `rgb` to `parts`, standing on `foot`.
void Post(std::vector<engine::MeshBuilder::Part>& parts, float radius, float height, unsigned rgb,
          engine::Vector3 foot, int segments = 10);

// A drawn object under `parent` (the scene's root when none) at a local position and rotation.
engine::GameObject& Shape(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                          std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                          engine::Vector3 position, engine::Vector3 euler = engine::Vector3(0.0f));

// What makes a shape's mesh, for a shape whose mesh may be made later.
using MeshMaker = std::function<std::shared_ptr<engine::Mesh>()>;
// As Shape, with the mesh from `make`: made at once, or with `later` only when the object is first
// drawn (an object hidden at the start that may never be shown).
engine::GameObject& MadeShape(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              MeshMaker make, bool later, std::shared_ptr<engine::Material> material,
                              engine::Vector3 position, engine::Vector3 euler = engine::Vector3(0.0f));

// An empty object: a group or a marker such as a viewpoint.
engine::GameObject& Group(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                          engine::Vector3 position = engine::Vector3(0.0f),
                          engine::Vector3 euler = engine::Vector3(0.0f));

// A box collider fitted to the mesh the object draws (the object's own space).
void FitCollider(engine::GameObject& object);

}  // namespace scene::art
