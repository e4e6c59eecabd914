// A small compound for the camera and tap tests: a camera above two buildings (the garage and the
// paint garage, each a box with a viewpoint inside and a see-through roof), the car's mover and a
// lamp inside the garage, the game's controllers and the touch recogniser.
#pragma once

#include <memory>

#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TwirlEffect.h"
#include "flow/GameController.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "interaction/TouchControl.h"
#include "scene/GameScene.h"
#include "tests/support/Fingers.h"

namespace testsupport {

// Building the object does not run a frame, so a test can add its own objects first, then call
// StartUp, then tap. `world` is declared before `fingers`, which is constructed from it. The
// pointers refer to objects in the world's scene and own nothing, so a Compound should not be
// copied: the copies would point into the first one.
struct Compound {
    static constexpr engine::Vector3 kStart{0, 400, -300};
    static constexpr engine::Vector3 kStartEuler{50, 0, 0};
    static constexpr engine::Vector3 kGarageView{0, 40, 20};
    static constexpr engine::Vector3 kPaintView{150, 40, 20};
    static constexpr engine::Vector2 kSky{270, 950};  // above the horizon of the start placement

    engine::World world;
    Fingers fingers{world};
    vantrel::CameraMoveController* camera = nullptr;
    vantrel::ClickHandle* garage = nullptr;
    vantrel::ClickHandle* paint = nullptr;
    engine::GameObject* carMover = nullptr;
    engine::GameObject* lamp = nullptr;
    engine::Material* garageRoof = nullptr;

    explicit Compound(engine::PreferenceStore::Values saved = {}) {
        // Goes in ahead of the controllers, so saved values are there before any of them exists.
        world.SetPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>(std::move(saved)));
        // kSky is given in pixels of this size: the middle column, close to one edge.
        engine::Screen::Of(world).SetSize(540, 960);
        engine::Scene& scene = world.scene();
        scene.CreateObject("GameController").AddComponent<vantrel::GameController>();
        scene.CreateObject("MoneyController").AddComponent<vantrel::MoneyController>();
        scene.CreateObject("StateController").AddComponent<vantrel::StateController>();
        scene.CreateObject("SaveController").AddComponent<vantrel::SaveController>().scrambleKey =
            scene::ReadSaveSettings().scrambleKey;
        scene.CreateObject("TouchControl").AddComponent<vantrel::TouchControl>();

        engine::GameObject& eye = scene.CreateObject("Main Camera");
        eye.transform().SetPosition(kStart);
        eye.transform().SetEulerAngles(kStartEuler);
        // From kStart the garage's centre is about 516 units away (370 down, 360 ahead), far
        // inside this distance.
        eye.AddComponent<engine::Camera>().farClipPlane = 3000.0f;
        eye.AddComponent<engine::TwirlEffect>();
        camera = &eye.AddComponent<vantrel::CameraMoveController>();
        camera->swipeSpeed = 1.0f;
        // kStart lies within the three ranges. The viewpoints do not: their height of 40 is below
        // 100, so flights into a building go outside these bounds.
        camera->boundsX = {-300, 300};
        camera->boundsY = {100, 500};
        camera->boundsZ = {-500, 100};

        // The boxes are 100 wide, so the garage spans x from -50 to 50 and the paint garage from
        // 100 to 200. The gap lets a tap on one centre miss the other.
        garage = &AddBuilding("Garage", vantrel::Buildings::Garage, {0, 30, 60}, kGarageView);
        paint = &AddBuilding("Paint", vantrel::Buildings::Paint, {150, 30, 60}, kPaintView);
        garageRoof = &AddRoof(*garage, "GarageRoof");
        AddRoof(*paint, "PaintRoof");
        // Mover and lamp both lie inside the garage's box, ahead of its viewpoint, and do not
        // overlap: x runs from -10 to 10 for the mover and from 25 to 35 for the lamp.
        carMover = &AddBox("CarMover", {0, 35, 80}, {20, 10, 20});
        lamp = &AddBox("Lamp", {30, 45, 80}, {10, 10, 10});
        // Both buildings refer to the same mover, since there is a single car.
        garage->carMovementObject = paint->carMovementObject = carMover;
    }

    void StartUp() { fingers.Frame(); }

    engine::GameObject& AddBox(const std::string& name, engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject& object = world.scene().CreateObject(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().size = size;
        return object;
    }

    vantrel::ClickHandle& AddBuilding(const std::string& name, vantrel::Buildings type, engine::Vector3 at,
                                      engine::Vector3 view) {
        // At a centre height of 30 the 60 high box stands on y = 0. The view passed in should lie
        // inside the box, as kGarageView does: its z of 20 falls between 10 and 110.
        auto& handle = AddBox(name, at, {100, 60, 100}).AddComponent<vantrel::ClickHandle>();
        handle.building = type;
        handle.cameraPosition = view;
        handle.cameraRotation = {10, 0, 0};
        return handle;
    }

    // Each roof gets a material of its own, so fading one building leaves the other's roof as it
    // was. It has no collider and cannot catch a tap meant for the building.
    engine::Material& AddRoof(vantrel::ClickHandle& building, const std::string& name) {
        engine::GameObject& roof = world.scene().CreateObject(name);
        auto& renderer = roof.AddComponent<engine::MeshRenderer>(
            engine::MeshBuilder::Box(engine::Vector3(1.0f)), std::make_shared<engine::Material>());
        // The building fades what is in this list, so the returned material shows how far the fade
        // has got.
        building.objectsToFade.push_back(&roof);
        return renderer.material();
    }

    engine::Vector3 position() const { return camera->transform().position(); }

    // Taps the building and waits out the flight in.
    void Enter(vantrel::ClickHandle& building) {
        fingers.Tap(building.gameObject());
        fingers.Idle(1.0f);
    }
    // Works just where a tap on the sky is accepted: with the game in DriveToRace, for instance,
    // the camera would stay inside.
    void Leave() {
        fingers.Tap(kSky);
        fingers.Idle(1.0f);
    }
};

}  // namespace testsupport
