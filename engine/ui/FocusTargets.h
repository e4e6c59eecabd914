// The controls a keyboard or gamepad focus may land on, and the way from one to the next: in
// reading order for Tab, towards the nearest one for an arrow.
#pragma once

#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
class ScrollView;
class Selectable;
class World;

// One control a touch could reach right now.
struct FocusTarget {
    Selectable* selectable = nullptr;
    Rect screen;                 // where it is, even when scrolled out of its list's view
    ScrollView* list = nullptr;  // the scroll list that holds it, if any
};

enum class FocusMove { Up, Down, Left, Right, Next, Previous };

// Pure layout code, headless like the rest of the UI.
class FocusTargets {
public:
    // Interactable controls under `scope` (everywhere when nullptr), in reading order: top to
    // bottom, left to right within a line. A control counts when a touch at its centre would reach
    // it, so whatever a dialog or panel covers is left out; a row scrolled out of its list's view
    // counts while the list itself can be reached, since the list can be scrolled to it.
    // `keep` counts even while not interactable: the control in focus stays where it is when it
    // turns off (a buy button the balance no longer covers), so the next move starts there.
    static std::vector<FocusTarget> Gather(World& world, const GameObject* scope,
                                           const Selectable* keep = nullptr);
    // Whether the control in focus may stay there: Gather's test for that one control, with it as
    // `keep`.
    static bool CanKeep(World& world, const GameObject* scope, const Selectable& selectable);
    // Where the move leads from `current` (an index into `targets`, or -1 for none): the next or
    // previous in reading order, wrapping round; or the nearest control whose centre lies that
    // way, -1 when there is none. From no focus every move starts at the first (Previous: the
    // last) control.
    static int Step(const std::vector<FocusTarget>& targets, int current, FocusMove move);
    static int IndexOf(const std::vector<FocusTarget>& targets, const Selectable* selectable);
};

}  // namespace engine
