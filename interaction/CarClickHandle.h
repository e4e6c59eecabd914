// Taps on the race car: each grants a tap's worth of research points through a plus text, shakes
// the car, counts for quests and statistics, and keeps the tap streak with its growing bonus.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace vantrel {

// One behaviour in the game scene. A tap is taken when a finger goes down on `car`. The streak is
// checked every `waitTime` seconds for the life of the handler and is never saved.
class CarClickHandle final : public engine::Behaviour {
public:
    static CarClickHandle* Instance() { return engine::Instance<CarClickHandle>(); }

    using OnCarTappedEvent = engine::Event<>;
    // Raised once per accepted tap.
    static OnCarTappedEvent OnCarTapped;

    engine::GameObject* car = nullptr;               // the object carrying the car's collider; scene
    std::vector<engine::GameObject*> objectsToMove;  // the car's visible objects that shake; scene
    float BonusStartTime = 3.0f;  // streak seconds to exceed before the bonus starts; scene

    float startTime = 0.0f;                // the streak so far, in whole check intervals
    float waitTime = 0.5f;                 // the streak's check interval
    engine::Vector3 rotationVector{0.0f};  // degrees per frame of the current shake
    engine::Vector3 moveVector{0.0f};      // translation per frame of the current shake
    bool canClick = true;                  // false while a car part change is shown
    bool animationShowing = false;         // the bonus indicator is visible
    float bonus = 1.0f;
    std::vector<engine::Vector3> startPositions;
    std::vector<engine::Quaternion> startRotations;
    int clicks = 0;  // accepted taps since the last streak check

    // A car part change is being shown: taps are refused until it has been shown.
    void OnPartChangeStart() { canClick = false; }
    void OnPartShown() { canClick = true; }

    void OnTouchStart(engine::GameObject* g, engine::Vector2 coordinates);
    // Every object to move back to its rest pose.
    void SetStartPosition();

protected:
    void Start() override;

private:
    engine::Routine ShakeAndSqueeze();
    engine::Routine CheckTaps();
    void ShowBonus();

    engine::RoutineId shake_{};
};

}  // namespace vantrel
