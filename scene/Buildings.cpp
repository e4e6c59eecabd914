#include "scene/Buildings.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Resources.h"
#include "scene/Art.h"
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

struct Plan {
    const char* name;
    const char* model;
    const char* key;  // its entry under /buildings in the scene values
    Vector3 position;
    Vector3 size;  // width (X), height, depth (Z)
    unsigned wall;
    unsigned roof;
    unsigned sign;
};

// The building's own object with its collider, and the model with its walls and shell.
struct Built {
    engine::GameObject* building;
    engine::Transform* model;
};

// The walls that stay: the back and the two sides. The front (towards the overview camera, -Z) and
// the roof are the shell.
std::shared_ptr<engine::Mesh> StandingWalls(Vector3 size) {
    const float w = size.x, h = size.y, d = size.z;
    const engine::Color plinth = engine::ColorFromHex(0x8A8478);
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Box(Vector3(w, h, kWall)), Vector3(0.0f, h / 2, d / 2 - kWall / 2)),
        art::At(MeshBuilder::Box(Vector3(kWall, h, d)), Vector3(w / 2 - kWall / 2, h / 2, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(kWall, h, d)), Vector3(-w / 2 + kWall / 2, h / 2, 0.0f)),
        // A darker plinth along the foot of the walls reads as the building standing on the ground.
        art::At(MeshBuilder::Box(Vector3(w + 0.4f, 2.0f, kWall + 0.4f), plinth),
                Vector3(0.0f, 1.0f, d / 2 - kWall / 2)),
        art::At(MeshBuilder::Box(Vector3(kWall + 0.4f, 2.0f, d + 0.4f), plinth),
                Vector3(w / 2 - kWall / 2, 1.0f, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(kWall + 0.4f, 2.0f, d + 0.4f), plinth),
                Vector3(-w / 2 + kWall / 2, 1.0f, 0.0f)),
    });
}

std::shared_ptr<engine::Mesh> FrontWall(Vector3 size) {
    const float w = size.x, h = size.y, z = -size.z / 2 + kWall / 2;
    const float door = w * kDoorWidth, doorHeight = h * kDoorHeight, pier = (w - door) / 2;
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Box(Vector3(pier, h, kWall)), Vector3(-(door + pier) / 2, h / 2, z)),
        art::At(MeshBuilder::Box(Vector3(pier, h, kWall)), Vector3((door + pier) / 2, h / 2, z)),
        art::At(MeshBuilder::Box(Vector3(door, h - doorHeight, kWall)),
                Vector3(0.0f, (h + doorHeight) / 2, z)),
    });
}

// A flat eave with a low gable along X, in the building's roof colour.
std::shared_ptr<engine::Mesh> Roof(Vector3 size) {
    const float w = size.x + 4.0f, d = size.z + 4.0f, h = size.y;
    const float ridge = d * 0.12f;
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Box(Vector3(w, 1.6f, d)), Vector3(0.0f, h + 0.8f, 0.0f)),
        art::At(MeshBuilder::Wedge(Vector3(w - 2.0f, ridge, d / 2 - 1.0f)),
                Vector3(0.0f, h + 1.6f + ridge / 2, -(d / 2 - 1.0f) / 2), Vector3(0, 180, 0)),
        art::At(MeshBuilder::Wedge(Vector3(w - 2.0f, ridge, d / 2 - 1.0f)),
                Vector3(0.0f, h + 1.6f + ridge / 2, (d / 2 - 1.0f) / 2)),
    });
}

