/*
 * Makes a tapped object glide towards a point near the main camera: OnTouch only sets a flag, and
 * Update moves the object on each frame after that.
 */
#include "interaction/CollectionClickHandle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "interaction/TouchControl.h"

namespace vantrel {

void CollectionClickHandle::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouch, [this](engine::GameObject* g, engine::Vector2 at) { OnTouch(g, at); });
}

void CollectionClickHandle::OnTouch(engine::GameObject* g, engine::Vector2 /*coordinates*/) {
    if (g == &gameObject()) moveToCamera = true;
}

void CollectionClickHandle::Update() {
    if (!moveToCamera) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const engine::Vector3 target = camera->transform().position() + offsetPosition;
    // The step is a share of the remaining distance: speed 5 with a 0.02 s frame covers a tenth.
    // The clamp keeps a long frame from overshooting.
    const float t = std::clamp(moveSpeed * world().time().deltaTime, 0.0f, 1.0f);
    transform().SetPosition(glm::mix(transform().position(), target, t));
}

}  // namespace vantrel
