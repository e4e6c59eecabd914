// The pieces the buildings' models are drawn from: each building's emblem, its interior and its
// silhouette per model, shared by scene/Buildings.cpp and the files that draw them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/MeshBuilder.h"

namespace engine {
class Mesh;
class Scene;
class Transform;
}  // namespace engine

namespace scene::buildingart {

// Which building a drawing is for, in the order of the Buildings enumeration.
enum class Kind { Garage, Paint, Dyno, Aero, Office };

// A building's size and colours. Width runs along X, depth along Z; the front (towards the
// overview camera) is at -Z.
struct Look {
    Kind kind;
    engine::Vector3 size;
    unsigned wall, roof, trim;
};

// How a model number grows a building: taller, and with more on its roof and round it.
float HeightOf(const Look& look, int tier);

// The emblem board that stands on the roof's front edge, tilted back to face the overview
// camera: a tyre and spanner, a spray can, a gauge, a fan or a trophy, in vertex colours on a
// board `width` wide (its face towards -Z, centred on the origin).
std::shared_ptr<engine::Mesh> Emblem(Kind kind, float width);

// The roof of model `tier` (including what stands on it, other than the emblem), in vertex colours.
std::shared_ptr<engine::Mesh> Roof(const Look& look, int tier);
// What stands round the building from a model on: towers, masts, stacks, flags; null before the
// first tier that has any (HasOutbuildings).
std::shared_ptr<engine::Mesh> Outbuildings(const Look& look, int tier);
bool HasOutbuildings(const Look& look, int tier);

// The props inside model `tier`, under `model`: tools, tyre stacks, a lift, lights and the like.
// With `later`, their meshes are made when first drawn (a model hidden at the start).
void Interior(engine::Scene& scene, engine::Transform& model, const Look& look, int tier, bool later = false);

// A construction plot in the building's footprint: the look of a building not yet built.
std::shared_ptr<engine::Mesh> Plot(const Look& look);

}  // namespace scene::buildingart
