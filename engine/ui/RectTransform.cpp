#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    anchoredPosition = Vector2(0.0f);
    sizeDelta = Vector2(0.0f);
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
    const Vector2 boxMin = parentRect.min() + parentRect.size() * anchorMin;
    const Vector2 boxMax = parentRect.min() + parentRect.size() * anchorMax;
    const Vector2 size = boxMax - boxMin + sizeDelta;
    const Vector2 pivotAt = glm::mix(boxMin, boxMax, pivot) + anchoredPosition;
    const Vector2 low = pivotAt - size * pivot;
    return {low.x, low.y, size.x, size.y};
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
    Placement placed;
    placed.rect = RectIn(parent.rect);
    const Vector3 scale = transform().localScale();
    if (scale.x == 1.0f && scale.y == 1.0f) {
        placed.toScreen = parent.toScreen;
    } else {
        const Vector2 pivotAt = placed.rect.min() + placed.rect.size() * pivot;
        placed.toScreen = parent.toScreen.ScaledAbout(pivotAt, Vector2(scale.x, scale.y));
    }
    return placed;
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

std::optional<RectTransform::Placement> RectTransform::Locate() const {
    if (const Canvas* canvas = parts().canvas) return canvas->RootPlacement();
    const RectTransform* parent = parentRect();
    if (parent == nullptr) return std::nullopt;
    const auto parentPlacement = parent->Locate();
    if (!parentPlacement) return std::nullopt;
    return PlaceIn(*parentPlacement);
}

Rect RectTransform::screenRect() const {
    const auto placed = Locate();
    return placed ? placed->ScreenRect() : Rect{};
}

const RectTransform::Parts& RectTransform::parts() const {
    const GameObject& object = gameObject();
    if (partsFor_ != object.components().size()) {
        parts_ = Parts{object.GetComponent<Graphic>(), object.GetComponent<CanvasGroup>(),
                       object.GetComponent<RectMask>(), object.GetComponent<Canvas>()};
        partsFor_ = object.components().size();
    }
    return parts_;
}

RectTransform& RectTransform::Create(Scene& scene, std::string name, RectTransform* parent) {
    GameObject& object = scene.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
    return object.AddComponent<RectTransform>();
}

}  // namespace engine
