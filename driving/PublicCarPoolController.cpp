#include "driving/PublicCarPoolController.h"

#include <algorithm>

#include "driving/PublicCarMoveScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace vantrel {

namespace {

constexpr int LANES_COUNT = 4;
const engine::Vector3 PARKING{0.0f, -1000.0f, 0.0f};  // under the ground, far from every collider
constexpr float PARKING_SPACING = 50.0f;              // taller than any car

}  // namespace

void PublicCarPoolController::Start() {
    _pool.clear();
    _pool.reserve(static_cast<size_t>(std::max(poolSize, 0)));
    if (!carTemplates.empty() && parent != nullptr) {
        for (int i = 0; i < poolSize; ++i) {
            const CarTemplate& build = carTemplates[static_cast<size_t>(i) % carTemplates.size()];
            engine::GameObject& car =
                build(gameObject().scene(), *parent, "Public Car " + std::to_string(i + 1));
            car.SetLayer(TRAFFIC_LAYER);
            auto& script = car.AddComponent<PublicCarMoveScript>();
            script.pool = this;
            // Awake for the first frame, apart from each other and out of sight, so that the world
            // starts each car up with the scene and a release later costs the frame nothing.
            car.transform().SetPosition(
                PARKING + engine::Vector3(0.0f, -PARKING_SPACING * static_cast<float>(i), 0.0f));
            _pool.push_back(&script);
        }
    }
    cooldown = cooldownMin;
}

void PublicCarPoolController::Update() {
    if (!parked_) {
        for (PublicCarMoveScript* car : _pool) car->gameObject().SetActive(false);
        parked_ = true;
    }
    cooldown -= world().time().deltaTime;
    if (cooldown >= 0.0f) return;
    cooldown = world().random().Range(cooldownMin, cooldownMax);
    // A full road skips this release; the lanes move on only with a car.
    if (!_pool.empty()) Release();
}

void PublicCarPoolController::Release() {
    PublicCarMoveScript& car = *_pool.front();
    _pool.erase(_pool.begin());
    engine::Transform& placed = car.transform();
    switch (_laneNumber) {
        case Lanes::TopRight:
            placed.SetPosition(spawnPositionTopRight);
            break;
        case Lanes::BottomRight:
            placed.SetPosition(spawnPositionBottomRight);
            break;
        case Lanes::TopLeft:
            placed.SetPosition(spawnPositionTopLeft);
            break;
        case Lanes::BottomLeft:
            placed.SetPosition(spawnPositionBottomLeft);
            break;
    }
    const bool top = _laneNumber == Lanes::TopRight || _laneNumber == Lanes::TopLeft;
    placed.SetEulerAngles(top ? topRotation : bottomRotation);
    car.speed = engine::Vector3(world().random().Range(speedMin, speedMax), 0.0f, 0.0f);
    car.gameObject().SetActive(true);
    SetLaneNumber(static_cast<int>(_laneNumber) + 1);
}

void PublicCarPoolController::SetLaneNumber(int value) {
    _laneNumber = value >= 0 && value < LANES_COUNT ? static_cast<Lanes>(value) : Lanes::TopRight;
}

void PublicCarPoolController::TakeBack(PublicCarMoveScript& car) {
    car.gameObject().SetActive(false);
    _pool.push_back(&car);
}

}  // namespace vantrel
