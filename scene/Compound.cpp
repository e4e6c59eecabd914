#include "scene/Compound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/Resources.h"
#include "scene/Art.h"
#include "scene/Buildings.h"
#include "scene/CarPartArt.h"
#include "scene/LowPolyCar.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"

namespace scene {

namespace {

using engine::MeshBuilder;
using engine::Vector3;

constexpr unsigned kSky = 0x9ED8F5;
constexpr unsigned kGrass = 0x74B94C;
constexpr unsigned kAsphalt = 0x4A4E55;
constexpr unsigned kKerbRed = 0xD8312B;
constexpr unsigned kKerbWhite = 0xF4F4F0;

// "#RRGGBB" as a colour; anything else gives the fallback, told in one line like other values.
engine::Color ReadColour(const SceneValues& values, const char* pointer, unsigned fallback) {
    const std::string text = values.Get<std::string>(pointer, "");
    unsigned rgb = 0;
    char rest = 0;
    if (text.size() == 7 && std::sscanf(text.c_str(), "#%6x%c", &rgb, &rest) == 1)
        return engine::ColorFromHex(rgb);
    if (!text.empty())
        engine::Log::Line("Scene values: " + std::string(pointer) +
                          " is not #RRGGBB; using the built-in value");
    return engine::ColorFromHex(fallback);
}

void BuildCamera(engine::Scene& scene, const SceneValues& values, const CameraValues& camera) {
    engine::GameObject& object = art::Group(scene, nullptr, names::kMainCamera);
    object.transform().SetPosition(camera.startPosition);
    object.transform().SetEulerAngles(camera.startRotation);
    auto& lens = object.AddComponent<engine::Camera>();
    lens.fieldOfView = values.Get<float>("/camera/fieldOfView", 60.0f);
    lens.minHorizontalFieldOfView = values.Get<float>("/camera/minHorizontalFieldOfView", 36.0f);
    lens.nearClipPlane = 1.0f;
    lens.farClipPlane = 3000.0f;
    lens.backgroundColor = ReadColour(values, "/camera/skyColor", kSky);
}

void BuildSun(engine::World& world, const SceneValues& values) {
    engine::GameObject& sun = art::Group(world.scene(), nullptr, names::kSun);
    sun.transform().SetEulerAngles(values.GetVector3("/sun/rotation", Vector3(55.0f, -30.0f, 0.0f)));
    // The shadows reach as far as the overview camera sees, so the buildings stand on the ground.
    engine::GraphicsSettings::Of(world).shadowDistance =
        values.Get<float>("/graphics/shadowDistance", 1000.0f);
    auto& light = sun.AddComponent<engine::Light>();
    light.color = engine::ColorFromHex(0xFFF6E6);
    light.shadowStrength = 0.45f;
}

// Red and white kerb blocks along a straight from `from` to `to` (on the ground, y ignored).
void Kerbs(std::vector<MeshBuilder::Part>& reds, std::vector<MeshBuilder::Part>& whites, Vector3 from,
           Vector3 to) {
    const Vector3 along = to - from;
    const float length = glm::length(along);
    const int blocks = std::max(1, static_cast<int>(length / 6.0f));
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    const auto block = MeshBuilder::Box(Vector3(2.4f, 0.5f, length / static_cast<float>(blocks)));
    for (int i = 0; i < blocks; ++i) {
        const Vector3 at = from + along * ((static_cast<float>(i) + 0.5f) / static_cast<float>(blocks));
        (i % 2 == 0 ? reds : whites)
            .push_back(art::At(block, Vector3(at.x, 0.25f, at.z), Vector3(0.0f, yaw, 0.0f)));
    }
}

// A flat strip of asphalt between two points on the ground.
MeshBuilder::Part Strip(Vector3 from, Vector3 to, float width) {
    const Vector3 along = to - from;
    const float yaw = glm::degrees(std::atan2(along.x, along.z));
    const Vector3 mid = (from + to) * 0.5f;
    return art::At(MeshBuilder::Box(Vector3(width, 0.2f, glm::length(along) + width)),
                   Vector3(mid.x, 0.1f, mid.z), Vector3(0.0f, yaw, 0.0f));
}

void BuildGrounds(engine::Scene& scene) {
    art::Shape(scene, nullptr, "Grass", MeshBuilder::Plane(1400.0f, 900.0f), art::Paint(kGrass),
               Vector3(0.0f, 0.0f, 30.0f));

    // Roads: the apron before the garage, the avenue between the buildings, and the ring road to
    // the track behind them.
    std::vector<MeshBuilder::Part> roads = {
        art::At(MeshBuilder::Box(Vector3(110.0f, 0.2f, 60.0f)), Vector3(0.0f, 0.1f, -60.0f)),
        Strip(Vector3(-150.0f, 0, 70.0f), Vector3(150.0f, 0, 70.0f), 28.0f),
        Strip(Vector3(-150.0f, 0, -195.0f), Vector3(150.0f, 0, -195.0f), 24.0f),
        Strip(Vector3(0.0f, 0, -260.0f), Vector3(0.0f, 0, 70.0f), 26.0f),
        Strip(Vector3(-95.0f, 0, 70.0f), Vector3(-95.0f, 0, 105.0f), 30.0f),
        Strip(Vector3(95.0f, 0, 70.0f), Vector3(95.0f, 0, 105.0f), 30.0f),
        Strip(Vector3(-95.0f, 0, -195.0f), Vector3(-95.0f, 0, -165.0f), 30.0f),
        Strip(Vector3(100.0f, 0, -195.0f), Vector3(100.0f, 0, -165.0f), 30.0f),
        // The way to the track (scene/Track.cpp lays the track itself along the car's paths).
        Strip(Vector3(0.0f, 0, 70.0f), Vector3(0.0f, 0, 230.0f), 24.0f),
    };
    art::Shape(scene, nullptr, "Roads", MeshBuilder::Merge(roads), art::Paint(kAsphalt), Vector3(0.0f));

    std::vector<MeshBuilder::Part> reds, whites;
    Kerbs(reds, whites, Vector3(-55.0f, 0, -90.5f), Vector3(55.0f, 0, -90.5f));
    Kerbs(reds, whites, Vector3(-55.5f, 0, -90.0f), Vector3(-55.5f, 0, -31.0f));
    Kerbs(reds, whites, Vector3(55.5f, 0, -90.0f), Vector3(55.5f, 0, -31.0f));
    art::Shape(scene, nullptr, "Kerbs Red", MeshBuilder::Merge(reds), art::Paint(kKerbRed), Vector3(0.0f));
    art::Shape(scene, nullptr, "Kerbs White", MeshBuilder::Merge(whites), art::Paint(kKerbWhite),
               Vector3(0.0f));

    // Parking lines on the apron, in white.
    std::vector<MeshBuilder::Part> lines;
    for (float x : {-45.0f, -25.0f, 25.0f, 45.0f})
        lines.push_back(art::At(MeshBuilder::Box(Vector3(1.0f, 0.1f, 24.0f)), Vector3(x, 0.25f, -70.0f)));
    art::Shape(scene, nullptr, "Road Lines", MeshBuilder::Merge(lines), art::Paint(0xFFFFFF), Vector3(0.0f));

    // The ground that catches touch particles: a wide thin box under everything, on the layer
    // that tap ray casts leave out, so a tap on the grounds finds no object.
    engine::GameObject& touchGround = art::Group(scene, nullptr, names::kTouchGround);
    touchGround.SetLayer(names::kTouchGroundLayer);
    auto& ground = touchGround.AddComponent<engine::BoxCollider>();
    ground.center = Vector3(0.0f, -0.5f, 30.0f);
    ground.size = Vector3(1400.0f, 1.0f, 900.0f);
}

// Low-poly trees (hexagonal trunks and crowns) round the edges, the fence and the entrance arch.
void BuildScenery(engine::Scene& scene) {
    std::vector<MeshBuilder::Part> trunks, crowns;
    const auto trunk = MeshBuilder::Cylinder(1.6f, 8.0f, 6);
    const auto crown = MeshBuilder::Cylinder(8.0f, 10.0f, 6);
    const auto top = MeshBuilder::Cylinder(5.0f, 6.0f, 6);
    const Vector3 spots[] = {{-160, 0, -70}, {-170, 0, 10},  {-150, 0, 190},  {-60, 0, 190},  {60, 0, 195},
                             {160, 0, 185},  {165, 0, 20},   {170, 0, -60},   {-45, 0, -150}, {45, 0, -150},
                             {-220, 0, 320}, {220, 0, 320},  {-200, 0, -130}, {205, 0, -120}, {-35, 0, 110},
                             {35, 0, 105},   {-120, 0, 320}, {120, 0, 320}};
    for (const Vector3& at : spots) {
        trunks.push_back(art::At(trunk, at + Vector3(0.0f, 4.0f, 0.0f)));
        crowns.push_back(art::At(crown, at + Vector3(0.0f, 13.0f, 0.0f)));
        crowns.push_back(art::At(top, at + Vector3(0.0f, 21.0f, 0.0f), Vector3(0.0f, 30.0f, 0.0f)));
    }
    art::Shape(scene, nullptr, "Tree Trunks", MeshBuilder::Merge(trunks), art::Paint(0x8B5A2B),
               Vector3(0.0f));
    art::Shape(scene, nullptr, "Tree Crowns", MeshBuilder::Merge(crowns), art::Paint(0x2F8F3A),
               Vector3(0.0f));

    // The compound's fence along the front, open for the avenue under the entrance arch.
    std::vector<MeshBuilder::Part> fence;
    for (const float side : {-1.0f, 1.0f}) {
        fence.push_back(
            art::At(MeshBuilder::Box(Vector3(184.0f, 1.0f, 1.0f)), Vector3(side * 108.0f, 5.0f, -228.0f)));
        fence.push_back(
            art::At(MeshBuilder::Box(Vector3(184.0f, 1.0f, 1.0f)), Vector3(side * 108.0f, 2.5f, -228.0f)));
        for (int post = 0; post <= 23; ++post)
            fence.push_back(
                art::At(MeshBuilder::Box(Vector3(1.2f, 6.5f, 1.2f)),
                        Vector3(side * (16.0f + static_cast<float>(post) * 8.0f), 3.25f, -228.0f)));
    }
    art::Shape(scene, nullptr, "Fence", MeshBuilder::Merge(fence), art::Paint(0xF4F4F0), Vector3(0.0f));
    art::Shape(scene, nullptr, "Entrance Arch",
               MeshBuilder::Merge(
                   {art::At(MeshBuilder::Box(Vector3(3.0f, 22.0f, 3.0f)), Vector3(-16.0f, 11.0f, -228.0f)),
                    art::At(MeshBuilder::Box(Vector3(3.0f, 22.0f, 3.0f)), Vector3(16.0f, 11.0f, -228.0f)),
                    art::At(MeshBuilder::Box(Vector3(38.0f, 5.0f, 3.4f), engine::ColorFromHex(0xF4F4F0)),
                            Vector3(0.0f, 22.0f, -228.0f))}),
               art::Paint(0xD63A2F), Vector3(0.0f));

}

constexpr float HELP_SPOT_REACH = 20.0f;  // width and depth of a help spot's tap box

engine::GameObject& Tappable(engine::Scene& scene, const std::string& name,
                             std::shared_ptr<engine::Mesh> mesh, unsigned rgb, Vector3 position) {
    engine::GameObject& object = art::Shape(scene, nullptr, name, std::move(mesh), art::Paint(rgb), position);
    art::FitCollider(object);
    return object;
}

void BuildTapObjects(engine::Scene& scene) {
    // A gift box with a ribbon before the garage door, shown while a daily reward waits.
    engine::GameObject& gift =
        Tappable(scene, names::kDailyReward,
                 MeshBuilder::Merge(
                     {art::At(MeshBuilder::Box(Vector3(8.0f)), Vector3(0.0f, 4.0f, 0.0f)),
                      art::At(MeshBuilder::Box(Vector3(8.4f, 8.4f, 1.6f), engine::ColorFromHex(0xF2C230)),
                              Vector3(0.0f, 4.0f, 0.0f)),
                      art::At(MeshBuilder::Box(Vector3(1.6f, 8.4f, 8.4f), engine::ColorFromHex(0xF2C230)),
                              Vector3(0.0f, 4.0f, 0.0f))}),
                 0xE23B6E, Vector3(38.0f, 0.2f, -62.0f));
    gift.SetActive(false);

    // A golden trophy on the grass.
    Tappable(scene, names::kCollectible,
             MeshBuilder::Merge({art::At(MeshBuilder::Cylinder(2.5f, 1.5f, 8), Vector3(0.0f, 0.75f, 0.0f)),
                                 art::At(MeshBuilder::Cylinder(0.8f, 3.0f, 8), Vector3(0.0f, 3.0f, 0.0f)),
                                 art::At(MeshBuilder::Cylinder(3.0f, 4.0f, 8), Vector3(0.0f, 6.5f, 0.0f))}),
             0xF2C230, Vector3(-140.0f, 0.0f, 40.0f));

    // Steam rising from a vent behind the office, easy to miss.
    Tappable(
        scene, names::kSteam,
        MeshBuilder::Merge(
            {art::At(MeshBuilder::Cylinder(2.0f, 3.0f, 8, engine::ColorFromHex(0x7D8590)),
                     Vector3(0.0f, 1.5f, 0.0f)),
             art::At(MeshBuilder::Cylinder(3.0f, 3.0f, 6), Vector3(0.0f, 5.0f, 0.0f)),
             art::At(MeshBuilder::Cylinder(4.0f, 3.0f, 6), Vector3(1.0f, 8.5f, 0.5f), Vector3(0, 20, 0)),
             art::At(MeshBuilder::Cylinder(3.0f, 2.5f, 6), Vector3(2.0f, 11.5f, 1.0f), Vector3(0, 40, 0))}),
        0xF4F7FA, Vector3(142.0f, 0.0f, -100.0f));

    // Help spots: a blue post with a white cap by the places the help explains. The overview shows
    // them only a few pixels wide, so each takes taps in a box wider than the post.
    const auto post =
        MeshBuilder::Merge({art::At(MeshBuilder::Cylinder(1.6f, 12.0f, 8), Vector3(0.0f, 6.0f, 0.0f)),
                            art::At(MeshBuilder::Cylinder(4.5f, 3.0f, 8, engine::ColorFromHex(0xFFFFFF)),
                                    Vector3(0.0f, 13.5f, 0.0f))});
    // Beside the garage's left section, the office, the way to the track and the wind tunnel's
    // door; clear of the phone screen's bottom corner, where the dialog's buttons start rising.
    const Vector3 helpAt[] = {
        {-136.0f, 0.2f, 0.0f}, {65.0f, 0.2f, -170.0f}, {-30.0f, 0.2f, 225.0f}, {-44.0f, 0.2f, -125.0f}};
    static_assert(std::size(helpAt) == names::kHelpSpots.size(), "one place per help spot");
    for (size_t i = 0; i < names::kHelpSpots.size(); ++i) {
        engine::GameObject& spot = Tappable(scene, names::kHelpSpots[i], post, 0x2F6FD6, helpAt[i]);
        auto* box = spot.GetComponent<engine::BoxCollider>();
        box->size = glm::max(box->size, Vector3(HELP_SPOT_REACH, box->size.y + 6.0f, HELP_SPOT_REACH));
    }

    // The year sign by the avenue, with the hand that points at it when the next year is offered.
    Tappable(scene, names::kYearSign,
             MeshBuilder::Merge(
                 {art::At(MeshBuilder::Box(Vector3(1.0f, 12.0f, 1.0f), engine::ColorFromHex(0x5A5F68)),
                          Vector3(-9.0f, 6.0f, 0.0f)),
                  art::At(MeshBuilder::Box(Vector3(1.0f, 12.0f, 1.0f), engine::ColorFromHex(0x5A5F68)),
                          Vector3(9.0f, 6.0f, 0.0f)),
                  art::At(MeshBuilder::Box(Vector3(24.0f, 9.0f, 1.0f)), Vector3(0.0f, 15.0f, 0.0f))}),
             0x23272E, Vector3(0.0f, 0.0f, 110.0f));
    art::Shape(scene, nullptr, names::kYearHand, MeshBuilder::Wedge(Vector3(4.0f, 4.0f, 8.0f)),
               art::Paint(0xFFFFFF), Vector3(0.0f, 28.0f, 110.0f), Vector3(90.0f, 0.0f, 0.0f))
        .SetActive(false);
}

}  // namespace

CameraValues ReadCameraValues(const SceneValues& values) {
    CameraValues camera;
    camera.swipeSpeed = values.Get<float>("/camera/swipeSpeed", camera.swipeSpeed);
    camera.cameraLookSmoothing = values.Get<float>("/camera/cameraLookSmoothing", camera.cameraLookSmoothing);
    camera.cameraFollowSmoothing =
        values.Get<float>("/camera/cameraFollowSmoothing", camera.cameraFollowSmoothing);
    camera.boundsX = values.GetRange("/camera/boundsX", camera.boundsX);
    camera.boundsY = values.GetRange("/camera/boundsY", camera.boundsY);
    camera.boundsZ = values.GetRange("/camera/boundsZ", camera.boundsZ);
    camera.startPosition = values.GetVector3("/camera/startPosition", camera.startPosition);
    camera.startRotation = values.GetVector3("/camera/startRotation", camera.startRotation);
    for (const auto& [key, field] : {std::pair{"garageCameraPosition", &CameraValues::garageCameraPosition},
                                     std::pair{"officeCameraPosition", &CameraValues::officeCameraPosition},
                                     std::pair{"aeroCameraPosition", &CameraValues::aeroCameraPosition},
                                     std::pair{"paintCameraPosition", &CameraValues::paintCameraPosition},
                                     std::pair{"dynoCameraPosition", &CameraValues::dynoCameraPosition},
                                     std::pair{"middlePosition", &CameraValues::middlePosition},
                                     std::pair{"yearPosition", &CameraValues::yearPosition}})
        camera.*field = values.GetVector3(std::string("/camera/") + key, camera.*field);
    return camera;
}

void BuildCompound(engine::World& world, const SceneValues& values) {
    engine::Scene& scene = world.scene();
    engine::Resources& resources = engine::Resources::Of(world);
    RegisterCarModels(resources);
    BuildCamera(scene, values, ReadCameraValues(values));
    BuildSun(world, values);
    BuildGrounds(scene);
    BuildScenery(scene);
    BuildBuildings(scene, resources, values);
    BuildTapObjects(scene);
}

}  // namespace scene
