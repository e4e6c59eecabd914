/*
 * Creates the scene's particle emitters and crates and stores pointers to them in two controllers,
 * one for particles and one for the explosion. Each emitter's look is written as a small set of
 * values, and one helper turns that into a component on its own object. Buildings and the car are
 * looked up by name and become the parents of their emitters, so they must be in the scene before
 * this runs; one that isn't found leaves its lists empty. Fireworks, crates and the touch sparkles
 * have no parent.
 */
#include "scene/Effects.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "scene/Art.h"
#include "scene/CarPartArt.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"
#include "ui/ExplosionController.h"
#include "ui/ParticlesController.h"
#include "ui/PositionScript.h"

namespace scene {

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

// How a burst looks: the particle system's values that differ between the effects.
struct Burst {
    Color color;
    // Bursts are filled in by position, so reordering these floats would swap values without an
    // error. A negative gravity lets smoke and mist drift upwards.
    float size, speed, lifetime, cone, gravity;
    int count;
    // Bursts that give no eighth value keep this; the booth's clouds use 1.5 and the touch
    // sparkles 0.2.
    float duration = 0.5f;
};

// Makes one object with one particle system on it and copies the look over. The component belongs
// to that object, and callers keep only its address.
ParticleSystem& Emitter(engine::Scene& scene, engine::Transform* parent, const std::string& name, Vector3 position,
                        Vector3 euler, const Burst& look) {
    engine::GameObject& object = art::Group(scene, parent, name, position, euler);
    auto& system = object.AddComponent<ParticleSystem>();
    system.startColor = look.color;
    system.startSize = look.size;
    system.startSpeed = look.speed;
    system.startLifetime = look.lifetime;
    system.coneAngle = look.cone;
    system.gravityModifier = look.gravity;
    system.burstCount = look.count;
    system.duration = look.duration;
    return system;
}

constexpr Vector3 kUpwards(-90.0f, 0.0f, 0.0f);  // forward turned to point up

// Moves each channel the given share of its way to 1: a channel of 0.2 with a share of 0.5 becomes
// 0.2 + 0.8 * 0.5 = 0.6. Alpha is always 1, whatever the share.
Color Lighter(unsigned rgb, float towardsWhite) {
    const Color c = engine::ColorFromHex(rgb);
    return Color(c.r + (1.0f - c.r) * towardsWhite, c.g + (1.0f - c.g) * towardsWhite, c.b + (1.0f - c.b) * towardsWhite, 1.0f);
}

// Confetti in the building's colours and a puff of building dust, shot up over the roof while the
// model is swapped behind them.
std::vector<ParticleSystem*> BuildingBurst(engine::Scene& scene, const char* building, unsigned colour) {
    std::vector<ParticleSystem*> systems;
    engine::GameObject* at = scene.Find(building);
    if (at == nullptr) return systems;
    const std::string name = std::string(building) + " Change Particles ";
    const Burst dust{Color(0.93f, 0.91f, 0.86f, 0.9f), 16.0f, 26.0f, 1.3f, 80.0f, 0.4f, 40};
    const Burst confetti{engine::ColorFromHex(colour), 4.0f, 60.0f, 1.6f, 40.0f, 2.5f, 50};
    const Burst sparks{Color(1.0f, 0.92f, 0.45f, 1.0f), 3.0f, 75.0f, 1.2f, 30.0f, 3.0f, 40};
    // The dust starts low, at height 6, and the other two at 20. The building is the parent, so
    // the heights count from its own origin.
    systems.push_back(&Emitter(scene, &at->transform(), name + "1", Vector3(0, 6, 0), kUpwards, dust));
    systems.push_back(&Emitter(scene, &at->transform(), name + "2", Vector3(0, 20, 0), kUpwards, confetti));
    systems.push_back(&Emitter(scene, &at->transform(), name + "3", Vector3(0, 20, 0), kUpwards, sparks));
    return systems;
}

void BuildParticles(engine::Scene& scene, vantrel::ParticlesController& particles) {
    particles.garageParticles = BuildingBurst(scene, names::kGarage, 0xD63A2F);
    particles.paintParticles = BuildingBurst(scene, names::kPaintGarage, 0xF08A24);
    particles.dynoParticles = BuildingBurst(scene, names::kDyno, 0x2F6FD6);
    particles.windTunnelParticles = BuildingBurst(scene, names::kWindTunnel, 0x1FA39A);
    particles.officeParticles = BuildingBurst(scene, names::kOffice, 0xF2C230);

    // The booth's clouds: the paint itself, a lighter mist and a few bright drops round the car.
    if (engine::GameObject* booth = scene.Find(names::kPaintGarage)) {
        engine::Transform* at = &booth->transform();
        // All three clouds are white here; the paints' colours go into the tables below, whose
        // alphas repeat these: 0.85, 0.5 and 1.
        const Burst cloud{Color(1, 1, 1, 0.85f), 7.0f, 9.0f, 1.6f, 70.0f, -0.05f, 70, 1.5f};
        const Burst mist{Color(1, 1, 1, 0.5f), 11.0f, 6.0f, 1.8f, 90.0f, -0.05f, 40, 1.5f};
        const Burst drops{Color(1, 1, 1, 1), 1.6f, 14.0f, 1.0f, 60.0f, 0.6f, 60, 1.5f};
        // Cloud and drops start above the car and point down, a pitch of 90 against the -90 of
        // kUpwards; the mist rises from near the floor.
        particles.carPaintParticles1.push_back(&Emitter(scene, at, "Paint Cloud", Vector3(0, 14, 0), Vector3(90, 0, 0), cloud));
        particles.carPaintParticles2.push_back(&Emitter(scene, at, "Paint Mist", Vector3(0, 3, 0), kUpwards, mist));
        particles.carPaintParticles3.push_back(&Emitter(scene, at, "Paint Drops", Vector3(0, 16, 0), Vector3(90, 0, 0), drops));
        // The three tables grow together, so one index means the same paint in each, in the order
        // of kPaintColours.
        for (unsigned colour : kPaintColours) {
            particles.colors.push_back(engine::ColorFromHex(colour, 0.85f));
            // Lighter returns an opaque colour, so it is taken apart here to give the mist its
            // alpha of 0.5.
            particles.colors2.push_back(Color(Lighter(colour, 0.5f).r, Lighter(colour, 0.5f).g, Lighter(colour, 0.5f).b, 0.5f));
            particles.colors3.push_back(Lighter(colour, 0.2f));
        }
    }

    // The car's smoke: the rear tyres on starts and corners, the exhaust on starts.
    if (engine::GameObject* car = scene.Find(names::kCarR)) {
        engine::Transform* at = &car->transform();
        const Burst smoke{Color(0.85f, 0.85f, 0.88f, 0.7f), 4.0f, 6.0f, 0.9f, 35.0f, -0.1f, 16};
        const Burst exhaust{Color(0.35f, 0.35f, 0.4f, 0.7f), 2.5f, 9.0f, 0.6f, 15.0f, -0.1f, 12};
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 tyre(side * 4.2f, 0.6f, -6.2f);
            // Start smoke leaves at a yaw of 180, straight back. Corner smoke turns 60 degrees
            // from that, to 120 for the left tyre and 240 for the right, and each side has its own
            // list.
            particles.carAccelerationParticles.push_back(&Emitter(scene, at, "Start Smoke", tyre, Vector3(0, 180, 0), smoke));
            (side < 0 ? particles.carCorneringParticlesL : particles.carCorneringParticlesR)
                .push_back(&Emitter(scene, at, "Corner Smoke", tyre, Vector3(0, 180 + side * 60.0f, 0), smoke));
        }
        particles.exhaustAccelerationParticles =
            &Emitter(scene, at, "Exhaust Smoke", Vector3(0, 2.0f, -9.2f), Vector3(0, 180, 0), exhaust);
    }

