#include "ui/ParticlesController.h"

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace vantrel {

namespace {

void PlayAll(const std::vector<engine::ParticleSystem*>& systems) {
    for (engine::ParticleSystem* system : systems)
        if (system != nullptr) system->Play();
}

// A paint job number beyond the table leaves the cloud in the colour it had.
void Tint(const std::vector<engine::ParticleSystem*>& systems, const std::vector<engine::Color>& table, int no) {
    if (no < 0 || no >= static_cast<int>(table.size())) return;
    for (engine::ParticleSystem* system : systems)
        if (system != nullptr) system->startColor = table[static_cast<size_t>(no)];
}

}  // namespace

void ParticlesController::PlayParticlesForBuilding(Buildings building) {
    switch (building) {
        case Buildings::Paint: PlayAll(paintParticles); break;
        case Buildings::Dyno: PlayAll(dynoParticles); break;
        case Buildings::Aero: PlayAll(windTunnelParticles); break;
        case Buildings::Office: PlayAll(officeParticles); break;
        default: PlayAll(garageParticles); break;
    }
}

float ParticlesController::PlayParticlesForCarPaint(int no) {
    Tint(carPaintParticles1, colors, no);
    Tint(carPaintParticles2, colors2, no);
    Tint(carPaintParticles3, colors3, no);
    PlayAll(carPaintParticles1);
    PlayAll(carPaintParticles2);
    PlayAll(carPaintParticles3);
    if (carPaintParticles1.empty() || carPaintParticles1.front() == nullptr) return 0.0f;
    return carPaintParticles1.front()->duration;
}

void ParticlesController::PlayCarCorneringParticles(bool left) {
    // A corner asks for smoke on every frame of the turn: a puff already under way goes on rather
    // than starting over with a new burst each frame.
    for (engine::ParticleSystem* system : left ? carCorneringParticlesL : carCorneringParticlesR)
        if (system != nullptr && !system->isPlaying()) system->Play();
}

void ParticlesController::PlayCarAccelerationParticles() { PlayAll(carAccelerationParticles); }

void ParticlesController::PlayExhaustAccelerationParticles() {
    if (exhaustAccelerationParticles != nullptr) exhaustAccelerationParticles->Play();
}

void ParticlesController::PlayTouchParticles(engine::Vector3 pos) {
    if (TouchParticles == nullptr) return;
    TouchParticles->transform().SetPosition(pos);
    TouchParticles->Play();
}

}  // namespace vantrel
