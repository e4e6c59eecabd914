#include "app/Bot.h"

#include <cstdio>
#include <filesystem>

#include "economy/MoneyController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "flow/StatsController.h"
#include "scene/SceneNames.h"

namespace app {

namespace {

namespace names = scene::names;
using vantrel::Buildings;

// A flight takes 0.8 s; a visit that has not begun by then plus some slack is tried again.
constexpr double kFlightWait = 2.0;
// The back key is pressed at most this often in one leave: once for the panel, once to fly up,
// once more in case a press came while something else had the key.
constexpr int kBackPressesPerLeave = 3;
constexpr float kArrived = 0.5f;  // world units from the viewpoint
// Until it has tapped for a while, the bot weighs a level of RP per tap at its usual pace.
constexpr double kAssumedTapsPerSecond = 6.0;
constexpr double kMeasuredAfter = 5.0;  // seconds of streaks

engine::Camera* MainCamera(engine::World& world) {
    engine::GameObject* object = world.scene().Find(names::kMainCamera);
    return object ? object->GetComponent<engine::Camera>() : nullptr;
}

const char* BuildingName(Buildings building) { return names::kBuildings[static_cast<size_t>(building)]; }

}  // namespace

bool Bot::Inside(engine::World& world, const engine::Camera& camera, Buildings building) const {
    const engine::GameObject* viewpoint =
        world.scene().Find(std::string(BuildingName(building)) + names::kViewpointSuffix);
    return viewpoint != nullptr &&
           glm::distance(camera.transform().position(), viewpoint->transform().position()) < kArrived;
}

double Bot::TapsPerSecond() const {
    return tappingTime_ < kMeasuredAfter ? kAssumedTapsPerSecond : carTouches_ / tappingTime_;
}

std::optional<Buildings> Bot::BuildingInView(engine::World& world, const engine::Camera& camera) const {
    for (int b = 0; b < vantrel::Constants::BUILDINGS_COUNT; ++b)
        if (Inside(world, camera, static_cast<Buildings>(b))) return static_cast<Buildings>(b);
    return std::nullopt;
}

void Bot::StartVisit() {
    streaksLeft_ = random_.Range(3, 6);
    StartStreak();
}

void Bot::StartStreak() {
    streakLeft_ = random_.Range(8, 30);
    tapInterval_ = 1.0f / random_.Range(6.0f, 10.0f);
}

void Bot::StartLeaving() {
    phase_ = Phase::Leaving;
    backPresses_ = 0;
    nextAction_ = time_ + random_.Range(0.3f, 0.8f);
}

void Bot::Drive(engine::World& world, float deltaTime) {
    time_ += deltaTime;
    purchases_.Notice();
    if (phase_ == Phase::Tapping) tappingTime_ += deltaTime;
    engine::Input& input = engine::Input::Of(world);
    if (finger_.Continue(input)) return;
    // A reset in progress has the screen to itself, its dialogs included.
    if (const auto at = resetter_.NextTouch(world, time_)) {
        finger_.Tap(input, *at);
        return;
    }
    if (resetter_.Busy()) return;
    if (adverts_.Watching(world, time_)) return;
    if (dialogs_.Answer(world, input, finger_, time_)) return;
    // --- Quests and tutorial: the tutorial's text is put away first, a race's included ---
    if (const auto at = guide_.ReadText(world, time_)) {
        finger_.Tap(input, *at);
        return;
    }
    if (const auto at = racer_.NextTouch(world, time_, tapInterval_)) {
        finger_.Tap(input, *at);
        return;
    }
    if (racer_.Busy()) return;
    if (phase_ == Phase::Shopping) {
        if (shopper_.Step(world, input, finger_, time_, TapsPerSecond())) return;
        // Back to the car in the garage; anywhere else the visit was for the shopping alone.
        if (target_ == Buildings::Garage) {
            phase_ = Phase::Tapping;
            StartStreak();
            nextAction_ = time_ + random_.Range(0.3f, 0.8f);
        } else {
            StartLeaving();
        }
        return;
    }
    // --- Quests and tutorial: the guide's touches come first ---
    if (const auto action = guide_.Decide(world, time_, phase_ == Phase::Tapping && streakLeft_ > 0,
                                          phase_ == Phase::Leaving)) {
        if (action->kind == BotTutorialGuide::Action::Kind::Tap) finger_.Tap(input, action->at);
        if (action->kind == BotTutorialGuide::Action::Kind::Back) input.BackPressed();
        return;
    }
    const engine::Camera* camera = MainCamera(world);
    if (camera == nullptr || time_ < nextAction_) return;
    Visit(world, input, *camera);
}

void Bot::Visit(engine::World& world, engine::Input& input, const engine::Camera& camera) {
    const bool inside = Inside(world, camera, target_);
    switch (phase_) {
        case Phase::Overview:
            // Brought into a building by something else (the tutorial flies the camera to the
            // building its quest is about): the visit begins where the camera is.
            if (const auto here = BuildingInView(world, camera)) {
                target_ = *here;
                phase_ = Phase::FlyingIn;
                deadline_ = time_ + kFlightWait;
                break;
            }
            // A daily reward waiting in the compound is collected first; its dialog follows.
            if (const engine::GameObject* reward = world.scene().Find(names::kDailyReward);
                reward != nullptr && reward->activeInHierarchy()) {
                if (const auto at = finger_.OnObject(camera, reward, false)) {
                    finger_.Tap(input, *at);
                    nextAction_ = time_ + 1.0;
                    break;
                }
            }
            target_ = BotShopper::Destination(world, TapsPerSecond());
            if (const auto at = finger_.OnObject(camera, world.scene().Find(BuildingName(target_)), true)) {
                finger_.Tap(input, *at);
                ++buildingTaps_;
                phase_ = Phase::FlyingIn;
                deadline_ = time_ + kFlightWait;
            } else {
                nextAction_ = time_ + 1.0;
            }
            break;
        case Phase::FlyingIn:
            if (inside) {
                // In the garage the shopping first puts away a panel that slid out over the car.
                if (target_ == Buildings::Garage) StartVisit();
                shopper_.Begin(target_, time_ + random_.Range(0.2f, 0.6f));
                phase_ = Phase::Shopping;
            } else if (time_ > deadline_) {
                phase_ = Phase::Overview;
                nextAction_ = time_ + random_.Range(1.0f, 2.0f);
            }
            break;
        case Phase::Tapping:
            if (!inside) {
                phase_ = Phase::Overview;
                nextAction_ = time_ + random_.Range(0.5f, 1.5f);
                break;
            }
            if (const auto at = finger_.OnObject(camera, world.scene().Find(names::kCarTap), false)) {
                finger_.Tap(input, *at);
                ++carTouches_;
            }
            nextAction_ = time_ + tapInterval_;
            if (--streakLeft_ > 0) break;
            if (--streaksLeft_ <= 0) {
                StartLeaving();
            } else if (BotShopper::Destination(world, TapsPerSecond()) != Buildings::Garage) {
                StartLeaving();  // the best buy waits in another building
            } else if (!BotShopper::Affordable(world, TapsPerSecond()).empty()) {
                shopper_.Begin(Buildings::Garage, time_ + random_.Range(0.3f, 0.8f));
                phase_ = Phase::Shopping;
            } else {
                StartStreak();
                nextAction_ = time_ + random_.Range(0.4f, 1.5f);  // a rest between streaks
            }
            break;
        case Phase::Leaving:
            // Pressing only while the camera is still inside keeps the key from reaching the
            // overview, where it quits the game.
            if (inside && backPresses_ < kBackPressesPerLeave) {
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
        case Phase::Shopping:
            break;  // Drive steps the shopper
    }
}

std::string Bot::Summary(engine::World& world) const {
    const auto* money = world.FindInstance<vantrel::MoneyController>();
    const auto* stats = world.FindInstance<vantrel::StatsController>();
    char line[200];
    std::snprintf(line, sizeof line,
                  "bot: %.1f game seconds, %.0f RP, %lld taps on the car (%d touches aimed at it), ", time_,
                  money ? money->researchPoints() : 0.0,
                  stats ? static_cast<long long>(stats->Stats.tapsOnCar) : 0LL, carTouches_);
    std::string summary = line + purchases_.Summary() + resetter_.Summary(world) + racer_.Summary(world) +
                          guide_.Summary(world);
    // The log has what the bot's line leaves out: where it is, for a run that went wrong.
    if (const std::filesystem::path log = engine::Log::File(); !log.empty())
        summary += "; log file " + log.string();
    return summary;
}

}  // namespace app
