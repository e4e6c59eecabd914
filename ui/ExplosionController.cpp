/*
 * Throws the blocks up with physics forces, plays the bursts, and after a pause sends the blocks
 * to their target positions. LateStart and outside callers both go through StartExplosion, which
 * starts the routine and returns at once. The return begins about 3.5 seconds after the start, the
 * sum of the two waits.
 */
#include "ui/ExplosionController.h"

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "flow/GameController.h"
#include "ui/PositionScript.h"

namespace vantrel {

namespace {

constexpr int SECOND_YEAR = 2017;
constexpr double WAIT_BEFORE_BLAST = 2.0;
constexpr double TIME_IN_THE_AIR = 1.5;
constexpr float BLAST_FORCE = 3000.0f;

}  // namespace

void ExplosionController::LateStart() {
    // After the load, which sets the racing year.
    const GameController* game = GameController::Instance();
    if (game != nullptr && game->year == SECOND_YEAR) StartExplosion();
}

void ExplosionController::StartExplosion() { StartRoutine(Explode()); }

engine::Routine ExplosionController::Explode() {
    co_await engine::WaitSeconds(WAIT_BEFORE_BLAST);
    engine::Random& random = world().random();
    for (PositionScript* block : CubeScripts) {
        // Drawn in this order for every block, so a seeded game always blows up alike.
        const int a = random.Range(-1, 1);
        const float r1 = random.Range(0.0f, 1.0f);
        const float r2 = random.Range(0.0f, 1.0f);
        const int b = random.Range(-1, 1);
        const float r3 = random.Range(0.0f, 1.0f);
        engine::Rigidbody* body = block != nullptr ? block->body() : nullptr;
        // Checked after the five draws, so a block without a body still uses up its share and the
        // blocks after it get the same numbers.
        if (body == nullptr) continue;
        // A kinematic body does not respond to forces, so this has to be cleared before AddForce.
        body->isKinematic = false;
        body->useGravity = true;
        // The whole numbers set the direction and the fractions the size: r1 = 0.5 with a = -1
        // gives -1500 along x. The y part has no such factor, so it never points down.
        body->AddForce(engine::Vector3(r1 * static_cast<float>(a) * BLAST_FORCE, r2 * BLAST_FORCE,
                                       r3 * static_cast<float>(b) * BLAST_FORCE));
    }
    for (engine::ParticleSystem* burst : fireworks)
        if (burst != nullptr) burst->Play();
    co_await engine::WaitSeconds(TIME_IN_THE_AIR);
    for (PositionScript* block : CubeScripts)
        if (block != nullptr) block->goToTargetPosition();
}

}  // namespace vantrel
