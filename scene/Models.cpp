/*
 * Creates the controllers for the car's and the buildings' models and fills in the scene objects
 * they work on, found by name. WireCar collects the parts of both cars and works out a camera
 * position and rotation for each group of parts; WireBuildings lists each building's models in
 * order and extends the fade lists of the tap handlers. Each look-up happens once, so cars,
 * buildings and handlers must be in place before BuildModelControllers runs. What is absent then
 * stays null or is left out.
 */
#include "scene/Models.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "interaction/ClickHandle.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"
#include "ui/BuildingModelController.h"
#include "ui/CarModelController.h"

namespace scene {

namespace {

using engine::Vector3;

// Euler angles (degrees) of a camera at `from` looking at `to`, turned Y then X, with no roll.
Vector3 LookingAt(Vector3 from, Vector3 to) {
    // From (0, 24, -48) to (0, 2, -6) the direction is (0, -22, 42) before scaling, which gives a
    // pitch of about 27.6 degrees and a yaw of 0; a positive pitch looks down. The two points must
    // differ, as a zero vector has no direction to normalise.
    const Vector3 d = glm::normalize(to - from);
    return Vector3(glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0.0f);
}

void Viewpoint(const SceneValues& values, const char* key, Vector3 position, Vector3 target, Vector3& pos,
               Vector3& rot) {
    const std::string at = std::string("/carModels/") + key;
    pos = values.GetVector3(at + "/position", position);
    // Aims from the position just read, not from the default, so moving only the position in the
    // values still keeps the camera on its target.
    rot = LookingAt(pos, values.GetVector3(at + "/lookAt", target));
}

void WireCar(engine::Scene& scene, const SceneValues& values, vantrel::CarModelController& car) {
    // Joins the name and the suffix, "BodyModel" and 'R' into "BodyModelR", matching what BuildCar
    // names its parts. A part that is not found is stored as null.
    const auto part = [&scene](const char* name, char suffix) { return scene.Find(std::string(name) + suffix); };
    car.partMoveTime = values.Get<float>("/carModels/partMoveTime", car.partMoveTime);
    car.BodyModelR = part("BodyModel", 'R');
    car.BodyModelL = part("BodyModel", 'L');
    car.FrontWingModelR = part("FrontWingModel", 'R');
    car.FrontWingModelL = part("FrontWingModel", 'L');
    car.RearWingModelR = part("RearWingModel", 'R');
    car.RearWingModelL = part("RearWingModel", 'L');
    car.FrontRightTiresModelR = part("FrontRightTiresModel", 'R');
    car.FrontLeftTiresModelR = part("FrontLeftTiresModel", 'R');
    car.RearRightTiresModelR = part("RearRightTiresModel", 'R');
    car.RearLeftTiresModelR = part("RearLeftTiresModel", 'R');
    car.FrontRightTiresModelL = part("FrontRightTiresModel", 'L');
    car.FrontLeftTiresModelL = part("FrontLeftTiresModel", 'L');
    car.RearRightTiresModelL = part("RearRightTiresModel", 'L');
    car.RearLeftTiresModelL = part("RearLeftTiresModel", 'L');
    car.FrontRightSuspensionModelR = part("FrontRightSuspensionModel", 'R');
    car.FrontLeftSuspensionModelR = part("FrontLeftSuspensionModel", 'R');
    car.RearRightSuspensionModelR = part("RearRightSuspensionModel", 'R');
    car.RearLeftSuspensionModelR = part("RearLeftSuspensionModel", 'R');
    car.FrontRightSuspensionModelL = part("FrontRightSuspensionModel", 'L');
    car.FrontLeftSuspensionModelL = part("FrontLeftSuspensionModel", 'L');
    car.RearRightSuspensionModelL = part("RearRightSuspensionModel", 'L');
    car.RearLeftSuspensionModelL = part("RearLeftSuspensionModel", 'L');
    // These are the wings on the wall from BuildDisplayWings, not parts fitted to a car.
    car.FWing1R = part("FWing1", 'R');
    car.FWing1L = part("FWing1", 'L');
    car.FWing6R = part("FWing6", 'R');
    car.FWing6L = part("FWing6", 'L');
    // Unlike the car's parts, missing pieces are left out, so the list holds no nulls and its
    // indexes need not match those of kGarageParts.
    for (const char* piece : names::kGarageParts)
        if (engine::GameObject* object = scene.Find(piece)) car.GarageParts.push_back(object);

    // The car stands in the garage nose to the door (-Z): its front is towards -Z in the world.
    Viewpoint(values, "frontTires", {0, 24, -48}, {0, 2, -6}, car.FTiresCameraPos, car.FTiresCameraRot);
    Viewpoint(values, "frontSuspension", {0, 22, -44}, {0, 3, -6}, car.FSusCameraPos, car.FSusCameraRot);
    // A view from the side: the direction (-42, -18, 18) gives a yaw of about -66.8 degrees and a
    // pitch of about 21.5.
    Viewpoint(values, "frontWing", {42, 20, -26}, {0, 2, -8}, car.FWingCameraPos, car.FWingCameraRot);
    // The tail points towards +Z, so the rear views stand at positive z and the front ones at
    // negative z.
    Viewpoint(values, "rearTires", {-40, 24, 22}, {0, 2, 4}, car.RTiresCameraPos, car.RTiresCameraRot);
    Viewpoint(values, "rearSuspension", {-38, 22, 20}, {0, 3, 4}, car.RSusCameraPos, car.RSusCameraRot);
    Viewpoint(values, "rearWing", {38, 22, 14}, {0, 4, 6}, car.RWingCameraPos, car.RWingCameraRot);
    Viewpoint(values, "aerodynamics", {32, 30, -36}, {0, 3, 0}, car.AeroCameraPos, car.AeroCameraRot);
}

void WireBuildings(engine::Scene& scene, vantrel::BuildingModelController& models) {
    // The order must follow names::kBuildings, because one index picks both the array here and the
    // building's names there. A building added there needs an array here too.
    std::vector<engine::GameObject*>* arrays[] = {&models.garages, &models.paintGarages, &models.dynoGarages,
                                                  &models.windTunnels, &models.offices};
    for (size_t building = 0; building < names::kBuildings.size(); ++building) {
        // Nulls are stored as well, so that model n stays at index n - 1 even when an earlier
        // model is absent.
        for (int model = 1; model <= names::kModels; ++model)
            arrays[building]->push_back(scene.Find(names::ModelName(building, model)));
        // The scene values name the first built model's shell; the other models' fade with it.
        engine::GameObject* object = scene.Find(names::kBuildings[building]);
        // The handler comes from AddInteraction. Without one only the fading is skipped, as the
        // building's models are already listed above.
        auto* handle = object != nullptr ? object->GetComponent<vantrel::ClickHandle>() : nullptr;
        if (handle == nullptr) continue;
        for (int model = 1; model <= names::kModels; ++model) {
            // Its shell is already in the list, and adding it here would enter it twice.
            if (model == names::kFirstBuiltModels[building]) continue;
            const std::string prefix = names::ShellPrefix(building, model);
            for (const char* suffix : names::kShellSuffixes)
                if (engine::GameObject* shell = scene.Find(prefix + suffix)) handle->objectsToFade.push_back(shell);
            if (engine::GameObject* windows = scene.Find(prefix + " Windows")) handle->objectsToFade.push_back(windows);
        }
    }
    models.garageLeft = scene.Find(names::kGarageLeft);
}

}  // namespace

void BuildModelControllers(engine::World& world, const SceneValues& values) {
    engine::Scene& scene = world.scene();
    engine::GameObject* game = scene.Find("Game");
    // Without a "Game" object the controllers are still created, with no parent given.
    engine::Transform* root = game != nullptr ? &game->transform() : nullptr;
    WireCar(scene, values, scene.CreateObject("CarModelController", root).AddComponent<vantrel::CarModelController>());
    WireBuildings(scene,
                  scene.CreateObject("BuildingModelController", root).AddComponent<vantrel::BuildingModelController>());
}

}  // namespace scene