Built BuildShell(engine::Scene& scene, const SceneValues& values, const Plan& plan) {
    const std::string at = std::string("/buildings/") + plan.key;
    engine::GameObject& building =
        art::Group(scene, nullptr, plan.name, values.GetVector3(at + "/position", plan.position));
    auto& collider = building.AddComponent<engine::BoxCollider>();
    collider.center = Vector3(0.0f, plan.size.y / 2 + 1.0f, 0.0f);
    collider.size = Vector3(plan.size.x + 4.0f, plan.size.y + 2.0f, plan.size.z + 4.0f);

    engine::Transform* model = &art::Group(scene, &building.transform(), plan.model).transform();
    const std::string name = plan.name;
    art::Shape(scene, model, name + " Floor", MeshBuilder::Box(Vector3(plan.size.x, 0.6f, plan.size.z)),
               art::Paint(0xB9BCC0), Vector3(0.0f, 0.3f, 0.0f));
    art::Shape(scene, model, name + " Walls", StandingWalls(plan.size), art::Paint(plan.wall), Vector3(0.0f));
    art::Shape(scene, model, name + names::kShellSuffixes[1], FrontWall(plan.size),
               art::FadingPaint(plan.wall), Vector3(0.0f));
    art::Shape(scene, model, name + names::kShellSuffixes[0], Roof(plan.size), art::FadingPaint(plan.roof),
               Vector3(0.0f));
    art::Shape(scene, model, name + names::kShellSuffixes[2],
               MeshBuilder::Box(Vector3(plan.size.x * 0.4f, 3.5f, 0.6f)), art::FadingPaint(plan.sign),
               Vector3(0.0f, plan.size.y * (1.0f + kDoorHeight) / 2, -plan.size.z / 2 - 0.3f));

    // The viewpoint is placed in the world (the values are world positions), under the building.
    engine::GameObject& viewpoint = art::Group(scene, &building.transform(), name + names::kViewpointSuffix);
    const Vector3 origin = building.transform().position();
    viewpoint.transform().SetPosition(
        values.GetVector3(at + "/cameraPosition", origin + Vector3(0.0f, plan.size.y + 10.0f, -plan.size.z)));
    viewpoint.transform().SetEulerAngles(
        values.GetVector3(at + "/cameraRotation", Vector3(42.0f, 0.0f, 0.0f)));
    return {&building, model};
}

void Cylinders(engine::Scene& scene, engine::Transform* at, const std::string& name, float radius,
               float height, unsigned rgb, Vector3 position, Vector3 euler = Vector3(0.0f)) {
    art::Shape(scene, at, name, MeshBuilder::Cylinder(radius, height, 10), art::Paint(rgb), position, euler);
}

// The car, its display wings and the painted pieces stay when the garage's model changes, so they
// hang under the garage itself (the car under the scene's root: it drives off); the rest is model 1.
void GarageInterior(engine::Scene& scene, const engine::Resources& resources, const Built& garage) {
    engine::Transform& model = garage.building->transform();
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
    engine::Transform& props = *garage.model;
    art::Shape(scene, &props, "Garage Cabinets",
               MeshBuilder::Merge(
                   {art::At(MeshBuilder::Box(Vector3(12.0f, 7.0f, 4.0f)), Vector3(-38.0f, 4.1f, 24.0f)),
                    art::At(MeshBuilder::Box(Vector3(4.0f, 7.0f, 12.0f)), Vector3(-40.0f, 4.1f, 10.0f))}),
               art::Paint(0xC8312B), Vector3(0.0f));
    art::Shape(
        scene, &props, "Garage Tyre Stack",
        MeshBuilder::Merge({art::At(MeshBuilder::Cylinder(2.6f, 2.0f, 10, engine::ColorFromHex(0x26262B)),
                                    Vector3(36.0f, 1.6f, 20.0f)),
                            art::At(MeshBuilder::Cylinder(2.6f, 2.0f, 10, engine::ColorFromHex(0x26262B)),
                                    Vector3(36.0f, 3.7f, 20.0f)),
                            art::At(MeshBuilder::Cylinder(2.6f, 2.0f, 10, engine::ColorFromHex(0x26262B)),
                                    Vector3(36.0f, 5.8f, 20.0f)),
                            art::At(MeshBuilder::Cylinder(2.6f, 2.0f, 10, engine::ColorFromHex(0x26262B)),
                                    Vector3(36.0f, 1.6f, 13.0f)),
                            art::At(MeshBuilder::Cylinder(2.6f, 2.0f, 10, engine::ColorFromHex(0x26262B)),
                                    Vector3(36.0f, 3.7f, 13.0f))}),
        art::Paint(0xFFFFFF), Vector3(0.0f));
    engine::GameObject& car = BuildCar(scene, resources, nullptr, 'R');
    car.transform().SetPosition(model.position() + Vector3(0.0f, 0.6f, 0.0f));
    car.transform().SetEulerAngles(Vector3(0.0f, 180.0f, 0.0f));  // nose to the door
}

