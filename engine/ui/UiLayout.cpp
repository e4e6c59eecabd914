/*
 * Flattens the object trees under the root canvases into one list of UiNodes and answers hit tests
 * from that list. Build sorts the canvases, gathers what each inherits from the groups above it
 * and hands that to Visit, which recurses through the children, passing placement, fade, locks and
 * clip downwards. Raycast reads the finished list from the back, so its answer depends on parents
 * and lower canvases having been added first. Nodes hold plain pointers, so a list must not
 * outlive the objects it was built from.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RootCanvasList.h"

namespace engine {

namespace {

// Rectangles that do not meet give zero size, never a negative one: x spans 0..10 and 20..30 give
// low 20, high 10 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 low = glm::max(a.min(), b.min());
    const Vector2 high = glm::min(a.max(), b.max());
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

// The object's rectangle found by its role: a layout visits every UI object several times a frame,
// and a dynamic cast per visit cost more than the rest of the visit.
RectTransform* RectOf(const GameObject& object) {
    if (!object.Plays(roles::kRect)) return nullptr;
    // The static_cast relies on the kRect role being carried by RectTransform components alone.
    for (const auto& component : object.components())
        if (component->roles() & roles::kRect) return static_cast<RectTransform*>(component.get());
    return nullptr;
}

// `inherited` is taken by value, so what one object changes reaches its descendants but not its
// siblings.
void Visit(RectTransform& rect, const RectTransform::Placement& placement, UiNode inherited,
           std::vector<UiNode>& out) {
    GameObject& object = rect.gameObject();
    const RectTransform::Parts& parts = rect.parts();
    UiNode node = inherited;
    node.rect = &rect;
    node.graphic = parts.graphic;
    node.placement = placement;
    node.screen = placement.ScreenRect();
    if (const CanvasGroup* group = parts.group) {
        // Nested groups multiply, 0.5 inside 0.5 giving 0.25, while the two flags can only be
        // turned off: an inner group cannot unlock what an outer one locks.
        node.alpha *= group->alpha;
        node.interactable = node.interactable && group->interactable;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    out.push_back(node);
    // A mask clips its descendants, not its own node, which is already in the list; nested masks
    // narrow the clip to their overlap.
    UiNode forChildren = node;
    if (parts.mask != nullptr) {
        forChildren.clip = node.clipped ? Intersect(node.clip, node.screen) : node.screen;
        forChildren.clipped = true;
    }
    for (Transform* child : object.transform().children()) {
        GameObject& childObject = child->gameObject();
        // Skipping a child drops its whole subtree, and so does a child without a RectTransform,
        // whatever lies below it.
        if (!childObject.activeSelf() || childObject.isDestroyed()) continue;
        if (RectTransform* childRect = RectOf(childObject))
            Visit(*childRect, childRect->PlaceIn(placement), forChildren, out);
    }
}

// By sorting order, creation order among equals; insertion sort is stable and needs no buffer.
void SortCanvases(Canvas** canvases, size_t count) {
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortingOrder < canvases[j - 1]->sortingOrder; --j)
            std::swap(canvases[j], canvases[j - 1]);
}

}  // namespace

std::vector<Canvas*> UiLayout::RootCanvases(World& world) {
    std::vector<Canvas*> canvases = world.System<RootCanvasList>().canvases();
    SortCanvases(canvases.data(), canvases.size());
    return canvases;
}

void UiLayout::Build(World& world, std::vector<UiNode>& out) {
    out.clear();
    // Root canvases are a handful: sorted on the stack, the layout of a frame allocates nothing.
    constexpr size_t kOnStack = 32;
    Canvas* onStack[kOnStack];
    // Declared outside the branch because `canvases` may point into it throughout the loop below.
    std::vector<Canvas*> many;
    Canvas** canvases = onStack;
    const std::vector<Canvas*>& roots = world.System<RootCanvasList>().canvases();
    size_t count = roots.size();
    if (count > kOnStack) {
        many = RootCanvases(world);
        canvases = many.data();
    } else {
        std::copy(roots.begin(), roots.end(), onStack);
        SortCanvases(canvases, count);
    }
    for (size_t c = 0; c < count; ++c) {
        Canvas* canvas = canvases[c];
        GameObject& object = canvas->gameObject();
        RectTransform* rect = object.GetComponent<RectTransform>();
        // Building can therefore change the scene: a canvas without a rectangle gains one.
        if (rect == nullptr) rect = &object.AddComponent<RectTransform>();
        // Groups above the canvas still fade and lock it.
        UiNode inherited;
        inherited.textScale = canvas->textScale;
        // Starts at the parent because Visit applies the canvas's own group; counting it here too
        // would turn an alpha of 0.5 into 0.25.
        for (Transform* up = object.transform().parent(); up != nullptr; up = up->parent()) {
            if (const CanvasGroup* group = up->gameObject().GetComponent<CanvasGroup>()) {
                inherited.alpha *= group->alpha;
                inherited.interactable = inherited.interactable && group->interactable;
                inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts;
            }
        }
        Visit(*rect, canvas->RootPlacement(), inherited, out);
    }
}

// Neither alpha nor `interactable` is tested, so a faded-out or locked graphic still catches the
// point. The result points into `nodes` and lasts only until that vector changes.
const UiNode* UiLayout::Raycast(const std::vector<UiNode>& nodes, Vector2 screenPoint) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        const UiNode& node = *it;
        if (node.graphic == nullptr || !node.graphic->enabled || !node.graphic->raycastTarget) continue;
        if (!node.blocksRaycasts || !node.screen.Contains(screenPoint)) continue;
        // `screen` is not cut by masks, so a row scrolled out of its viewport must be ruled out
        // here.
        if (node.clipped && !node.clip.Contains(screenPoint)) continue;
        return &node;
    }
    return nullptr;
}

GameObject* UiLayout::Raycast(World& world, Vector2 screenPoint) {
    std::vector<UiNode> nodes;
    Build(world, nodes);
    const UiNode* hit = Raycast(nodes, screenPoint);
    return hit ? &hit->rect->gameObject() : nullptr;
}

// Reads the groups directly, from the object itself up to the root, so it needs no built list.
bool UiLayout::GroupsAllowInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (const CanvasGroup* group = t->gameObject().GetComponent<CanvasGroup>();
            group && !group->interactable)
            return false;
    return true;
}

}  // namespace engine