    // Sparkles where a finger lands on the ground: large enough to see from the overview.
    particles.TouchParticles = &Emitter(scene, nullptr, "Touch Particles", Vector3(0.0f), kUpwards,
                                        Burst{Color(1.0f, 0.95f, 0.6f, 1.0f), 7.0f, 45.0f, 0.55f, 55.0f, 4.0f, 16, 0.2f});
}

// A pyramid of team crates on either side of the year sign; a new start blows them into the air
// over fireworks and flies them home.
void BuildExplosion(engine::Scene& scene, const SceneValues& values, vantrel::ExplosionController& explosion) {
    const Vector3 centre = values.GetVector3("/explosion/position", Vector3(0.0f, 0.0f, 110.0f));
    const float mass = values.Get<float>("/explosion/blockMass", 40.0f);
    constexpr float kBlock = 5.0f;
    const unsigned colours[] = {0xD63A2F, 0xF4F4F0, 0x23272E, 0xF2C12E};
    // Runs on through both piles: 3 + 2 + 1 crates a side give Crate 1 to Crate 12. It is raised
    // before use, so Crate 1 takes colours[1] and Crate 4 the first colour.
    int n = 0;
    for (const float side : {-1.0f, 1.0f})
        for (int layer = 0; layer < 3; ++layer)
            for (int i = 0; i < 3 - layer; ++i) {
                // Crates stand 5.4 apart, and each layer moves half a step outwards to sit over
                // the gaps below. On the right, the first crate of layer 1 is at x = 22 + 0.5 *
                // 5.4 = 24.7 and y = 5 * 1.5 = 7.5 from the centre; the bottom layer's middle is
                // at 2.5, so it rests on the centre's height.
                const Vector3 at = centre + Vector3(side * (22.0f + (static_cast<float>(i) + 0.5f * layer) * (kBlock + 0.4f)),
                                                    kBlock * (0.5f + static_cast<float>(layer)), 0.0f);
                ++n;
                engine::GameObject& block = art::Shape(scene, nullptr, "Crate " + std::to_string(n),
                                                       engine::MeshBuilder::Box(Vector3(kBlock)),
                                                       art::Paint(colours[static_cast<size_t>(n) % 4]), at);
                auto& body = block.AddComponent<engine::Rigidbody>();
                body.mass = mass;
                body.isKinematic = true;  // at rest until the blast
                body.useGravity = false;
                auto& box = block.AddComponent<engine::BoxCollider>();
                box.size = Vector3(kBlock);
                explosion.CubeScripts.push_back(&block.AddComponent<vantrel::PositionScript>());
            }
    const unsigned bursts[] = {0xFF4D4D, 0xFFD43B, 0x4DABF7, 0x69DB7C, 0xF783AC};
    for (int i = 0; i < 5; ++i) {
        // Five points from x = -80 to 80 in steps of 40, at heights of 60 and 85 by turns.
        const Vector3 at = centre + Vector3((static_cast<float>(i) - 2.0f) * 40.0f, 60.0f + static_cast<float>(i % 2) * 25.0f, 20.0f);
        explosion.fireworks.push_back(&Emitter(scene, nullptr, "Firework " + std::to_string(i + 1), at, kUpwards,
                                               Burst{engine::ColorFromHex(bursts[i]), 5.0f, 55.0f, 1.4f, 180.0f, 0.8f, 90}));
    }
}

}  // namespace

void BuildEffects(engine::World& world, const SceneValues& values) {
    engine::Scene& scene = world.scene();
    engine::GameObject* game = scene.Find("Game");
    // Without a "Game" object the two controllers are created with no parent.
    engine::Transform* root = game != nullptr ? &game->transform() : nullptr;
    BuildParticles(scene, scene.CreateObject("ParticlesController", root).AddComponent<vantrel::ParticlesController>());
    BuildExplosion(scene, values,
                   scene.CreateObject("ExplosionController", root).AddComponent<vantrel::ExplosionController>());
}

}  // namespace scene
