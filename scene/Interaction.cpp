/*
 * Turns entries of the scene values into camera and tap components on objects that already stand
 * in the scene. AddInteraction runs three steps in turn: the main camera, the buildings, then the
 * collectible and steam objects. Apart from the camera, which the engine supplies, objects are
 * found by names held in the values. Each setting is read with the component's own current value
 * as the fallback, so an absent entry leaves the default in force. The camera and building steps
 * pass over an object that already carries its controller or handler.
 */
#include "scene/Interaction.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TwirlEffect.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "interaction/CollectionClickHandle.h"
#include "interaction/SteamClickHandle.h"
#include "scene/SceneValues.h"

namespace scene {

namespace {

using engine::Vector3;

// Each component falls back on its own: with only "/1" present, y comes from the values while x
// and z keep the fallback's.
Vector3 GetVector3(const SceneValues& values, const std::string& pointer, Vector3 fallback) {
    return {values.Get<float>(pointer + "/0", fallback.x), values.Get<float>(pointer + "/1", fallback.y),
            values.Get<float>(pointer + "/2", fallback.z)};
}

std::array<float, 2> GetRange(const SceneValues& values, const std::string& pointer,
                              std::array<float, 2> fallback) {
    return {values.Get<float>(pointer + "/0", fallback[0]), values.Get<float>(pointer + "/1", fallback[1])};
}

// Null stands both for no name in the values and for a name the scene does not have, so callers
// need a single test. An empty name is never looked up.
engine::GameObject* Named(engine::World& world, const SceneValues& values, const std::string& pointer) {
    const std::string name = values.Get<std::string>(pointer, "");
    return name.empty() ? nullptr : world.scene().Find(name);
}

void AddCamera(engine::World& world, const SceneValues& values) {
    engine::Camera* main = engine::Camera::Main();
    // A controller already on the camera ends the step before anything is read, so its settings
    // stay as they are.
    if (main == nullptr || main->gameObject().GetComponent<vantrel::CameraMoveController>() != nullptr)
        return;
    engine::GameObject& eye = main->gameObject();
    // Tested apart from the controller, since the camera may already have the effect without
    // having the controller.
    if (eye.GetComponent<engine::TwirlEffect>() == nullptr) eye.AddComponent<engine::TwirlEffect>();
    auto& camera = eye.AddComponent<vantrel::CameraMoveController>();
    const std::string at = "/camera";
    camera.moveDuration = values.Get<float>(at + "/moveDuration", camera.moveDuration);
    camera.swipeSpeed = values.Get<float>(at + "/swipeSpeed", camera.swipeSpeed);
    camera.boundsX = GetRange(values, at + "/boundsX", camera.boundsX);
    camera.boundsY = GetRange(values, at + "/boundsY", camera.boundsY);
    camera.boundsZ = GetRange(values, at + "/boundsZ", camera.boundsZ);
    camera.cameraLookSmoothing = values.Get<float>(at + "/cameraLookSmoothing", camera.cameraLookSmoothing);
    camera.cameraFollowSmoothing =
        values.Get<float>(at + "/cameraFollowSmoothing", camera.cameraFollowSmoothing);
    camera.cameraOffset = GetVector3(values, at + "/cameraOffset", camera.cameraOffset);
    camera.garageCameraPosition =
        GetVector3(values, at + "/garageCameraPosition", camera.garageCameraPosition);
    camera.officeCameraPosition =
        GetVector3(values, at + "/officeCameraPosition", camera.officeCameraPosition);
    camera.aeroCameraPosition = GetVector3(values, at + "/aeroCameraPosition", camera.aeroCameraPosition);
    camera.paintCameraPosition = GetVector3(values, at + "/paintCameraPosition", camera.paintCameraPosition);
    camera.dynoCameraPosition = GetVector3(values, at + "/dynoCameraPosition", camera.dynoCameraPosition);
    camera.middlePosition = GetVector3(values, at + "/middlePosition", camera.middlePosition);
    camera.yearPosition = GetVector3(values, at + "/yearPosition", camera.yearPosition);
    // The car is optional: if it is not found, the controller's own initial value for it stays.
    if (engine::GameObject* car = Named(world, values, at + "/carObject")) camera.car = &car->transform();
}

void AddBuildings(engine::World& world, const SceneValues& values) {
    // The key forms part of the pointer: "paint" reads its settings from under "/buildings/paint".
    static constexpr std::pair<const char*, vantrel::Buildings> kBuildings[] = {
        {"garage", vantrel::Buildings::Garage}, {"paint", vantrel::Buildings::Paint},
        {"dyno", vantrel::Buildings::Dyno},     {"aero", vantrel::Buildings::Aero},
        {"office", vantrel::Buildings::Office},
    };
    // Looked up once and shared by all the building handlers; it is handed on even when null.
    engine::GameObject* carMovement = Named(world, values, "/interaction/carMovementObject");
    for (const auto& [key, type] : kBuildings) {
        const std::string at = std::string("/buildings/") + key;
        engine::GameObject* object = Named(world, values, at + "/object");
        // One absent building does not stop the others. Skipping a building that has a handler
        // also keeps its fade list from being filled a second time.
        if (object == nullptr || object->GetComponent<vantrel::ClickHandle>() != nullptr) continue;
        auto& handle = object->AddComponent<vantrel::ClickHandle>();
        handle.building = type;
        handle.cameraPosition = GetVector3(values, at + "/cameraPosition", handle.cameraPosition);
        handle.cameraRotation = GetVector3(values, at + "/cameraRotation", handle.cameraRotation);
        handle.fadeDuration = values.Get<float>(at + "/fadeDuration", handle.fadeDuration);
        handle.alpha = values.Get<float>(at + "/alpha", handle.alpha);
        handle.carMovementObject = carMovement;
        // The list ends at the first missing or empty name: with entries 0, 1 and 3, the loop
        // stops at 2 and never reads 3. A name that is present but not found in the scene is only
        // passed over, and the entries after it still count.
        for (int i = 0;; ++i) {
            const std::string shell = at + "/objectsToFade/" + std::to_string(i);
            if (values.Get<std::string>(shell, "").empty()) break;
            if (engine::GameObject* part = Named(world, values, shell)) handle.objectsToFade.push_back(part);
        }
    }
}

void AddSceneTaps(engine::World& world, const SceneValues& values) {
    if (engine::GameObject* collectible = Named(world, values, "/interaction/collectibleObject")) {
        auto& handle = collectible->AddComponent<vantrel::CollectionClickHandle>();
        handle.moveSpeed = values.Get<float>("/interaction/collectibleMoveSpeed", handle.moveSpeed);
        handle.offsetPosition = GetVector3(values, "/interaction/collectibleOffset", handle.offsetPosition);
    }
    if (engine::GameObject* steam = Named(world, values, "/interaction/steamObject"))
        steam->AddComponent<vantrel::SteamClickHandle>();
}

}  // namespace

void AddInteraction(engine::World& world, const SceneValues& values) {
    AddCamera(world, values);
    AddBuildings(world, values);
    AddSceneTaps(world, values);
}

}  // namespace scene
