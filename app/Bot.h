// The headless autoplayer: plays through the input layer alone, with touches at the screen points
// of the scene's objects as a player's finger would, and reports what it did.
#pragma once

#include <cstdint>
#include <string>

#include "app/BotTutorialGuide.h"
#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class GameObject;
class Input;
class World;
}  // namespace engine

namespace app {

// Flies into the garage with a tap on it, taps the car six to ten times a second in streaks with
// short rests, and now and then leaves with the back key and comes back. It only reads the scene
// to aim (where the garage and the car are on the screen) and to see whether the camera has arrived
// at the garage's viewpoint; everything it does goes through engine::Input. The same seed gives the
// same touches.
class Bot {
public:
    explicit Bot(std::uint32_t seed) : random_(seed) {}

    // This frame's fingers and keys: call after Input::BeginFrame and before World::Frame.
    void Drive(engine::World& world, float deltaTime);

    // One line: the game seconds played, the research points held, the taps the game counted on the
    // car, and the bot's own touches aimed at the car.
    std::string Summary(engine::World& world) const;

    int garageTaps() const { return garageTaps_; }
    int carTouches() const { return carTouches_; }
    int leaves() const { return leaves_; }
    // --- Quests and tutorial ---
    const BotTutorialGuide& guide() const { return guide_; }

private:
    enum class Phase { Overview, FlyingIn, Tapping, Leaving, FlyingOut };

    bool InGarage(engine::World& world, const engine::Camera& camera) const;
    // Where a finger would touch the object: its collider's top for a building, its centre for the
    // car, a few pixels off as fingers are; nothing when the object is missing or off screen.
    bool Aim(const engine::Camera& camera, const engine::GameObject* object, bool top, engine::Vector2& at);
    void Tap(engine::Input& input, engine::Vector2 at);
    void StartVisit();
    void StartStreak();

    engine::Random random_;
    Phase phase_ = Phase::Overview;
    double time_ = 0.0;
    double nextAction_ = 0.5;
    double deadline_ = 0.0;
    bool fingerDown_ = false;
    engine::Vector2 fingerAt_{0.0f};
    int streakLeft_ = 0;
    int streaksLeft_ = 0;
    float tapInterval_ = 0.125f;
    int backPresses_ = 0;
    int garageTaps_ = 0;
    int carTouches_ = 0;
    int leaves_ = 0;
    // --- Quests and tutorial ---
    BotTutorialGuide guide_;
};

}  // namespace app
