// The sponsor banner's room at the screen's foot: the building panels' content area (tabs, upgrade
// panels, bulk-buy rows and every hand's target in them) stands on the banner's top edge while it
// shows, and goes back to its resting place when it goes.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

// Canvas units below which a move is not worth a new layout.
constexpr float BOTTOM_TOLERANCE = 0.01f;

}  // namespace

void UIController::LateUpdate() {
    if (contentRectTransform == nullptr) return;
    const float wanted = std::max(contentRestingBottom_, BannerTop());
    if (std::fabs(ContentBottom() - wanted) > BOTTOM_TOLERANCE) SetContentBottom(wanted);
}

float UIController::ContentBottom() const {
    if (contentRectTransform == nullptr) return 0.0f;
    const engine::RectTransform& content = *contentRectTransform;
    return content.anchoredPosition.y - content.sizeDelta.y * content.pivot.y;
}

void UIController::SetContentBottom(float bottom) {
    if (contentRectTransform == nullptr) return;
    // The bottom edge moves, the top edge stays where it is.
    engine::RectTransform& content = *contentRectTransform;
    const float raise = bottom - ContentBottom();
    content.sizeDelta.y -= raise;
    content.anchoredPosition.y += raise * (1.0f - content.pivot.y);
}

float UIController::BannerTop() const {
    if (bannerRect == nullptr || !bannerRect->gameObject().activeInHierarchy()) return 0.0f;
    const engine::RectTransform* hud = contentRectTransform->parentRect();
    const auto placement = hud != nullptr ? hud->Locate() : std::nullopt;
    if (!placement) return 0.0f;
    // The banner has a canvas (and a scale) of its own: its edge is compared in screen pixels and
    // brought into the HUD's units from there.
    const float top = bannerRect->screenRect().yMax();
    return placement->toScreen.Inverse(engine::Vector2(0.0f, top)).y - placement->rect.yMin();
}

}  // namespace vantrel
