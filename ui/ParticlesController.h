// The particle bursts that answer the player: a building's new model, the car's new paint, the
// car's starts and corners, and a touch on the ground.
#pragma once

#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. Every
// system and table is the scene's; a missing one plays nothing.
class ParticlesController final : public engine::Behaviour {
public:
    static ParticlesController* Instance() { return engine::Instance<ParticlesController>(); }

    std::vector<engine::ParticleSystem*> garageParticles, paintParticles, dynoParticles, windTunnelParticles,
        officeParticles;
    // The three clouds of the paint booth, each tinted from its colour table by paint job number.
    std::vector<engine::ParticleSystem*> carPaintParticles1, carPaintParticles2, carPaintParticles3;
    std::vector<engine::Color> colors, colors2, colors3;
    std::vector<engine::ParticleSystem*> carAccelerationParticles;
    engine::ParticleSystem* exhaustAccelerationParticles = nullptr;
    std::vector<engine::ParticleSystem*> carCorneringParticlesL, carCorneringParticlesR;
    engine::ParticleSystem* TouchParticles = nullptr;

    void PlayParticlesForBuilding(Buildings building);
    // Tints and plays the three paint clouds; returns how long the first of them plays (seconds),
    // 0 when the scene has none.
    float PlayParticlesForCarPaint(int no);
    void PlayCarCorneringParticles(bool left);
    void PlayCarAccelerationParticles();
    void PlayExhaustAccelerationParticles();
    void PlayTouchParticles(engine::Vector3 pos);
};

}  // namespace vantrel
