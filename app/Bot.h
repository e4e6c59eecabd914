// The headless autoplayer: plays through the input layer alone, with touches at the screen points
// of the scene's objects and widgets as a player's finger would, and reports what it did.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/BotAdverts.h"
#include "app/BotDialogs.h"
#include "app/BotFinger.h"
#include "app/BotPurchases.h"
#include "app/BotRacer.h"
#include "app/BotResetter.h"
#include "app/BotShopper.h"
#include "app/BotTutorialGuide.h"
#include "economy/Constants.h"
#include "engine/core/Random.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace app {

// Flies into a building with a tap on it. In the garage it taps the car six to ten times a second
// in streaks with short rests, and between streaks shops in the building's panels (BotShopper);
// now and then it leaves with the back key, and it visits another building when the best thing to
// buy is there. Whatever the game asks it answers first (BotDialogs). It reads the scene only to
// aim and to see where the camera is; everything it does goes through engine::Input, one finger
// (BotFinger). The same seed gives the same touches.
//
// Drive is a dispatcher: the finger's gesture under way, then the dialogs, then the shopping,
// then the visit. A new part of the bot is a small class beside these with its line here.
class Bot {
public:
    explicit Bot(std::uint32_t seed) : random_(seed), finger_(random_) {}

    // This frame's fingers and keys: call after Input::BeginFrame and before World::Frame.
    void Drive(engine::World& world, float deltaTime);

    // One line: the game seconds played, the research points held, the taps the game counted on the
    // car, the bot's own touches aimed at it, what it bought, the resets it took, the racing year, the
    // drives it paid, the ones it won and the lap record; then the log file's path, when there is one.
    std::string Summary(engine::World& world) const;

    int garageTaps() const { return buildingTaps_; }
    int carTouches() const { return carTouches_; }
    int leaves() const { return leaves_; }
    const BotShopper& shopper() const { return shopper_; }
    const BotPurchases& purchases() const { return purchases_; }
    const BotDialogs& dialogs() const { return dialogs_; }
    const BotResetter& resetter() const { return resetter_; }
    const BotRacer& racer() const { return racer_; }
    // --- Quests and tutorial ---
    const BotTutorialGuide& guide() const { return guide_; }

private:
    enum class Phase { Overview, FlyingIn, Tapping, Shopping, Leaving, FlyingOut };

    bool Inside(engine::World& world, const engine::Camera& camera, vantrel::Buildings building) const;
    std::optional<vantrel::Buildings> BuildingInView(engine::World& world,
                                                     const engine::Camera& camera) const;
    void Visit(engine::World& world, engine::Input& input, const engine::Camera& camera);
    void StartVisit();
    void StartStreak();
    void StartLeaving();
    // The rate the bot taps at, as it weighs a level of research points per tap.
    double TapsPerSecond() const;

    engine::Random random_;
    BotFinger finger_;
    BotDialogs dialogs_;
    BotAdverts adverts_;  // --- Adverts ---
    BotShopper shopper_;
    BotPurchases purchases_;
    Phase phase_ = Phase::Overview;
    vantrel::Buildings target_ = vantrel::Buildings::Garage;
    double time_ = 0.0;
    double nextAction_ = 0.5;
    double deadline_ = 0.0;
    double tappingTime_ = 0.0;  // seconds spent in streaks, for the tapping rate
    int streakLeft_ = 0;
    int streaksLeft_ = 0;
    float tapInterval_ = 0.125f;
    int backPresses_ = 0;
    int buildingTaps_ = 0;
    int carTouches_ = 0;
    int leaves_ = 0;
    BotResetter resetter_;
    BotRacer racer_;
    // --- Quests and tutorial ---
    BotTutorialGuide guide_;
};

}  // namespace app
