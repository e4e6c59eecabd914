#include "quests/TutorialHand.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vantrel {

namespace {

constexpr float TWO_PI = 6.28318530718f;
// Below this share of the screen's height a hand points down from above the target.
constexpr float POINT_DOWN_BELOW = 0.3f;
constexpr const char* UP_GLYPH = "\u261D";
constexpr const char* DOWN_GLYPH = "\u261F";

}  // namespace

void TutorialHand::PointAt(engine::Vector2 screenPoint) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::RectTransform* layer = rect != nullptr ? rect->parentRect() : nullptr;
    const auto placement = layer != nullptr ? layer->Locate() : std::nullopt;
    if (!placement) return;
    // The hand's anchor is the layer's bottom-left corner, so its position is the point in the
    // layer's own units.
    rect->anchorMin = rect->anchorMax = engine::Vector2(0.0f);
    rect->anchoredPosition = placement->toScreen.Inverse(screenPoint) - placement->rect.min();
    pointsDown_ = rect->anchoredPosition.y < placement->rect.height * POINT_DOWN_BELOW;
    if (glyph != nullptr) glyph->text = pointsDown_ ? DOWN_GLYPH : UP_GLYPH;
    phase_ = 0.0f;
    Update();
}

void TutorialHand::OnEnable() { phase_ = 0.0f; }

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
