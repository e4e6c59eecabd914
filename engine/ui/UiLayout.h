// One pass over every canvas: where each visible UI object is on screen, how faded, whether it
// may be touched. Drawing walks the list in order; hit tests walk it backwards (topmost first).
#pragma once

#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class World;

struct UiNode {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;  // the object's first graphic, if any
    RectTransform::Placement placement;
    Rect screen;               // placement.ScreenRect()
    float alpha = 1.0f;        // product of the canvas groups above
    bool interactable = true;  // no canvas group above forbids it
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;               // in screen pixels, when clipped
    float textScale = 1.0f;  // the root canvas's
};

class UiLayout {
public:
    // Canvases that are not inside another canvas, by sorting order then creation.
    static std::vector<Canvas*> RootCanvases(World& world);
    // Every active UI object under the canvases, parents before children, siblings in order.
    static void Build(World& world, std::vector<UiNode>& out);
    // The topmost node whose graphic catches pointers at the point, or nullptr.
    static const UiNode* Raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint);
    // Builds and hit-tests in one go: the object hit, or nullptr.
    static GameObject* Raycast(World& world, Vector2 screenPoint);
    // Whether the canvas groups above (and on) this object allow interaction.
    static bool GroupsAllowInteraction(const GameObject& object);
};

}  // namespace engine
