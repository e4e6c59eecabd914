#include "driving/PublicCarMoveScript.h"

#include <algorithm>

#include "driving/PublicCarPoolController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace vantrel {

namespace {

constexpr float SLOW_DOWN_RATE = 2.0f;  // of the speed difference per second
constexpr float MATCHED_SPEED = 0.1f;   // closer than this per frame counts as matched

}  // namespace

void PublicCarMoveScript::Update() {
    if (slowDown) {
        const float t = std::clamp(SLOW_DOWN_RATE * world().time().deltaTime, 0.0f, 1.0f);
        speed = glm::mix(speed, slowDownSpeed, t);
        if (speed.x - slowDownSpeed.x < MATCHED_SPEED) {
            slowDown = false;
            // Exactly the car ahead's speed from now on: a hair faster would carry it through that
            // car, whose box it already overlaps and so never meets again.
            speed = slowDownSpeed;
        }
    }
    transform().Translate(speed);
    if (pool == nullptr) return;
    const float x = transform().position().x;
    if (x < pool->spawnPositionBottomRight.x || x > pool->spawnPositionTopRight.x) pool->TakeBack(*this);
}

void PublicCarMoveScript::OnTriggerEnter(engine::Collider& other) {
    if (auto* car = other.gameObject().GetComponent<PublicCarMoveScript>()) Meet(*car);
}

void PublicCarMoveScript::Meet(PublicCarMoveScript& other) {
    PublicCarMoveScript& faster = other.speed.x > speed.x ? other : *this;
    PublicCarMoveScript& slower = &faster == this ? other : *this;
    faster.slowDown = true;
    faster.slowDownSpeed = slower.speed;
}

}  // namespace vantrel
