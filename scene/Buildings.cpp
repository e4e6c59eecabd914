#include "scene/Buildings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Resources.h"
#include "scene/Art.h"
#include "scene/BuildingArt.h"
#include "scene/LowPolyCar.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"

namespace scene {

namespace {

using engine::MeshBuilder;
using engine::Vector3;

constexpr float kWall = 1.2f;        // wall thickness
constexpr float kDoorWidth = 0.55f;  // of the building's width
constexpr float kDoorHeight = 0.7f;  // of its height
constexpr float kSignTilt = 45.0f;   // the roof sign leans back towards the overview camera

using buildingart::Kind;
using buildingart::Look;

struct Plan {
    size_t index;     // in the order of names::kBuildings
    const char* key;  // its entry under /buildings in the scene values
    Vector3 position;
    Look look;
    const char* name() const { return names::kBuildings[index]; }
};

engine::Color Hex(unsigned rgb) { return engine::ColorFromHex(rgb); }

// The walls that stay: the back and the two sides, with a darker plinth that stands the building
// on the ground and, from the second model on, a stripe in the building's colour. The front
// (towards the overview camera, -Z) and the roof are the shell.
std::shared_ptr<engine::Mesh> StandingWalls(const Look& look, float h, int tier) {
    const float w = look.size.x, d = look.size.z;
    const engine::Color wall = Hex(look.wall), plinth = Hex(0x8A8478), stripe = Hex(look.roof);
    std::vector<MeshBuilder::Part> parts = {
        art::At(MeshBuilder::Box(Vector3(w, h, kWall), wall), Vector3(0.0f, h / 2, d / 2 - kWall / 2)),
        art::At(MeshBuilder::Box(Vector3(kWall, h, d), wall), Vector3(w / 2 - kWall / 2, h / 2, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(kWall, h, d), wall), Vector3(-w / 2 + kWall / 2, h / 2, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(w + 0.4f, 2.0f, kWall + 0.4f), plinth), Vector3(0.0f, 1.0f, d / 2 - kWall / 2)),
        art::At(MeshBuilder::Box(Vector3(kWall + 0.4f, 2.0f, d + 0.4f), plinth), Vector3(w / 2 - kWall / 2, 1.0f, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(kWall + 0.4f, 2.0f, d + 0.4f), plinth), Vector3(-w / 2 + kWall / 2, 1.0f, 0.0f)),
    };
    if (tier >= 2)
        for (const float side : {-1.0f, 1.0f})
            parts.push_back(art::At(MeshBuilder::Box(Vector3(kWall + 0.3f, 2.0f, d + 0.3f), stripe),
                                    Vector3(side * (w / 2 - kWall / 2), h * 0.62f, 0.0f)));
    return MeshBuilder::Merge(parts);
}

std::shared_ptr<engine::Mesh> FrontWall(const Look& look, float h, int tier) {
    const float w = look.size.x, z = -look.size.z / 2 + kWall / 2;
    const float door = w * kDoorWidth, doorHeight = look.size.y * kDoorHeight, pier = (w - door) / 2;
    const engine::Color wall = Hex(look.wall);
    std::vector<MeshBuilder::Part> parts = {
        art::At(MeshBuilder::Box(Vector3(pier, h, kWall), wall), Vector3(-(door + pier) / 2, h / 2, z)),
        art::At(MeshBuilder::Box(Vector3(pier, h, kWall), wall), Vector3((door + pier) / 2, h / 2, z)),
        art::At(MeshBuilder::Box(Vector3(door, h - doorHeight, kWall), wall), Vector3(0.0f, (h + doorHeight) / 2, z)),
        // The door's frame in the building's colour shows where to go in.
        art::At(MeshBuilder::Box(Vector3(door + 2.0f, 1.4f, kWall + 0.4f), Hex(look.roof)),
                Vector3(0.0f, doorHeight + 0.7f, z)),
    };
    if (tier >= 2)
        parts.push_back(art::At(MeshBuilder::Box(Vector3(w + 0.3f, 2.0f, kWall + 0.3f), Hex(look.roof)),
                                Vector3(0.0f, h * 0.62f + (h * 0.62f < doorHeight + 2.0f ? 3.0f : 0.0f), z)));
    return MeshBuilder::Merge(parts);
}

// Rows of windows along the office's front, one row a floor.
std::shared_ptr<engine::Mesh> OfficeWindows(const Look& look, float h) {
    std::vector<MeshBuilder::Part> windows;
    const float z = -look.size.z / 2 - 0.3f;
    for (float y = 18.0f; y < h - 4.0f; y += 8.0f)
        for (const float x : {-22.0f, -12.0f, 12.0f, 22.0f})
            windows.push_back(art::At(MeshBuilder::Box(Vector3(6.0f, 5.0f, 0.4f)), Vector3(x, y, z)));
    return MeshBuilder::Merge(windows);
}

// The building's own object with its collider and its viewpoint inside; the models hang under it.
engine::GameObject& BuildBuilding(engine::Scene& scene, const SceneValues& values, const Plan& plan) {
    const std::string at = std::string("/buildings/") + plan.key;
    const Vector3 size = plan.look.size;
    engine::GameObject& building = art::Group(scene, nullptr, plan.name(), values.GetVector3(at + "/position", plan.position));
    auto& collider = building.AddComponent<engine::BoxCollider>();
    collider.center = Vector3(0.0f, size.y / 2 + 1.0f, 0.0f);
    collider.size = Vector3(size.x + 4.0f, size.y + 2.0f, size.z + 4.0f);

    // The viewpoint is placed in the world (the values are world positions), under the building.
    engine::GameObject& viewpoint =
        art::Group(scene, &building.transform(), std::string(plan.name()) + names::kViewpointSuffix);
    const Vector3 origin = building.transform().position();
    viewpoint.transform().SetPosition(
        values.GetVector3(at + "/cameraPosition", origin + Vector3(0.0f, size.y + 10.0f, -size.z)));
    viewpoint.transform().SetEulerAngles(values.GetVector3(at + "/cameraRotation", Vector3(42.0f, 0.0f, 0.0f)));
    return building;
}

float SignWidth(const Look& look) { return std::min(look.size.x * 0.55f, 34.0f); }

// Model `model` of the building: its walls, its shell (front wall, roof, roof sign: see-through
// while the camera is inside), what stands round it and its interior. Models grow through tiers
// 1 … 6; the paint garage and the dyno start as a plot and are built in their second model. The
// roof sign is the same at every tier: its one mesh is shared.
engine::Transform& BuildModel(engine::Scene& scene, engine::GameObject& building, const Plan& plan, int model,
                              const std::shared_ptr<engine::Mesh>& sign) {
    engine::Transform& group =
        art::Group(scene, &building.transform(), names::ModelName(plan.index, model)).transform();
    const int firstBuilt = names::kFirstBuiltModels[plan.index];
    const Look& look = plan.look;
    if (model < firstBuilt) {
        art::Shape(scene, &group, group.gameObject().name() + " Plot", buildingart::Plot(look), art::Paint(0xFFFFFF),
                   Vector3(0.0f));
        // The emblem on a board by the road tells what is to be built here.
        art::Shape(scene, &group, group.gameObject().name() + " Board", buildingart::Emblem(look.kind, 22.0f),
                   art::Paint(0xFFFFFF), Vector3(-look.size.x * 0.15f, 10.0f, -look.size.z / 2 - 2.0f),
                   Vector3(kSignTilt * 0.5f, 0.0f, 0.0f));
        return group;
    }
    const int tier = model - firstBuilt + 1;
    const float h = buildingart::HeightOf(look, tier);
    const std::string shell = names::ShellPrefix(plan.index, model);
    const std::string name = group.gameObject().name();
    // The models after the first are hidden at the start and most wait long to be shown, if ever:
    // their objects are all here (found by name, faded, swapped), their meshes made on first draw.
    const bool later = model > 1;
    const auto shape = [&](const std::string& object, art::MeshMaker make, unsigned rgb, bool fading,
                           Vector3 position = Vector3(0.0f), Vector3 euler = Vector3(0.0f)) {
        art::MadeShape(scene, &group, object, std::move(make), later, fading ? art::FadingPaint(rgb) : art::Paint(rgb),
                       position, euler);
    };
    shape(name + " Floor", [look] { return MeshBuilder::Box(Vector3(look.size.x, 0.6f, look.size.z)); }, 0xB9BCC0,
          false, Vector3(0.0f, 0.3f, 0.0f));
    shape(name + " Walls", [look, h, tier] { return StandingWalls(look, h, tier); }, 0xFFFFFF, false);
    shape(shell + names::kShellSuffixes[1], [look, h, tier] { return FrontWall(look, h, tier); }, 0xFFFFFF, true);
    shape(shell + names::kShellSuffixes[0], [look, tier] { return buildingart::Roof(look, tier); }, 0xFFFFFF, true);
    const float signHeight = SignWidth(look) * 0.55f;
    shape(shell + names::kShellSuffixes[2], [sign] { return sign; }, 0xFFFFFF, true,
          Vector3(0.0f, h + 3.6f + signHeight * 0.5f * std::cos(glm::radians(kSignTilt)), -look.size.z / 2 + 2.0f),
          Vector3(kSignTilt, 0.0f, 0.0f));
    if (look.kind == Kind::Office)
        shape(shell + " Windows", [look, h] { return OfficeWindows(look, h); }, 0x8FD3F4, true);
    if (buildingart::HasOutbuildings(look, tier))
        shape(name + " Grounds", [look, tier] { return buildingart::Outbuildings(look, tier); }, 0xFFFFFF, false);
    buildingart::Interior(scene, group, look, tier, later);
    return group;
}

// Every model of the building, the first one showing; the model controller swaps them.
engine::GameObject& BuildModels(engine::Scene& scene, const SceneValues& values, const Plan& plan) {
    engine::GameObject& building = BuildBuilding(scene, values, plan);
    const std::shared_ptr<engine::Mesh> sign = buildingart::Emblem(plan.look.kind, SignWidth(plan.look));
    for (int model = 1; model <= names::kModels; ++model)
        BuildModel(scene, building, plan, model, sign).gameObject().SetActive(model == 1);
    return building;
}

// The car, its display wings and the painted pieces stay when the garage's model changes, so they
// hang under the garage itself (the car under the scene's root: it drives off); the rest comes and
// goes with the models.
void GarageInterior(engine::Scene& scene, const engine::Resources& resources, engine::GameObject& garage) {
    engine::Transform& model = garage.transform();
    const auto paint = resources.Get<engine::Material>("Models/Buildings/Garage/0/Material");
    // Two lines in the team's colour mark the car's bay.
    art::Shape(scene, &model, names::kGarageParts[0],
               MeshBuilder::Merge(
                   {art::At(MeshBuilder::Box(Vector3(1.6f, 0.1f, 44.0f)), Vector3(-9.0f, 0.0f, 0.0f)),
                    art::At(MeshBuilder::Box(Vector3(1.6f, 0.1f, 44.0f)), Vector3(9.0f, 0.0f, 0.0f))}),
               paint, Vector3(0.0f, 0.65f, 0.0f));
    art::Shape(scene, &model, names::kGarageParts[1], MeshBuilder::Box(Vector3(30.0f, 14.0f, 0.5f)), paint,
               Vector3(-22.0f, 12.0f, 28.6f));
    engine::Transform& display =
        art::Group(scene, &model, "Garage Wing Display", Vector3(22.0f, 12.0f, 28.2f)).transform();
    BuildDisplayWings(scene, resources, display, 'R');
    engine::GameObject& car = BuildCar(scene, resources, nullptr, 'R');
    car.transform().SetPosition(model.position() + Vector3(0.0f, 0.6f, 0.0f));
    car.transform().SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));  // nose to the door
}

