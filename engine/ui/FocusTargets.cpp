#include "engine/ui/FocusTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// Controls whose centres are this close vertically read as one line (pixels).
constexpr float kLineBand = 6.0f;
// An arrow prefers a control straight that way: sideways distance counts this much more.
constexpr float kSidewaysWeight = 2.0f;

template <class T>
T* FindUp(GameObject& object) {
    for (Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

bool IsUnder(const GameObject& object, const GameObject* scope) {
    if (scope == nullptr) return true;
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent())
        if (&t->gameObject() == scope) return true;
    return false;
}

// Whether a touch at the point would land on `object` or something inside it.
bool Reaches(const std::vector<UiNode>& nodes, Vector2 point, const Rect& screen, const GameObject& object) {
    if (!screen.Contains(point)) return false;
    const UiNode* hit = UiLayout::Raycast(nodes, point);
    return hit != nullptr && IsUnder(hit->rect->gameObject(), &object);
}

Vector2 Towards(FocusMove move) {
    switch (move) {
        case FocusMove::Up:
            return {0.0f, 1.0f};
        case FocusMove::Down:
            return {0.0f, -1.0f};
        case FocusMove::Left:
            return {-1.0f, 0.0f};
        default:
            return {1.0f, 0.0f};
    }
}

// Top to bottom (screen y grows upwards), then left to right.
bool ReadsBefore(const FocusTarget& a, const FocusTarget& b) {
    const float lineA = std::round(a.screen.center().y / kLineBand);
    const float lineB = std::round(b.screen.center().y / kLineBand);
    if (lineA != lineB) return lineA > lineB;
    return a.screen.center().x < b.screen.center().x;
}

// The control nearest to targets[current] whose centre lies that way (in `list` only, unless
// nullptr), or -1.
int Nearest(const std::vector<FocusTarget>& targets, int current, Vector2 way, const ScrollView* list) {
    const Vector2 from = targets[static_cast<size_t>(current)].screen.center();
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < targets.size(); ++i) {
        if (static_cast<int>(i) == current || (list != nullptr && targets[i].list != list)) continue;
        const Vector2 offset = targets[i].screen.center() - from;
        const float along = glm::dot(offset, way);
        // Half a pixel: controls side by side on one line are not "below" each other.
        if (along <= 0.5f) continue;
        const float sideways = std::abs(glm::dot(offset, Vector2(way.y, -way.x)));
        const float score = along + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

Rect ScreenRect(World& world) {
    const Screen& display = Screen::Of(world);
    return {0.0f, 0.0f, static_cast<float>(display.width()), static_cast<float>(display.height())};
}

// The node's control as a target, when it is one: interactable (or `keep`), inside the scope, and
// reachable by a touch at its centre or, scrolled out of its list's view, through the list.
std::optional<FocusTarget> Candidate(const std::vector<UiNode>& nodes, const UiNode& node, const Rect& screen,
                                     const GameObject* scope, const Selectable* keep) {
    GameObject& object = node.rect->gameObject();
    auto* selectable = object.GetComponent<Selectable>();
    if (selectable == nullptr || node.alpha <= 0.0f) return std::nullopt;
    if (selectable != keep && (!selectable->interactable() || !node.interactable)) return std::nullopt;
    if (!IsUnder(object, scope)) return std::nullopt;
    ScrollView* list = FindUp<ScrollView>(object);
    bool reached = Reaches(nodes, node.screen.center(), screen, object);
    if (!reached && list != nullptr && node.clipped)
        reached = Reaches(nodes, list->ViewScreenRect().center(), screen, list->gameObject());
    if (!reached) return std::nullopt;
    return FocusTarget{selectable, node.screen, list};
}

}  // namespace

std::vector<FocusTarget> FocusTargets::Gather(World& world, const GameObject* scope, const Selectable* keep) {
    std::vector<UiNode> nodes;
    UiLayout::Build(world, nodes);
    const Rect screen = ScreenRect(world);
    std::vector<FocusTarget> targets;
    for (const UiNode& node : nodes)
        if (auto target = Candidate(nodes, node, screen, scope, keep)) targets.push_back(*target);
    std::stable_sort(targets.begin(), targets.end(), ReadsBefore);
    return targets;
}

bool FocusTargets::CanKeep(World& world, const GameObject* scope, const Selectable& selectable) {
    std::vector<UiNode> nodes;
    UiLayout::Build(world, nodes);
    const Rect screen = ScreenRect(world);
    for (const UiNode& node : nodes)
        if (&node.rect->gameObject() == &selectable.gameObject())
            return Candidate(nodes, node, screen, scope, &selectable).has_value();
    return false;
}

int FocusTargets::IndexOf(const std::vector<FocusTarget>& targets, const Selectable* selectable) {
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i].selectable == selectable) return static_cast<int>(i);
    return -1;
}

int FocusTargets::Step(const std::vector<FocusTarget>& targets, int current, FocusMove move) {
    const int count = static_cast<int>(targets.size());
    if (count == 0) return -1;
    if (current < 0 || current >= count) return move == FocusMove::Previous ? count - 1 : 0;
    if (move == FocusMove::Next) return (current + 1) % count;
    if (move == FocusMove::Previous) return (current + count - 1) % count;
    const Vector2 way = Towards(move);
    // Along a scroll list its rows come first, those scrolled out of view too: what lies beside
    // the list on screen is reached from its last row.
    const ScrollView* list = targets[static_cast<size_t>(current)].list;
    if (list != nullptr && (list->vertical ? way.y != 0.0f : way.x != 0.0f))
        if (const int row = Nearest(targets, current, way, list); row >= 0) return row;
    return Nearest(targets, current, way, nullptr);
}

}  // namespace engine
