/*
 * Turns a pointer's x into a value and the value into anchors: pointer events go through
 * FollowPointer to SetValue, which limits the value, redraws and then notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value, bool notify) {
    // The limits may be given in reverse, while std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    // Runs even when the value is unchanged, since the limits may have moved under it.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnPointerDown(Vector2 screen) {
    if (IsInteractable()) FollowPointer(screen);
}

void Slider::FollowPointer(Vector2 screen) {
    const auto* rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr || !IsInteractable()) return;
    const Rect area = rect->screenRect();
    if (area.width <= 0.0f) return;
    // On a slider 200 pixels wide starting at x 100, a press at 150 gives 0.25; in a range of 0 to
    // 10 that is 2.5.
    SetNormalizedValue(std::clamp((screen.x - area.x) / area.width, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (fillRect != nullptr) {
        fillRect->anchorMin = Vector2(0.0f, 0.0f);
        fillRect->anchorMax = Vector2(t, 1.0f);
        fillRect->sizeDelta = Vector2(0.0f);
        fillRect->anchoredPosition = Vector2(0.0f);
    }
    if (handleRect != nullptr) {
        handleRect->anchorMin = Vector2(t, 0.0f);
        handleRect->anchorMax = Vector2(t, 1.0f);
        handleRect->anchoredPosition = Vector2(0.0f);
    }
}

}  // namespace engine