// The second car's section beside the garage, hidden until the garage's second model.
void GarageLeft(engine::Scene& scene, const engine::Resources& resources, const SceneValues& values, const Look& garage) {
    const Look left{Kind::Garage, Vector3(56.0f, garage.size.y - 4.0f, garage.size.z), garage.wall, garage.roof,
                    garage.trim};
    engine::GameObject& section = art::Group(scene, nullptr, names::kGarageLeft,
                                             values.GetVector3("/buildings/garageLeft/position", Vector3(-76.0f, 0.0f, 0.0f)));
    engine::Transform* at = &section.transform();
    art::Shape(scene, at, "Garage Left Floor", MeshBuilder::Box(Vector3(left.size.x, 0.6f, left.size.z)),
               art::Paint(0xB9BCC0), Vector3(0.0f, 0.3f, 0.0f));
    art::Shape(scene, at, "Garage Left Walls", StandingWalls(left, left.size.y, 2), art::Paint(0xFFFFFF), Vector3(0.0f));
    art::Shape(scene, at, "Garage Left Roof", buildingart::Roof(left, 1), art::Paint(0xFFFFFF), Vector3(0.0f));
    engine::Transform& display =
        art::Group(scene, at, "Garage Left Wing Display", Vector3(16.0f, 12.0f, 28.2f)).transform();
    BuildDisplayWings(scene, resources, display, 'L');
    engine::GameObject& car = BuildCar(scene, resources, at, 'L');
    car.transform().SetLocalPosition(Vector3(0.0f, 0.6f, 0.0f));
    car.transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    section.SetActive(false);
}

