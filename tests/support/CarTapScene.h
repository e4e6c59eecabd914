// A small headless scene for the car tap and the plus texts: the ledger and the statistics, the
// touch recogniser, a camera with its controller that flies down a straight line to look at a car
// with a box collider (so the car stays at the screen's centre all along), the HUD and the car tap
// handler, on a phone-sized screen. Unless asked otherwise the camera is down at the car.
#pragma once

#include <nlohmann/json.hpp>

#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/CarClickHandle.h"
#include "interaction/TouchControl.h"
#include "scene/CarTapping.h"
#include "scene/Hud.h"
#include "scene/SceneValues.h"
#include "tests/support/Fingers.h"
#include "ui/UIController.h"

namespace testsupport {

class CarTapScene {
public:
    explicit CarTapScene(float bonusStartTime = 3.0f, bool cameraDown = true) {
        engine::Screen::Of(world).SetSize(540, 960);
        world.random().Seed(1234);
        engine::Scene& objects = world.scene();
        ledger = &objects.CreateObject("MoneyController").AddComponent<vantrel::MoneyController>();
        objects.CreateObject("StateController").AddComponent<vantrel::StateController>();
        stats = &objects.CreateObject("StatsController").AddComponent<vantrel::StatsController>();
        objects.CreateObject("TouchControl").AddComponent<vantrel::TouchControl>();

        engine::GameObject& eye = objects.CreateObject("Camera");
        eye.transform().SetPosition(kUp);
        eye.transform().LookAt(engine::Vector3(0.0f));
        eye.AddComponent<engine::Camera>();
        camera = &eye.AddComponent<vantrel::CameraMoveController>();

        car = &objects.CreateObject("Car");
        car->AddComponent<engine::BoxCollider>().size = engine::Vector3(2.0f, 1.0f, 4.0f);
        body = &objects.CreateObject("Body", &car->transform());
        body->transform().SetLocalPosition(engine::Vector3(0.0f, 0.4f, 0.0f));
        wing = &objects.CreateObject("Wing", &car->transform());
        wing->transform().SetLocalPosition(engine::Vector3(0.0f, 0.8f, -1.8f));

        const scene::SceneValues values(nlohmann::json{{"carTapping", {{"BonusStartTime", bonusStartTime}}}});
        ui = &scene::BuildHud(world, values);
        handle = &scene::BuildCarTapping(world, values);
        handle->car = car;
        stats->carRight = car;
        handle->objectsToMove = {body, wing};

        fingers.Frame();
        ledger->rppt = RPPT;  // the rates are caches: nothing recalculates them without a level change
        if (cameraDown) {
            FlyDown();
            while (!camera->IsCameraDown) fingers.Frame();
        }
    }

    // The flight from the overview to the car's viewpoint, as a building tap starts it.
    void FlyDown() {
        camera->SetCameraPosition(kDown, camera->gameObject().transform().eulerAngles(), true, false);
    }

    engine::Vector2 CarPoint() const { return Fingers::ScreenPoint(*car); }
    int TextsInFlight() const {
        return vantrel::UIController::PLUS_TEXTS_COUNT - static_cast<int>(ui->PlusTexts->Pool().size());
    }

    static constexpr double RPPT = 10.0;
    // The overview and the car's viewpoint, on one line through the car.
    static constexpr engine::Vector3 kUp{0.0f, 30.0f, -40.0f};
    static constexpr engine::Vector3 kDown{0.0f, 6.0f, -8.0f};

    engine::World world;
    Fingers fingers{world};
    vantrel::MoneyController* ledger = nullptr;
    vantrel::StatsController* stats = nullptr;
    vantrel::UIController* ui = nullptr;
    vantrel::CarClickHandle* handle = nullptr;
    vantrel::CameraMoveController* camera = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* body = nullptr;
    engine::GameObject* wing = nullptr;
};

}  // namespace testsupport