// The second car's section beside the garage, hidden until the garage's second model.
void GarageLeft(engine::Scene& scene, const engine::Resources& resources, const SceneValues& values,
                const Plan& garage) {
    const Vector3 size(56.0f, garage.size.y - 4.0f, garage.size.z);
    const Plan left{names::kGarageLeft, "Garage Left Model", "garageLeft", Vector3(-76.0f, 0.0f, 0.0f), size,
                    garage.wall,        garage.roof,         garage.sign};
    engine::GameObject& section =
        art::Group(scene, nullptr, names::kGarageLeft,
                   values.GetVector3("/buildings/garageLeft/position", left.position));
    engine::Transform* at = &section.transform();
    art::Shape(scene, at, "Garage Left Floor", MeshBuilder::Box(Vector3(size.x, 0.6f, size.z)),
               art::Paint(0xB9BCC0), Vector3(0.0f, 0.3f, 0.0f));
    art::Shape(scene, at, "Garage Left Walls", StandingWalls(size), art::Paint(left.wall), Vector3(0.0f));
    art::Shape(scene, at, "Garage Left Roof", Roof(size), art::Paint(left.roof), Vector3(0.0f));
    engine::Transform& display =
        art::Group(scene, at, "Garage Left Wing Display", Vector3(16.0f, 12.0f, 28.2f)).transform();
    BuildDisplayWings(scene, resources, display, 'L');
    engine::GameObject& car = BuildCar(scene, resources, at, 'L');
    car.transform().SetLocalPosition(Vector3(0.0f, 0.6f, 0.0f));
    car.transform().SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    section.SetActive(false);
}

void PaintInterior(engine::Scene& scene, engine::Transform& model) {
    // The spray booth's frame over the spot where the car is painted.
    std::vector<MeshBuilder::Part> frame;
    for (float x : {-13.0f, 13.0f})
        for (float z : {-12.0f, 12.0f})
            frame.push_back(art::At(MeshBuilder::Box(Vector3(1.2f, 18.0f, 1.2f)), Vector3(x, 9.6f, z)));
    frame.push_back(art::At(MeshBuilder::Box(Vector3(27.2f, 1.2f, 25.2f)), Vector3(0.0f, 19.0f, 0.0f)));
    art::Shape(scene, &model, "Paint Booth", MeshBuilder::Merge(frame), art::Paint(0xDADDE2), Vector3(0.0f));
    art::Shape(scene, &model, "Paint Grid", MeshBuilder::Box(Vector3(24.0f, 0.1f, 22.0f)),
               art::Paint(0x6E7681), Vector3(0.0f, 0.65f, 0.0f));
    const unsigned cans[] = {0xD7263D, 0x1B64D1, 0x1E9E50, 0xF2C12E, 0x7B3FC4};
    for (int i = 0; i < 5; ++i)
        Cylinders(scene, &model, "Paint Can " + std::to_string(i + 1), 1.6f, 3.4f, cans[i],
                  Vector3(-26.0f + static_cast<float>(i) * 4.0f, 2.3f, 22.0f));
}

void DynoInterior(engine::Scene& scene, engine::Transform& model) {
    art::Shape(scene, &model, "Dyno Pit", MeshBuilder::Box(Vector3(16.0f, 0.1f, 26.0f)), art::Paint(0x3B3F46),
               Vector3(0.0f, 0.65f, 0.0f));
    // The rollers lie across the car's path under its two axles, turning about their X axis.
    Cylinders(scene, &model, names::kDynoRollers[0], 1.4f, 12.0f, 0xF2C12E, Vector3(0.0f, 0.8f, -6.5f),
              Vector3(0, 0, 90));
    Cylinders(scene, &model, names::kDynoRollers[1], 1.4f, 12.0f, 0xF2C12E, Vector3(0.0f, 0.8f, 6.2f),
              Vector3(0, 0, 90));
    art::Shape(scene, &model, "Dyno Desk",
               MeshBuilder::Merge(
                   {art::At(MeshBuilder::Box(Vector3(14.0f, 5.0f, 5.0f)), Vector3(-24.0f, 3.1f, 18.0f)),
                    art::At(MeshBuilder::Box(Vector3(10.0f, 6.0f, 0.6f), engine::ColorFromHex(0x2D6CDF)),
                            Vector3(-24.0f, 9.0f, 19.5f))}),
               art::Paint(0x5A5F68), Vector3(0.0f));
}

