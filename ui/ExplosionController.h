// The block explosion of a new start: the scenery's blocks blown into the air, then flown home.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
class ParticleSystem;
}

namespace vantrel {

class PositionScript;

// One behaviour in the game scene, reached through Instance(); lives for the whole run. Runs at
// start-up in the second racing year, and whenever the reset sequence asks.
class ExplosionController final : public engine::Behaviour {
public:
    static ExplosionController* Instance() { return engine::Instance<ExplosionController>(); }

    std::vector<PositionScript*> CubeScripts;  // scene
    // Bursts over the blast; scene (any may be absent).
    std::vector<engine::ParticleSystem*> fireworks;

    void StartExplosion();

protected:
    void LateStart() override;

private:
    engine::Routine Explode();
};

}  // namespace vantrel
