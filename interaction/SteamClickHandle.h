// The hidden steam in the compound: a one-time message when the player finds it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace vantrel {

// On the steam's object, reached through Instance(). `foundSteam` is saved, so the steam answers
// a tap once per game, across restarts.
class SteamClickHandle final : public engine::Behaviour {
public:
    static SteamClickHandle* Instance() { return engine::Instance<SteamClickHandle>(); }

    bool foundSteam = false;  // restored by the load before this handler's start-up reads it

    void OnTouch(engine::GameObject* g, engine::Vector2 coordinates);

protected:
    // After the load, which restores foundSteam.
    void LateStart() override;

private:
    engine::BoxCollider* thisBoxCollider = nullptr;
};

}  // namespace vantrel
