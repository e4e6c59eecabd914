// A value between a minimum and a maximum, set by pressing or dragging along the widget.
#pragma once

#include "engine/ui/DragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

// Left to right. The fill's right anchor and the handle's anchors follow the value.
class Slider : public Selectable, public DragHandler {
public:
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float normalized) { SetValue(minValue + (maxValue - minValue) * normalized); }

    void OnPointerDown(Vector2 screen) override;
    bool AcceptsDrag() const override { return IsInteractable(); }
    bool DragsFromPress() const override { return true; }
    void HandleBeginDrag(Vector2 screen) override { FollowPointer(screen); }
    void HandleDrag(Vector2 screen) override { FollowPointer(screen); }
    void HandleEndDrag(Vector2 screen) override { FollowPointer(screen); }

private:
    void FollowPointer(Vector2 screen);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace engine
