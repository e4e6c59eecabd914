#include "app/Bot.h"

#include <cstdio>

#include "economy/MoneyController.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "flow/StatsController.h"
#include "scene/SceneNames.h"

namespace app {

namespace {

namespace names = scene::names;

// A flight takes 0.8 s; a visit that has not begun by then plus some slack is tried again.
constexpr double kFlightWait = 2.0;
// The back key is pressed at most this often in one leave: once for the panel, once to fly up,
// once more in case a press came while something else had the key.
constexpr int kBackPressesPerLeave = 3;
constexpr float kFingerJitter = 6.0f;  // pixels
constexpr float kArrived = 0.5f;       // world units from the viewpoint

engine::Camera* MainCamera(engine::World& world) {
    engine::GameObject* object = world.scene().Find(names::kMainCamera);
    return object ? object->GetComponent<engine::Camera>() : nullptr;
}

}  // namespace

bool Bot::InGarage(engine::World& world, const engine::Camera& camera) const {
    const engine::GameObject* viewpoint =
        world.scene().Find(std::string(names::kGarage) + names::kViewpointSuffix);
    return viewpoint != nullptr &&
           glm::distance(camera.transform().position(), viewpoint->transform().position()) < kArrived;
}

bool Bot::Aim(const engine::Camera& camera, const engine::GameObject* object, bool top, engine::Vector2& at) {
    const auto* collider = object ? object->GetComponent<engine::BoxCollider>() : nullptr;
    if (collider == nullptr) return false;
    const engine::OrientedBox box = collider->WorldBox();
    const engine::Vector3 point =
        box.center + engine::Vector3(0.0f, top ? box.halfExtents.y * 0.9f : 0.0f, 0.0f);
    const engine::Vector3 screen = camera.WorldToScreenPoint(point);
    if (screen.z <= 0.0f) return false;
    at = engine::Vector2(screen.x + random_.Range(-kFingerJitter, kFingerJitter),
                         screen.y + random_.Range(-kFingerJitter, kFingerJitter));
    return at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(camera.pixelWidth()) &&
           at.y < static_cast<float>(camera.pixelHeight());
}

void Bot::Tap(engine::Input& input, engine::Vector2 at) {
    input.FingerDown(0, at);
    fingerDown_ = true;
    fingerAt_ = at;
}

void Bot::StartVisit() {
    streaksLeft_ = random_.Range(3, 6);
    StartStreak();
}

void Bot::StartStreak() {
    streakLeft_ = random_.Range(8, 30);
    tapInterval_ = 1.0f / random_.Range(6.0f, 10.0f);
}

void Bot::Drive(engine::World& world, float deltaTime) {
    time_ += deltaTime;
    engine::Input& input = engine::Input::Of(world);
    // A tap is a finger down in one frame and up in the next.
    if (fingerDown_) {
        input.FingerUp(0, fingerAt_);
        fingerDown_ = false;
        return;
    }
    // --- Quests and tutorial: the guide's touches come first ---
    const bool midStreak = (phase_ == Phase::Tapping && streakLeft_ > 0) || phase_ == Phase::Leaving;
    if (const auto action = guide_.Decide(world, time_, midStreak)) {
        if (action->kind == BotTutorialGuide::Action::Kind::Tap) Tap(input, action->at);
        if (action->kind == BotTutorialGuide::Action::Kind::Back) input.BackPressed();
        return;
    }
    const engine::Camera* camera = MainCamera(world);
    if (camera == nullptr || time_ < nextAction_) return;
    const bool inGarage = InGarage(world, *camera);
    engine::Vector2 at;
    switch (phase_) {
        case Phase::Overview:
            if (inGarage) {
                StartVisit();
                phase_ = Phase::Tapping;
            } else if (Aim(*camera, world.scene().Find(names::kGarage), true, at)) {
                Tap(input, at);
                ++garageTaps_;
                phase_ = Phase::FlyingIn;
                deadline_ = time_ + kFlightWait;
            } else {
                nextAction_ = time_ + 1.0;
            }
            break;
        case Phase::FlyingIn:
            if (inGarage) {
                StartVisit();
                phase_ = Phase::Tapping;
                nextAction_ = time_ + random_.Range(0.2f, 0.6f);
            } else if (time_ > deadline_) {
                phase_ = Phase::Overview;
                nextAction_ = time_ + random_.Range(1.0f, 2.0f);
            }
            break;
        case Phase::Tapping:
            if (!inGarage) {
                phase_ = Phase::Overview;
                nextAction_ = time_ + random_.Range(0.5f, 1.5f);
                break;
            }
            if (Aim(*camera, world.scene().Find(names::kCarTap), false, at)) {
                Tap(input, at);
                ++carTouches_;
            }
            nextAction_ = time_ + tapInterval_;
            if (--streakLeft_ > 0) break;
            if (--streaksLeft_ > 0) {
                StartStreak();
                nextAction_ = time_ + random_.Range(0.4f, 1.5f);  // a rest between streaks
            } else {
                phase_ = Phase::Leaving;
                backPresses_ = 0;
                nextAction_ = time_ + random_.Range(0.3f, 0.8f);
            }
            break;
        case Phase::Leaving:
            // Pressing only while the camera is still inside keeps the key from reaching the
            // overview, where it quits the game.
            if (inGarage && backPresses_ < kBackPressesPerLeave) {
                if (backPresses_++ == 0) ++leaves_;
                input.BackPressed();
                nextAction_ = time_ + 0.4;
            } else {
                phase_ = Phase::FlyingOut;
                nextAction_ = time_ + kFlightWait;
            }
            break;
        case Phase::FlyingOut:
            phase_ = Phase::Overview;
            nextAction_ = time_ + random_.Range(0.5f, 2.0f);
            break;
    }
}

std::string Bot::Summary(engine::World& world) const {
    const auto* money = world.FindInstance<vantrel::MoneyController>();
    const auto* stats = world.FindInstance<vantrel::StatsController>();
    char line[200];
    std::snprintf(line, sizeof line,
                  "bot: %.1f game seconds, %.0f RP, %lld taps on the car (%d touches aimed at it)", time_,
                  money ? money->researchPoints() : 0.0,
                  stats ? static_cast<long long>(stats->Stats.tapsOnCar) : 0LL, carTouches_);
    return line + guide_.Summary(world);
}

}  // namespace app
