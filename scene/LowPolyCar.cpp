/*
 * Assembles a car from separate scene objects under one group, so that moving the group moves the
 * whole car. Painted meshes, materials and suspension units come from the resources by composed
 * paths and must be registered there beforehand; the tyres and the driver are made on the spot.
 * Each part is named by its role plus the car's suffix, and WireCar in scene/Models.cpp finds the
 * parts by those names, so a rename here needs the same change there. BuildDisplayWings puts two
 * front wings on a wall in the same way.
 */
#include "scene/LowPolyCar.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Resources.h"
#include "economy/Constants.h"
#include "engine/render/Mesh.h"
#include "scene/Art.h"
#include "scene/CarPartArt.h"
#include "ui/ModelPaths.h"

namespace scene {

namespace {

using engine::MeshBuilder;
using engine::Vector3;
using vantrel::Constants;
namespace paths = vantrel::ModelPaths;


// Car dimensions: the car is 20 long (Z), 9 wide over the tyres (X), standing on y = 0.
constexpr float kFrontAxle = 6.5f;
// The axles are not evenly placed about the origin: 6.5 ahead and 6.2 behind make a wheelbase of
// 12.7.
constexpr float kRearAxle = -6.2f;
// Measured from the centre line to the middle of a front tyre, so it is half the distance between
// the two; the rear tyres sit 0.3 further out.
constexpr float kTrack = 3.9f;
// A tyre's radius is also the height of its centre, which keeps both sizes standing on y = 0.
constexpr float kFrontTyreRadius = 1.9f;
constexpr float kRearTyreRadius = 2.2f;
constexpr int kFirstYear = 2016;

// Takes the same name and model as PaintAt; pass equal arguments to both so that a part's shape
// and paint belong together.
std::shared_ptr<engine::Mesh> MeshAt(const engine::Resources& resources, std::string_view name, int model) {
    return resources.Get<engine::Mesh>(paths::PaintedObject(kFirstYear, name, model));
}
std::shared_ptr<engine::Material> PaintAt(const engine::Resources& resources, std::string_view name, int model) {
    return resources.Get<engine::Material>(paths::PaintedMaterial(kFirstYear, 0, name, model));
}

// The driver in the cockpit; not a part, it stays with the body.
std::shared_ptr<engine::Mesh> DriverMesh() {
    // The boxes carry their own colours into the merged mesh, so one object with white paint can
    // show all three.
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Box(Vector3(1.3f, 1.3f, 1.4f), engine::ColorFromHex(0xF7D02C)),
                Vector3(0.0f, 3.3f, 0.4f)),
        art::At(MeshBuilder::Box(Vector3(1.35f, 0.45f, 0.6f), engine::ColorFromHex(0x1C1C22)),
                Vector3(0.0f, 3.45f, 1.0f)),
        art::At(MeshBuilder::Box(Vector3(2.2f, 0.3f, 3.0f), engine::ColorFromHex(0x1C1C22)),
                Vector3(0.0f, 2.85f, 0.9f)),
    });
}

}  // namespace

