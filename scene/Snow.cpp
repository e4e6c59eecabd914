#include "scene/Snow.h"

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"
#include "ui/GraphicsController.h"

namespace scene {

void BuildSnow(engine::World& world, const SceneValues& values, vantrel::GraphicsController& graphics) {
    engine::GameObject* camera = world.scene().Find(names::kMainCamera);
    if (camera == nullptr) return;
    // The flakes live in the camera's space: from 8 units in front of it (where a flake is a
    // dozen pixels across) to 50 (a couple of pixels), starting above the picture's top edge.
    // Turned to point its forward axis down the picture, the system's particles fall along it.
    const float nearest = values.Get<float>("/snow/nearest", 8.0f);
    const float farthest = values.Get<float>("/snow/farthest", 50.0f);
    const float width = values.Get<float>("/snow/width", 36.0f);
    const float top = values.Get<float>("/snow/top", 30.0f);
    engine::GameObject& snow = world.scene().CreateObject("Snow", &camera->transform());
    snow.transform().SetLocalPosition(engine::Vector3(0.0f, top, (nearest + farthest) / 2.0f));
    snow.transform().SetLocalEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    auto& flakes = snow.AddComponent<engine::ParticleSystem>();
    flakes.localSpace = true;
    flakes.emitBox = engine::Vector3(width, farthest - nearest, 1.0f);
    flakes.startSpeed = values.Get<float>("/snow/fallSpeed", 2.8f);
    // Long enough to fall past the picture's bottom edge at the far end.
    flakes.startLifetime = 2.2f * top / flakes.startSpeed;
    flakes.emissionRate = values.Get<float>("/snow/flakes", 700.0f) / flakes.startLifetime;
    flakes.maxParticles = values.Get<int>("/snow/flakes", 700) + 50;
    flakes.startSize = values.Get<float>("/snow/flakeSize", 0.13f);
    flakes.startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.9f);
    flakes.fadeOut = false;
    flakes.gravityModifier = 0.0f;
    flakes.coneAngle = 3.0f;  // a little spread in the fall, not enough to drift out of the depth
    flakes.sway = 0.5f;
    flakes.swayFrequency = 0.35f;
    flakes.burstCount = 0;
    flakes.duration = 5.0f;
    flakes.loop = true;
    flakes.prewarm = true;
    flakes.playOnAwake = true;
    graphics.Snow = &snow;
}

}  // namespace scene
