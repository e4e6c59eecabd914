/*
 * Measures pressable widgets against a minimum size, either one widget on the current screen or
 * the whole UI on a screen of a given size. The whole check sets the screen size first, builds the
 * layout from it, collects the widgets that are too small and restores the old size before
 * returning.
 */
#include "tests/support/TouchTargets.h"
#include "tests/support/ObjectPath.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

namespace testsupport {

namespace {

// Sizes are rounded down, so a width of 47.9 reads as 47 and not as a passing 48.
std::string Describe(const engine::GameObject& object, engine::Vector2 size) {
    return PathOf(object) + " " + std::to_string(static_cast<int>(std::floor(size.x))) + "x" +
           std::to_string(static_cast<int>(std::floor(size.y)));
}

// Either side being short is enough to fail; a side of exactly the minimum passes.
bool TooSmall(engine::Vector2 size, float minimum) { return size.x < minimum || size.y < minimum; }

}  // namespace

testing::AssertionResult IsTouchTarget(const engine::RectTransform& widget, float minimum) {
    const engine::Vector2 size = widget.screenRect().size();
    if (!TooSmall(size, minimum)) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << Describe(widget.gameObject(), size) << " px is under " << minimum << " px";
}

std::vector<std::string> SmallTouchTargets(engine::World& world, engine::Vector2 screen, float minimum) {
    engine::Screen& display = engine::Screen::Of(world);
    const int oldWidth = display.width(), oldHeight = display.height();
    display.SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    std::vector<std::string> small;
    for (const engine::UiNode& node : nodes) {
        const auto* selectable = node.rect->gameObject().GetComponent<engine::Selectable>();
        // A widget that cannot take a press now, disabled or letting touches through, needs no
        // thumb-sized area.
        if (selectable == nullptr || !selectable->IsInteractable() || !node.blocksRaycasts) continue;
        if (TooSmall(node.screen.size(), minimum))
            small.push_back(Describe(node.rect->gameObject(), node.screen.size()));
    }
    display.SetSize(oldWidth, oldHeight);
    return small;
}

}  // namespace testsupport