engine::GameObject& BuildCar(engine::Scene& scene, const engine::Resources& resources,
                             engine::Transform* parent, char suffix) {
    // A string rather than a char, because adding a char to a literal such as "BodyModel" would
    // shift the pointer instead of appending the letter.
    const std::string s(1, suffix);
    engine::GameObject& car = art::Group(scene, parent, std::string("Car ") + s);
    engine::Transform* at = &car.transform();

    // Taps on the car land on a box around it, on its own object, so that the movement's object
    // stays apart from the tap target.
    engine::GameObject& tap = art::Group(scene, at, std::string("Car ") + s + " Tap");
    auto& box = tap.AddComponent<engine::BoxCollider>();
    // Half the height of 5.2, so the box reaches from the ground at 0 up to 5.2. Its length of 22
    // leaves one unit beyond the 20-long car at each end.
    box.center = Vector3(0.0f, 2.6f, 0.0f);
    box.size = Vector3(10.0f, 5.2f, 22.0f);

    art::Shape(scene, at, "BodyModel" + s, MeshAt(resources, Constants::BODY_NAME, 1),
               PaintAt(resources, Constants::BODY_NAME, 1), Vector3(0.0f));
    art::Shape(scene, at, "Driver" + s, DriverMesh(), art::Paint(0xFFFFFF), Vector3(0.0f));
    art::Shape(scene, at, "FrontWingModel" + s,
               MeshAt(resources, Constants::FRONT_WING_NAME, 1), PaintAt(resources, Constants::FRONT_WING_NAME, 1),
               Vector3(0.0f, 0.7f, 10.0f));
    art::Shape(scene, at, "RearWingModel" + s,
               MeshAt(resources, Constants::REAR_WING_NAME, 1), PaintAt(resources, Constants::REAR_WING_NAME, 1),
               Vector3(0.0f, 3.0f, -9.0f));

    // Fetched once for all four corners; each tyre mesh likewise serves both sides of its axle.
    const auto tyreMaterial = resources.Get<engine::Material>(paths::TireMaterial(1));
    const auto suspensionMaterial = art::Paint(0xFFFFFF);  // the units carry their colours
    const auto frontTyre = TyreMesh(kFrontTyreRadius, 2.2f);
    const auto rearTyre = TyreMesh(kRearTyreRadius, 2.8f);
    struct Corner {
        const char* name;
        float side;  // +1 right (+X), -1 left
        bool front;
    };
    for (const Corner corner : {Corner{"FrontRight", 1.0f, true}, Corner{"FrontLeft", -1.0f, true},
                                Corner{"RearRight", 1.0f, false}, Corner{"RearLeft", -1.0f, false}}) {
        const float z = corner.front ? kFrontAxle : kRearAxle;
        const float radius = corner.front ? kFrontTyreRadius : kRearTyreRadius;
        // The front left tyre lands at (-3.9, 1.9, 6.5) and the rear right one at (4.2, 2.2,
        // -6.2).
        art::Shape(scene, at, std::string(corner.name) + "TiresModel" + s,
                   corner.front ? frontTyre : rearTyre, tyreMaterial,
                   Vector3(corner.side * (kTrack + (corner.front ? 0.0f : 0.3f)), radius, z));
        // Units hang at the height of the tyre's centre, 1.4 from the centre line. The half turn
        // about Y used on the left swaps front and back as well as the sides, unlike a mirrored
        // mesh.
        const std::string suspension =
            paths::Suspension(corner.front ? Constants::FRONT_SUSPENSION_NAME : Constants::REAR_SUSPENSION_NAME, 1);
        // The units point outwards: the left ones are the right ones turned round.
        art::Shape(scene, at, std::string(corner.name) + "SuspensionModel" + s,
                   resources.Get<engine::Mesh>(suspension), suspensionMaterial,
                   Vector3(corner.side * 1.4f, radius, z),
                   Vector3(0.0f, corner.side > 0 ? 0.0f : 180.0f, 0.0f));
    }
    return car;
}

// The wings hang five units apart, at heights 4 and -1. WireCar looks them up as "FWing1" and
// "FWing6" plus the suffix, so the suffix must be 'R' or 'L' for them to be found.
void BuildDisplayWings(engine::Scene& scene, const engine::Resources& resources, engine::Transform& wall,
                       char suffix) {
    const std::string s(1, suffix);
    // Hung upright on the wall, model 1 above model 6.
    art::Shape(scene, &wall, "FWing1" + s, MeshAt(resources, Constants::FRONT_WING_NAME, 1),
               PaintAt(resources, Constants::FRONT_WING_NAME, 1), Vector3(0.0f, 4.0f, 0.0f), Vector3(-90, 0, 0));
    art::Shape(scene, &wall, "FWing6" + s, MeshAt(resources, Constants::FRONT_WING_NAME, 6),
               PaintAt(resources, Constants::FRONT_WING_NAME, 6), Vector3(0.0f, -1.0f, 0.0f), Vector3(-90, 0, 0));
}

}  // namespace scene
