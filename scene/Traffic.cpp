/*
 * Builds the background road and sets up the pool controller that runs cars along it. A small
 * table of proportions is turned into one merged mesh per kind of car, and each mesh is wrapped in
 * a function that the controller can call to make a car in the scene. The road and the
 * controller's lanes are configured from separate scene values, so the two sets of numbers have to
 * agree. Cars are modelled with the nose along +x, and the lane rotations rely on that.
 */
#include "scene/Traffic.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "scene/Art.h"
#include "scene/SceneValues.h"

namespace scene {

namespace {

using engine::ColorFromHex;
using engine::MeshBuilder;
using engine::Vector3;

constexpr unsigned kAsphalt = 0x3E4249;
constexpr unsigned kGrass = 0x74B94C;

// A car's look: its body, the cabin on it (set back from the nose), the wheels.
struct CarShape {
    Vector3 body;       // length (x), height, width (z)
    Vector3 cabin;      // the same, sitting on the body
    float cabinOffset;  // of the cabin's middle from the body's, along x
    float wheelRadius;
    unsigned colour;
};

// Nose along +x; the wheels under the four corners, the windows as a dark band round the cabin.
std::shared_ptr<engine::Mesh> CarMesh(const CarShape& car) {
    const engine::Color paint = ColorFromHex(car.colour);
    const engine::Color glass = ColorFromHex(0x22303C);
    const engine::Color tyre = ColorFromHex(0x1E1E22);
    // The body starts at 0.8 of the wheel's radius, so the wheels reach up beside it. For the
    // saloon the lift is 0.88, which puts the body's middle at 0.88 + 1 = 1.88 and the cabin's at
    // 0.88 + 2 + 0.9 = 3.78.
    const float lift = car.wheelRadius * 0.8f;
    const float bodyY = lift + car.body.y / 2;
    const float cabinY = lift + car.body.y + car.cabin.y / 2;
    // The glass box is 0.1 larger than the cabin in length and width, so it shows 0.05 outside the
    // paint on all four sides. At half the cabin's height, it leaves paint visible above and
    // below.
    std::vector<MeshBuilder::Part> parts = {
        art::At(MeshBuilder::Box(car.body, paint), Vector3(0.0f, bodyY, 0.0f)),
        art::At(MeshBuilder::Box(car.cabin, paint), Vector3(car.cabinOffset, cabinY, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(car.cabin.x + 0.1f, car.cabin.y * 0.5f, car.cabin.z + 0.1f), glass),
                Vector3(car.cabinOffset, cabinY + car.cabin.y * 0.1f, 0.0f)),
        // Lights: white at the nose, red at the tail.
        art::At(MeshBuilder::Box(Vector3(0.2f, 0.5f, car.body.z * 0.8f), ColorFromHex(0xFFF4C8)),
                Vector3(car.body.x / 2 + 0.05f, bodyY + car.body.y * 0.2f, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(0.2f, 0.5f, car.body.z * 0.8f), ColorFromHex(0xC0262D)),
                Vector3(-car.body.x / 2 - 0.05f, bodyY + car.body.y * 0.2f, 0.0f)),
    };
    const auto wheel = MeshBuilder::Cylinder(car.wheelRadius, 0.9f, 10, tyre);
    // Axles sit at 0.32 of the length from the middle, or 3.52 either way for the saloon. Each
    // wheel is centred on the body's side, so half its 0.9 thickness sticks out.
    for (const float x : {car.body.x * 0.32f, -car.body.x * 0.32f})
        for (const float z : {car.body.z / 2, -car.body.z / 2})
            parts.push_back(art::At(wheel, Vector3(x, car.wheelRadius, z), Vector3(90.0f, 0.0f, 0.0f)));
    return MeshBuilder::Merge(parts);
}

// Builds the mesh and material once and captures them by value, so cars made from one template are
// given the same two objects. The shape itself is not captured: it belongs to a table that is gone
// when the controller calls the function.
vantrel::PublicCarPoolController::CarTemplate Template(const CarShape& shape) {
    std::shared_ptr<engine::Mesh> mesh = CarMesh(shape);
    std::shared_ptr<engine::Material> material = art::Paint(0xFFFFFF);  // the mesh carries the colours
    const float length = shape.body.x, height = shape.body.y + shape.cabin.y + shape.wheelRadius;
    return [mesh, material, length, height](engine::Scene& scene, engine::Transform& parent,
                                            const std::string& name) -> engine::GameObject& {
        engine::GameObject& car = art::Group(scene, &parent, name);
        art::Shape(scene, &car.transform(), name + " Body", mesh, material, Vector3(0.0f));
        // The trigger reaches ahead of the nose, so a car falls in behind the one before it in
        // time; narrower than a lane, so cars side by side never meet.
        auto& box = car.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        // Shifting the centre by half the reach extends the box forwards only. For the saloon, 11
        // long, the centre is at 16 and the length is 43, so it spans from the tail at -5.5 to
        // 37.5, which is 32 ahead of the nose.
        box.center = Vector3(kTrafficTriggerReach / 2, height / 2 + 0.5f, 0.0f);
        box.size = Vector3(length + kTrafficTriggerReach, height, 3.0f);
        return car;
    };
}

void BuildRoad(engine::Scene& scene, const SceneValues& values) {
    const float centerZ = values.Get<float>("/traffic/road/centerZ", 482.0f);
    const float lane = values.Get<float>("/traffic/road/laneWidth", 9.0f);
    const float halfLength = values.Get<float>("/traffic/road/halfLength", 700.0f);
    const float length = halfLength * 2.0f;
    engine::GameObject& road = art::Group(scene, nullptr, kTrafficRoad, Vector3(0.0f, 0.0f, centerZ));
    engine::Transform* at = &road.transform();
    // A narrow verge beyond the road, where the compound's grass ends; the sky begins behind it.
    art::Shape(scene, at, "Traffic Verge", MeshBuilder::Plane(length, lane * 5.0f), art::Paint(kGrass),
               Vector3(0.0f, -0.02f, lane * 0.5f));
    // With lanes of 9 the slab reaches 19 either side of the middle, a margin of 1 beyond the
    // lanes. Its top is at 0.2, exactly where the markings, 0.1 thick and centred at 0.25, begin.
    art::Shape(scene, at, "Traffic Asphalt", MeshBuilder::Box(Vector3(length, 0.2f, lane * 4.0f + 2.0f)),
               art::Paint(kAsphalt), Vector3(0.0f, 0.1f, 0.0f));

    std::vector<MeshBuilder::Part> lines;
    const auto dash = MeshBuilder::Box(Vector3(8.0f, 0.1f, 0.5f), ColorFromHex(0xF4F4F0));
    // Dashes part the two lanes of each direction. They are 8 long every 20 units, leaving gaps of
    // 12.
    for (const float z : {-lane, lane})
        for (float x = -halfLength + 6.0f; x < halfLength; x += 20.0f)
            lines.push_back(art::At(dash, Vector3(x, 0.25f, z)));
    const auto edge = MeshBuilder::Box(Vector3(length, 0.1f, 0.5f), ColorFromHex(0xF4F4F0));
    for (const float z : {-lane * 2.0f + 0.6f, lane * 2.0f - 0.6f})
        lines.push_back(art::At(edge, Vector3(0.0f, 0.25f, z)));
    // The two directions are kept apart by a double yellow line.
    const auto middle = MeshBuilder::Box(Vector3(length, 0.1f, 0.4f), ColorFromHex(0xF2C12E));
    // Two strips 0.4 wide at 0.45 either side of the middle leave 0.5 of asphalt between them.
    for (const float z : {-0.45f, 0.45f}) lines.push_back(art::At(middle, Vector3(0.0f, 0.25f, z)));
    art::Shape(scene, at, "Traffic Lines", MeshBuilder::Merge(lines), art::Paint(0xFFFFFF), Vector3(0.0f));
}

}  // namespace

std::vector<vantrel::PublicCarPoolController::CarTemplate> PublicCarTemplates() {
    // Fields are body, cabin, cabin offset, wheel radius and colour. A positive offset moves the
    // cabin towards the nose: the pickup's spans 0.1 to 4.3, which leaves the rear half open as a
    // bed.
    const CarShape shapes[] = {
        {Vector3(11.0f, 2.0f, 5.0f), Vector3(5.6f, 1.8f, 4.6f), -0.6f, 1.1f, 0xC0392B},   // saloon
        {Vector3(8.6f, 2.2f, 4.8f), Vector3(4.6f, 2.0f, 4.4f), -1.2f, 1.0f, 0xF1C40F},    // hatchback
        {Vector3(12.0f, 4.2f, 5.4f), Vector3(3.0f, 0.6f, 5.0f), -4.0f, 1.2f, 0xECF0F1},   // van
        {Vector3(12.0f, 2.0f, 5.4f), Vector3(4.2f, 2.4f, 5.0f), 2.2f, 1.3f, 0x16A085},    // pickup
        {Vector3(11.6f, 2.0f, 5.0f), Vector3(7.4f, 1.8f, 4.6f), -1.6f, 1.1f, 0x2E86DE},   // estate
        {Vector3(22.0f, 5.6f, 5.6f), Vector3(20.0f, 0.4f, 5.2f), -0.5f, 1.4f, 0xE67E22},  // bus
    };
    std::vector<vantrel::PublicCarPoolController::CarTemplate> templates;
    for (const CarShape& shape : shapes) templates.push_back(Template(shape));
    return templates;
}

vantrel::PublicCarPoolController& BuildTraffic(engine::World& world, const SceneValues& values) {
    engine::Scene& scene = world.scene();
    BuildRoad(scene, values);
    engine::GameObject& cars = art::Group(scene, nullptr, kPublicCars);
    auto& pool =
        scene.CreateObject("PublicCarPoolController").AddComponent<vantrel::PublicCarPoolController>();
    pool.parent = &cars.transform();
    pool.carTemplates = PublicCarTemplates();
    pool.poolSize = values.Get<int>("/traffic/poolSize", 20);
    pool.cooldownMin = values.Get<float>("/traffic/cooldownMin", 0.4f);
    pool.cooldownMax = values.Get<float>("/traffic/cooldownMax", 1.2f);
    // The spread between these two is the fastest a car can close on another. The defaults differ
    // by 1, the figure behind kTrafficTriggerReach, so a wider spread calls for a longer reach.
    pool.speedMin = values.Get<float>("/traffic/speedMin", 1.2f);
    pool.speedMax = values.Get<float>("/traffic/speedMax", 2.2f);
    // The four z values are lane centres: 482 plus or minus 4.5 and 13.5 for lanes of 9. They are
    // not derived from centerZ and laneWidth, so moving or widening the road means changing them
    // too. Their x of 700 likewise matches the default halfLength.
    pool.spawnPositionTopRight =
        values.GetVector3("/traffic/spawnPositionTopRight", Vector3(700.0f, 0.0f, 495.5f));
    pool.spawnPositionTopLeft =
        values.GetVector3("/traffic/spawnPositionTopLeft", Vector3(700.0f, 0.0f, 486.5f));
    pool.spawnPositionBottomRight =
        values.GetVector3("/traffic/spawnPositionBottomRight", Vector3(-700.0f, 0.0f, 468.5f));
    pool.spawnPositionBottomLeft =
        values.GetVector3("/traffic/spawnPositionBottomLeft", Vector3(-700.0f, 0.0f, 477.5f));
    // Top lanes start at the +x end, so their cars are turned by 180 degrees to face -x; bottom
    // lanes start at -x and need no turn.
    pool.topRotation = values.GetVector3("/traffic/topRotation", Vector3(0.0f, 180.0f, 0.0f));
    pool.bottomRotation = values.GetVector3("/traffic/bottomRotation", Vector3(0.0f));
    return pool;
}

}  // namespace scene
