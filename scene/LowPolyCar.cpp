#include "scene/LowPolyCar.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Resources.h"
#include "scene/Art.h"

namespace scene {

namespace {

using engine::MeshBuilder;
using engine::Vector3;

constexpr std::array<int, 2> kYears = {2016, 2017};
constexpr unsigned kCarbon = 0x34343C;
constexpr unsigned kRubber = 0x26262B;

const std::string kZorva = "Models/Zorva/";

unsigned Darker(unsigned rgb) {
    const auto scale = [&](int shift) { return ((rgb >> shift & 0xFF) * 3 / 4) << shift; };
    return scale(16) | scale(8) | scale(0);
}

std::string ObjectPath(int year, const char* name, int model) {
    return kZorva + std::to_string(year) + "/" + name + " " + std::to_string(model);
}
std::string MaterialPath(int year, int paint, const char* name, int model) {
    return kZorva + std::to_string(year) + "/" + std::to_string(paint) + "/Materials/" + name + " " +
           std::to_string(model);
}

// Car dimensions: the car is 20 long (Z), 9 wide over the tyres (X), standing on y = 0.
constexpr float kFrontAxle = 6.5f;
constexpr float kRearAxle = -6.2f;
constexpr float kTrack = 3.9f;
constexpr float kFrontTyreRadius = 1.9f;
constexpr float kRearTyreRadius = 2.2f;

std::shared_ptr<engine::Mesh> BodyMesh() {
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Box(Vector3(3.0f, 1.8f, 11.0f)), Vector3(0.0f, 1.9f, 0.5f)),    // monocoque
        art::At(MeshBuilder::Wedge(Vector3(2.2f, 1.5f, 6.0f)), Vector3(0.0f, 1.65f, 8.5f)),  // nose
        art::At(MeshBuilder::Box(Vector3(1.8f, 1.4f, 5.5f)), Vector3(2.3f, 1.7f, -1.0f)),    // side pods
        art::At(MeshBuilder::Box(Vector3(1.8f, 1.4f, 5.5f)), Vector3(-2.3f, 1.7f, -1.0f)),
        // The engine cover falls from the air box behind the driver to the gearbox.
        art::At(MeshBuilder::Wedge(Vector3(2.0f, 1.9f, 7.0f)), Vector3(0.0f, 3.7f, -3.6f),
                Vector3(0, 180, 0)),
        art::At(MeshBuilder::Box(Vector3(2.2f, 1.2f, 3.0f)), Vector3(0.0f, 1.8f, -7.5f)),  // gearbox
    });
}

std::shared_ptr<engine::Mesh> FrontWingMesh() {
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Box(Vector3(9.4f, 0.35f, 2.2f)), Vector3(0.0f)),
        art::At(MeshBuilder::Box(Vector3(8.0f, 0.3f, 1.0f)), Vector3(0.0f, 0.45f, -0.8f), Vector3(-15, 0, 0)),
        art::At(MeshBuilder::Box(Vector3(0.3f, 1.3f, 2.4f)), Vector3(4.7f, 0.45f, 0.0f)),  // end plates
        art::At(MeshBuilder::Box(Vector3(0.3f, 1.3f, 2.4f)), Vector3(-4.7f, 0.45f, 0.0f)),
    });
}

std::shared_ptr<engine::Mesh> RearWingMesh() {
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Box(Vector3(7.0f, 0.4f, 2.0f)), Vector3(0.0f, 1.6f, 0.0f), Vector3(-10, 0, 0)),
        art::At(MeshBuilder::Box(Vector3(6.6f, 0.3f, 1.0f)), Vector3(0.0f, 2.4f, -0.6f), Vector3(-25, 0, 0)),
        art::At(MeshBuilder::Box(Vector3(0.3f, 3.2f, 2.6f)), Vector3(3.5f, 1.4f, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(0.3f, 3.2f, 2.6f)), Vector3(-3.5f, 1.4f, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(0.5f, 1.8f, 0.8f)), Vector3(0.0f, 0.5f, 0.3f)),  // pylon
    });
}

// Two wishbones and a push rod from the chassis to the wheel, running along +X.
std::shared_ptr<engine::Mesh> SuspensionMesh(float reach) {
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Box(Vector3(reach, 0.25f, 0.35f)), Vector3(reach * 0.5f, 0.5f, 0.0f),
                Vector3(0, 0, -6)),
        art::At(MeshBuilder::Box(Vector3(reach, 0.25f, 0.35f)), Vector3(reach * 0.5f, -0.5f, 0.0f)),
        art::At(MeshBuilder::Box(Vector3(reach, 0.2f, 0.2f)), Vector3(reach * 0.5f, 0.1f, 0.3f),
                Vector3(0, 0, 20)),
    });
}

// A tyre with its axle along X, so that widening it is scaling its X.
std::shared_ptr<engine::Mesh> TyreMesh(float radius, float width) {
    return MeshBuilder::Merge({
        art::At(MeshBuilder::Cylinder(radius, width, 12, engine::ColorFromHex(kRubber)), Vector3(0.0f),
                Vector3(0, 0, 90)),
        art::At(MeshBuilder::Cylinder(radius * 0.5f, width + 0.1f, 8, engine::ColorFromHex(0xB8BCC4)),
                Vector3(0.0f), Vector3(0, 0, 90)),
    });
}

