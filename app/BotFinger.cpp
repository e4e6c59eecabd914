/*
 * Turns a gesture into one touch event per call and works out where on the screen to aim. Swipe,
 * and Tap through it, puts the finger down; later calls to Continue move it and finally lift it,
 * with movesLeft_ holding the progress. OnWidget and OnObject only compute points and send no
 * input.
 */
#include "app/BotFinger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace app {

namespace {

constexpr float kJitter = 6.0f;  // pixels

}  // namespace

// Dividing the remaining way by the remaining moves ends on the target: from 0 to 90 in 3 moves
// gives 30, 60 and 90, and the fourth call lifts the finger.
bool BotFinger::Continue(engine::Input& input) {
    if (movesLeft_ < 0) return false;
    if (movesLeft_ == 0) {
        input.FingerUp(kFinger, at_);
        movesLeft_ = -1;
        return true;
    }
    // Even steps from where the finger is to where it goes.
    at_ += (to_ - at_) / static_cast<float>(movesLeft_);
    input.FingerMove(kFinger, at_);
    --movesLeft_;
    return true;
}

void BotFinger::Tap(engine::Input& input, engine::Vector2 at) { Swipe(input, at, at, 0); }

// Start one only when Busy() is false, since this overwrites the gesture under way before its
// finger is lifted.
void BotFinger::Swipe(engine::Input& input, engine::Vector2 from, engine::Vector2 to, int steps) {
    input.FingerDown(kFinger, from);
    at_ = from;
    to_ = to;
    // A negative count would read as no gesture, and the finger would never be lifted.
    movesLeft_ = std::max(steps, 0);
}

std::optional<engine::Vector2> BotFinger::OnWidget(const engine::GameObject* widget) {
    const auto* rect = widget != nullptr ? widget->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || !widget->activeInHierarchy()) return std::nullopt;
    const engine::Rect box = rect->screenRect();
    // Within the middle half, so that a small button is still hit.
    const float dx = std::min(kJitter, box.width * 0.25f);
    // A box 16 pixels high allows 4 pixels either way, a box 100 high the full 6.
    const float dy = std::min(kJitter, box.height * 0.25f);
    return box.center() + engine::Vector2(random_.Range(-dx, dx), random_.Range(-dy, dy));
}

std::optional<engine::Vector2> BotFinger::OnObject(const engine::Camera& camera,
                                                   const engine::GameObject* object, bool top) {
    const auto* collider = object ? object->GetComponent<engine::BoxCollider>() : nullptr;
    if (collider == nullptr) return std::nullopt;
    const engine::OrientedBox box = collider->WorldBox();
    const engine::Vector3 point =
        box.center + engine::Vector3(0.0f, top ? box.halfExtents.y * 0.9f : 0.0f, 0.0f);
    const engine::Vector3 screen = camera.WorldToScreenPoint(point);
    if (screen.z <= 0.0f) return std::nullopt;
    const engine::Vector2 at(screen.x + random_.Range(-kJitter, kJitter),
                             screen.y + random_.Range(-kJitter, kJitter));
    // Checked after the jitter, so a point near the edge can be refused in one call and accepted
    // in the next.
    if (at.x < 0.0f || at.y < 0.0f || at.x >= static_cast<float>(camera.pixelWidth()) ||
        at.y >= static_cast<float>(camera.pixelHeight()))
        return std::nullopt;
    return at;
}

}  // namespace app