void DynoRollers(engine::Scene& scene, engine::Transform& dyno) {
    // The rollers lie across the car's path under its two axles, turning about their X axis; they
    // belong to the building so that the game finds the same two whatever the model.
    for (size_t i = 0; i < names::kDynoRollers.size(); ++i)
        art::Shape(scene, &dyno, names::kDynoRollers[i], MeshBuilder::Cylinder(1.4f, 12.0f, 10), art::Paint(0xF2C12E),
                   Vector3(0.0f, 0.8f, i == 0 ? -6.5f : 6.2f), Vector3(0, 0, 90));
}

}  // namespace

void BuildBuildings(engine::Scene& scene, const engine::Resources& resources, const SceneValues& values) {
    // Sizes and colours: walls, roof (the building's colour), trim.
    const Plan garage{0, "garage", Vector3(0.0f), {Kind::Garage, Vector3(90.0f, 32.0f, 60.0f), 0xF3EEE2, 0xD63A2F, 0x23272E}};
    const Plan paint{1, "paint", Vector3(-95.0f, 0.0f, 140.0f), {Kind::Paint, Vector3(70.0f, 26.0f, 56.0f), 0xF3EEE2, 0xF08A24, 0xB85C10}};
    const Plan dyno{2, "dyno", Vector3(95.0f, 0.0f, 140.0f), {Kind::Dyno, Vector3(70.0f, 28.0f, 56.0f), 0xE9EDF2, 0x2F6FD6, 0xF2C12E}};
    const Plan aero{3, "aero", Vector3(-95.0f, 0.0f, -135.0f), {Kind::Aero, Vector3(80.0f, 22.0f, 50.0f), 0xE9EDF2, 0x1FA39A, 0x0E6D66}};
    const Plan office{4, "office", Vector3(100.0f, 0.0f, -135.0f), {Kind::Office, Vector3(60.0f, 44.0f, 52.0f), 0xF6F1E7, 0xF2C230, 0x8A6A10}};

    GarageInterior(scene, resources, BuildModels(scene, values, garage));
    GarageLeft(scene, resources, values, garage.look);
    BuildModels(scene, values, paint);
    DynoRollers(scene, BuildModels(scene, values, dyno).transform());
    BuildModels(scene, values, aero);
    BuildModels(scene, values, office);
}

}  // namespace scene
