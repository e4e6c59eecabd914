#include "quests/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ScreenDimming.h"

namespace vantrel {

namespace {

constexpr float TWO_PI = 6.28318530718f;
// Below this share of the screen's height a hand points down from above the target.
constexpr float POINT_DOWN_BELOW = 0.3f;
constexpr const char* UP_GLYPH = "\u261D";
constexpr const char* DOWN_GLYPH = "\u261F";

}  // namespace

void TutorialHand::PointAt(engine::Vector2 screenPoint, const engine::GameObject* aimedAt) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::RectTransform* layer = rect != nullptr ? rect->parentRect() : nullptr;
    const auto placement = layer != nullptr ? layer->Locate() : std::nullopt;
    if (!placement) return;
    // The hand's anchor is the layer's bottom-left corner, so its position is the point in the
    // layer's own units.
    rect->anchorMin = rect->anchorMax = engine::Vector2(0.0f);
    rect->anchoredPosition = placement->toScreen.Inverse(screenPoint) - placement->rect.min();
    target_ = screenPoint;
    aimedAt_ = aimedAt;
    pointsDown_ = rect->anchoredPosition.y < placement->rect.height * POINT_DOWN_BELOW;
    if (glyph != nullptr) glyph->text = pointsDown_ ? DOWN_GLYPH : UP_GLYPH;
    phase_ = 0.0f;
    Update();
}

void TutorialHand::Awake() {
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (group_ == nullptr) group_ = &gameObject().AddComponent<engine::CanvasGroup>();
    // The dialogs are all built with the scene, before anything wakes up.
    for (const auto& object : world().scene().objects())
        if (object->GetComponent<ScreenDimming>() != nullptr) dimmings_.push_back(object.get());
}

void TutorialHand::OnEnable() { phase_ = 0.0f; }

void TutorialHand::LateUpdate() {
    visible_ = !PointsOutsideDimmedDialog();
    if (group_ != nullptr) group_->alpha = visible_ ? 1.0f : 0.0f;
}

bool TutorialHand::PointsOutsideDimmedDialog() {
    // The layout pass is only worth it while some dialog is open.
    if (std::none_of(dimmings_.begin(), dimmings_.end(),
                     [](const engine::GameObject* dimming) { return dimming->activeInHierarchy(); }))
        return false;
    // Into the member list, whose capacity stays from frame to frame: a steady frame allocates nothing.
    engine::UiLayout::Build(world(), nodes_);
    // The topmost dimming drawn; what is drawn after it is its dialog (or above it).
    const auto dimming = std::find_if(nodes_.rbegin(), nodes_.rend(), [](const engine::UiNode& node) {
        return node.rect->gameObject().GetComponent<ScreenDimming>() != nullptr;
    });
    if (dimming == nodes_.rend()) return false;
    const engine::UiNode* hit = engine::UiLayout::Raycast(nodes_, target_);
    if (hit == nullptr || hit <= &*dimming) return true;
    // The point is on the dialog; the object it presents must be the dialog's too (drawn after
    // the dimming). A scene object, or a widget of the screen beneath, is covered by the box.
    if (aimedAt_ == nullptr) return false;
    const auto aimed = std::find_if(nodes_.rbegin(), dimming, [this](const engine::UiNode& node) {
        return &node.rect->gameObject() == aimedAt_;
    });
    return aimed == dimming;
}

// Real time: the hands keep moving while a video has frozen the game's clock.
void TutorialHand::Update() {
    if (art == nullptr) return;
    phase_ = std::fmod(phase_ + world().time().unscaledDeltaTime / period, 1.0f);
    const float side = pointsDown_ ? 1.0f : -1.0f;  // the picture sits above or below the target
    float offset = 0.0f;
    switch (motion) {
        case Motion::Tap:
            // A quick press towards the target and a slower lift.
            offset = reach * (0.5f + 0.5f * std::cos(TWO_PI * phase_));
            break;
        case Motion::Point:
            offset = reach * 0.5f * (0.5f + 0.5f * std::sin(TWO_PI * phase_));
            break;
        case Motion::Swipe:
            // Strokes from below the target to above it, then starts again.
            offset = -reach * 2.0f + reach * 4.0f * phase_;
            break;
    }
    art->anchoredPosition = engine::Vector2(0.0f, side * (gap + (motion == Motion::Swipe ? 0.0f : offset)) +
                                                      (motion == Motion::Swipe ? offset : 0.0f));
}

}  // namespace vantrel