void WindTunnelInterior(engine::Scene& scene, engine::Transform& model) {
    // The fan at the back blows along -Z over the model car's spot; the streaks show the flow.
    Cylinders(scene, &model, "Wind Tunnel Fan", 10.0f, 2.0f, 0x4A525C, Vector3(0.0f, 12.0f, 22.0f),
              Vector3(90, 0, 0));
    Cylinders(scene, &model, "Wind Tunnel Hub", 2.5f, 2.6f, 0xE0E4EA, Vector3(0.0f, 12.0f, 21.6f),
              Vector3(90, 0, 0));
    std::vector<MeshBuilder::Part> streaks;
    for (int i = 0; i < 5; ++i)
        streaks.push_back(art::At(
            MeshBuilder::Box(Vector3(0.3f, 0.3f, 30.0f)),
            Vector3(-12.0f + static_cast<float>(i) * 6.0f, 6.0f + static_cast<float>(i % 2) * 5.0f, 2.0f)));
    art::Shape(scene, &model, "Wind Tunnel Streaks", MeshBuilder::Merge(streaks), art::Paint(0xBFE8FF),
               Vector3(0.0f));
    art::Shape(scene, &model, "Wind Tunnel Balance", MeshBuilder::Cylinder(9.0f, 0.8f, 16),
               art::Paint(0x7D8590), Vector3(0.0f, 1.0f, -2.0f));
}

void OfficeInterior(engine::Scene& scene, engine::Transform& model) {
    std::vector<MeshBuilder::Part> desks;
    for (float x : {-10.0f, 10.0f})
        for (float z : {-6.0f, 10.0f})
            desks.push_back(art::At(MeshBuilder::Box(Vector3(12.0f, 3.5f, 6.0f)), Vector3(x, 2.35f, z)));
    art::Shape(scene, &model, "Office Desks", MeshBuilder::Merge(desks), art::Paint(0xA0703F), Vector3(0.0f));
    art::Shape(scene, &model, "Office Trophy Shelf", MeshBuilder::Box(Vector3(20.0f, 8.0f, 2.0f)),
               art::Paint(0x6B4A2B), Vector3(0.0f, 6.0f, 22.5f));
    Cylinders(scene, &model, "Office Trophy", 1.2f, 4.0f, 0xF2C230, Vector3(0.0f, 12.0f, 22.5f));
    Cylinders(scene, &model, "Office Plant", 2.4f, 6.0f, 0x3E8E41, Vector3(24.0f, 3.6f, 20.0f));
    // Windows along the front, part of the shell so they fade with it.
    std::vector<MeshBuilder::Part> windows;
    for (float x : {-22.0f, -12.0f, 12.0f, 22.0f})
        for (float y : {18.0f, 32.0f})
            windows.push_back(art::At(MeshBuilder::Box(Vector3(6.0f, 6.0f, 0.4f)), Vector3(x, y, -26.3f)));
    art::Shape(scene, &model, names::kOfficeWindows, MeshBuilder::Merge(windows), art::FadingPaint(0x8FD3F4),
               Vector3(0.0f));
}

}  // namespace

void BuildBuildings(engine::Scene& scene, const engine::Resources& resources, const SceneValues& values) {
    const Plan garage{names::kGarage,
                      names::kFirstModels[0],
                      "garage",
                      Vector3(0.0f),
                      Vector3(90.0f, 32.0f, 60.0f),
                      0xF3EEE2,
                      0xD63A2F,
                      0x23272E};
    const Plan paint{names::kPaintGarage,
                     names::kFirstModels[1],
                     "paint",
                     Vector3(-95.0f, 0.0f, 140.0f),
                     Vector3(70.0f, 28.0f, 56.0f),
                     0xF3EEE2,
                     0xF08A24,
                     0x23272E};
    const Plan dyno{names::kDyno,
                    names::kFirstModels[2],
                    "dyno",
                    Vector3(95.0f, 0.0f, 140.0f),
                    Vector3(70.0f, 28.0f, 56.0f),
                    0xE9EDF2,
                    0x2F6FD6,
                    0xF2C12E};
    const Plan aero{names::kWindTunnel,
                    names::kFirstModels[3],
                    "aero",
                    Vector3(-95.0f, 0.0f, -135.0f),
                    Vector3(80.0f, 26.0f, 50.0f),
                    0xE9EDF2,
                    0x1FA39A,
                    0x23272E};
    const Plan office{names::kOffice,
                      names::kFirstModels[4],
                      "office",
                      Vector3(100.0f, 0.0f, -135.0f),
                      Vector3(60.0f, 44.0f, 52.0f),
                      0xF6F1E7,
                      0xF2C230,
                      0x23272E};

    GarageInterior(scene, resources, BuildShell(scene, values, garage));
    GarageLeft(scene, resources, values, garage);
    PaintInterior(scene, *BuildShell(scene, values, paint).model);
    DynoInterior(scene, *BuildShell(scene, values, dyno).model);
    WindTunnelInterior(scene, *BuildShell(scene, values, aero).model);
    OfficeInterior(scene, *BuildShell(scene, values, office).model);
}

}  // namespace scene