// The driver in the cockpit; not a part, it stays with the body.
std::shared_ptr<engine::Mesh> DriverMesh() {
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

void RegisterCarModels(engine::Resources& resources) {
    resources.Add(kZorva + "Front Suspension Model 1", SuspensionMesh(2.2f));
    resources.Add(kZorva + "Rear Suspension Model 1", SuspensionMesh(2.0f));
    auto tyres = art::Paint(0xFFFFFF);  // the tyre meshes carry their own rubber and rim colours
    tyres->name = "Tire Model 1";
    resources.Add(kZorva + "Materials/Tire Model 1", tyres);
    const auto body = BodyMesh();
    const auto frontWing = FrontWingMesh();
    const auto rearWing = RearWingMesh();
    for (int year : kYears) {
        resources.Add(ObjectPath(year, "Body Model", 1), body);
        resources.Add(ObjectPath(year, "Front Wing Model", 1), frontWing);
        resources.Add(ObjectPath(year, "Rear Wing Model", 1), rearWing);
        for (int paint = 0; paint < static_cast<int>(kPaintColours.size()); ++paint) {
            const unsigned colour = kPaintColours[static_cast<size_t>(paint)];
            resources.Add(MaterialPath(year, paint, "Body Model", 1), art::Paint(colour));
            resources.Add(MaterialPath(year, paint, "Front Wing Model", 1), art::Paint(Darker(colour)));
            resources.Add(MaterialPath(year, paint, "Rear Wing Model", 1), art::Paint(Darker(colour)));
            // The display's model 6 wing: the finished look, in carbon with the paint on its plates.
            resources.Add(MaterialPath(year, paint, "Front Wing Model", 6), art::Paint(kCarbon));
        }
    }
    for (int paint = 0; paint < static_cast<int>(kPaintColours.size()); ++paint)
        resources.Add("Models/Buildings/Garage/" + std::to_string(paint) + "/Material",
                      art::Paint(kPaintColours[static_cast<size_t>(paint)]));
}

engine::GameObject& BuildCar(engine::Scene& scene, const engine::Resources& resources,
                             engine::Transform* parent, char suffix) {
    const std::string s(1, suffix);
    engine::GameObject& car = art::Group(scene, parent, std::string("Car ") + s);
    engine::Transform* at = &car.transform();

    // Taps on the car land on a box around it, on its own object, so that the movement's object
    // stays apart from the tap target.
    engine::GameObject& tap = art::Group(scene, at, std::string("Car ") + s + " Tap");
    auto& box = tap.AddComponent<engine::BoxCollider>();
    box.center = Vector3(0.0f, 2.6f, 0.0f);
    box.size = Vector3(10.0f, 5.2f, 22.0f);

    art::Shape(scene, at, "BodyModel" + s, resources.Get<engine::Mesh>(ObjectPath(2016, "Body Model", 1)),
               resources.Get<engine::Material>(MaterialPath(2016, 0, "Body Model", 1)), Vector3(0.0f));
    art::Shape(scene, at, "Driver" + s, DriverMesh(), art::Paint(0xFFFFFF), Vector3(0.0f));
    art::Shape(scene, at, "FrontWingModel" + s,
               resources.Get<engine::Mesh>(ObjectPath(2016, "Front Wing Model", 1)),
               resources.Get<engine::Material>(MaterialPath(2016, 0, "Front Wing Model", 1)),
               Vector3(0.0f, 0.7f, 10.0f));
    art::Shape(scene, at, "RearWingModel" + s,
               resources.Get<engine::Mesh>(ObjectPath(2016, "Rear Wing Model", 1)),
               resources.Get<engine::Material>(MaterialPath(2016, 0, "Rear Wing Model", 1)),
               Vector3(0.0f, 3.0f, -9.0f));

    const auto tyreMaterial = resources.Get<engine::Material>(kZorva + "Materials/Tire Model 1");
    const auto suspensionMaterial = art::Paint(kCarbon);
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
        art::Shape(scene, at, std::string(corner.name) + "TiresModel" + s,
                   corner.front ? frontTyre : rearTyre, tyreMaterial,
                   Vector3(corner.side * (kTrack + (corner.front ? 0.0f : 0.3f)), radius, z));
        const std::string suspension = kZorva + (corner.front ? "Front" : "Rear") + " Suspension Model 1";
        // The units point outwards: the left ones are the right ones turned round.
        art::Shape(scene, at, std::string(corner.name) + "SuspensionModel" + s,
                   resources.Get<engine::Mesh>(suspension), suspensionMaterial,
                   Vector3(corner.side * 1.4f, radius, z),
                   Vector3(0.0f, corner.side > 0 ? 0.0f : 180.0f, 0.0f));
    }
    return car;
}

void BuildDisplayWings(engine::Scene& scene, const engine::Resources& resources, engine::Transform& wall,
                       char suffix) {
    const std::string s(1, suffix);
    const auto mesh = resources.Get<engine::Mesh>(ObjectPath(2016, "Front Wing Model", 1));
    // Hung upright on the wall, model 1 above model 6.
    art::Shape(scene, &wall, "FWing1" + s, mesh,
               resources.Get<engine::Material>(MaterialPath(2016, 0, "Front Wing Model", 1)),
               Vector3(0.0f, 4.0f, 0.0f), Vector3(-90, 0, 0));
    art::Shape(scene, &wall, "FWing6" + s, mesh,
               resources.Get<engine::Material>(MaterialPath(2016, 0, "Front Wing Model", 6)),
               Vector3(0.0f, -1.0f, 0.0f), Vector3(-90, 0, 0));
}

}  // namespace scene
