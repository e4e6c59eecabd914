/*
 * Keeps one Pointer for each finger from its Began phase until the finger is gone from the input.
 * Process feeds every touch to Press, Move or Release, which share what Press found: the widget
 * that may be clicked and the handler that may be dragged. A drag started in Move takes the click
 * away. Objects are held by plain pointers across frames, so ForgetDead and Alive check them
 * against the scene before they are used again. The focus of keys and pads runs beside this and
 * meets it only where a new touch clears it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/ScrollHandler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// Goes from the object up to the root and takes the first match. The dynamic_cast also finds
// interfaces such as DragHandler, which are not components themselves.
template <class T>
T* FindUp(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components())
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

// The owner is noted beside the handler because Alive can look up an object in the scene, but not
// a DragHandler.
GameObject* OwnerOf(DragHandler* handler) {
    auto* component = dynamic_cast<Component*>(handler);
    return component ? &component->gameObject() : nullptr;
}

}  // namespace

GameObject* EventSystem::RaycastAt(Vector2 screen) const {
    // Built anew at each call, so that changes made earlier in the frame count. The hit points
    // into nodes_ and must not be kept past the next build.
    UiLayout::Build(world(), nodes_);
    const UiNode* hit = UiLayout::Raycast(nodes_, screen);
    return hit ? &hit->rect->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
    const Input& input = Input::Of(world());
    // A finger that is not on the screen is over nothing; only the mouse has a position without a
    // touch.
    if (const Touch* touch = input.FindTouch(fingerId)) return RaycastAt(touch->position) != nullptr;
    if (fingerId == kMouseFinger) return RaycastAt(input.mousePosition()) != nullptr;
    return false;
}

EventSystem::Pointer* EventSystem::Find(int fingerId) {
    for (Pointer& pointer : pointers_)
        if (pointer.fingerId == fingerId) return &pointer;
    return nullptr;
}

// Compares addresses with the scene's objects first and reads the object only once it is found
// there, so a pointer to a freed object is not followed.
bool EventSystem::Alive(const GameObject* object) const {
    if (object == nullptr) return false;
    for (const auto& candidate : world().scene().objects())
        if (candidate.get() == object) return !object->isDestroyed() && object->activeInHierarchy();
    return false;
}

void EventSystem::ForgetDead(Pointer& pointer) const {
    // A widget destroyed or hidden while a finger was on it neither clicks nor drags any more.
    if (pointer.pressed != nullptr && !Alive(pointer.pressed)) {
        pointer.pressed = nullptr;
        pointer.selectable = nullptr;
        pointer.eligibleForClick = false;
    }
    // Checked apart from the pressed object, since the handler may sit higher up: when a pressed
    // row is destroyed, its list goes on following the finger. A handler that is gone gets no
    // HandleEndDrag.
    if (pointer.dragObject != nullptr && !Alive(pointer.dragObject)) {
        pointer.dragObject = nullptr;
        pointer.dragHandler = nullptr;
        pointer.dragging = false;
    }
}

void EventSystem::Process() {
    const Input& input = Input::Of(world());
    for (const Touch& touch : input.touches()) {
        Pointer* pointer = Find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            // The player went back to touching: the ring of the keys goes.
            ClearFocus();
            if (pointer == nullptr) {
                pointers_.push_back(Pointer{});
                pointer = &pointers_.back();
            }
            *pointer = Pointer{};
            pointer->fingerId = touch.fingerId;
            Press(*pointer, touch.position);
            continue;
        }
        // A finger whose Began was not seen here has no entry, and its later phases do nothing.
        if (pointer == nullptr) continue;
        // Must come before Move and Release, which call into the widget and the handler.
        ForgetDead(*pointer);
        if (touch.phase == TouchPhase::Moved)
            Move(*pointer, touch.position);
        else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
            Release(*pointer, touch.position, touch.phase == TouchPhase::Canceled);
    }
    if (input.mouseScrollDelta() != Vector2(0.0f)) Scroll(input.mousePosition(), input.mouseScrollDelta());
    // Fingers gone without an end phase (the input was reset) leave nothing behind.
    std::erase_if(pointers_, [&](const Pointer& p) { return input.FindTouch(p.fingerId) == nullptr; });
}

void EventSystem::Press(Pointer& pointer, Vector2 position) {
    pointer.pressPosition = position;
    pointer.pressed = RaycastAt(position);
    if (pointer.pressed == nullptr) return;
    pointer.selectable = FindUp<Selectable>(pointer.pressed);
    pointer.eligibleForClick = pointer.selectable != nullptr;
    if (pointer.selectable != nullptr) {
        // Only an interactable widget looks pressed, but one that is turned off still hears
        // OnPointerDown and stays eligible, so that its release raises OnSelectableClicked.
        pointer.selectable->SetPressed(pointer.selectable->IsInteractable());
        pointer.selectable->OnPointerDown(position);
    }
    pointer.dragHandler = FindUp<DragHandler>(pointer.pressed);
    pointer.dragObject = OwnerOf(pointer.dragHandler);
    if (pointer.dragHandler != nullptr && pointer.dragHandler->StopOnPress()) {
        // Only the click is lost: the handler is kept, so the same finger can go on to drag the
        // list.
        pointer.eligibleForClick = false;
        if (pointer.selectable != nullptr) pointer.selectable->SetPressed(false);
    }
    if (pointer.dragHandler != nullptr && pointer.dragHandler->DragsFromPress() &&
        pointer.dragHandler->AcceptsDrag()) {
        // Unlike a drag begun in Move, this one leaves the click eligible.
        pointer.dragging = true;
        pointer.dragHandler->HandleBeginDrag(position);
    }
}

void EventSystem::Move(Pointer& pointer, Vector2 position) {
    // Measured from the press, not from the last position, so slow movement adds up: at a
    // threshold of 10, a finger 6 px across and 8 px up from its press starts the drag.
    if (!pointer.dragging && pointer.dragHandler != nullptr && pointer.dragHandler->AcceptsDrag() &&
        glm::length(position - pointer.pressPosition) >= dragThreshold) {
        pointer.dragging = true;
        // A press that turns into scrolling is no longer a click.
        pointer.eligibleForClick = false;
        if (pointer.selectable != nullptr) pointer.selectable->SetPressed(false);
        // From where the finger went down, so that the content stays under the finger.
        pointer.dragHandler->HandleBeginDrag(pointer.pressPosition);
    }
    // Runs in the same call as the begin above, so the content catches up at once with the
    // distance the threshold held back.
    if (pointer.dragging && pointer.dragHandler != nullptr) pointer.dragHandler->HandleDrag(position);
    if (pointer.selectable != nullptr && pointer.eligibleForClick) {
        // Pressed look only while the finger is still over the widget.
        Selectable* under = FindUp<Selectable>(RaycastAt(position));
        // A finger that slides off and comes back gets the pressed look again.
        pointer.selectable->SetPressed(under == pointer.selectable && pointer.selectable->IsInteractable());
    }
}

void EventSystem::Scroll(Vector2 position, Vector2 notches) {
    // The nearest scroll list above the object under the pointer; one that is being dragged lets
    // the wheel pass to a list further out.
    GameObject* under = RaycastAt(position);
    for (Transform* t = under ? &under->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            auto* handler = dynamic_cast<ScrollHandler*>(component.get());
            // A handler that declines is passed over and the walk goes on upwards; the first that
            // accepts gets all the notches.
            if (handler == nullptr || !handler->AcceptsScroll()) continue;
            handler->HandleScroll(notches);
            return;
        }
    }
}

void EventSystem::Release(Pointer& pointer, Vector2 position, bool canceled) {
    // A canceled touch ends its drag too, so that the handler is not left in the middle of one.
    if (pointer.dragging && pointer.dragHandler != nullptr) pointer.dragHandler->HandleEndDrag(position);
    pointer.dragging = false;
    Selectable* pressed = pointer.selectable;
    if (pressed != nullptr) pressed->SetPressed(false);
    // Compares the widgets found above both points, not the objects hit: pressing a button's label
    // and releasing on its background is still a click.
    if (!canceled && pointer.eligibleForClick && pressed != nullptr &&
        FindUp<Selectable>(RaycastAt(position)) == pressed) {
        OnSelectableClicked.Invoke(*pressed);
        pressed->OnPointerClick();  // a non-interactable widget swallows it here
    }
    // The emptied entry stays until Process finds that the input no longer lists the finger.
    pointer.pressed = nullptr;
    pointer.selectable = nullptr;
    pointer.dragHandler = nullptr;
    pointer.dragObject = nullptr;
}

Selectable* EventSystem::focused() const {
    return Alive(focus_) ? focus_->GetComponent<Selectable>() : nullptr;
}

void EventSystem::SetFocus(Selectable* selectable) {
    // Holds the object, not the control, so that focused() can check it with Alive before asking
    // for its Selectable.
    focus_ = selectable ? &selectable->gameObject() : nullptr;
}

bool EventSystem::MoveFocus(FocusMove move) {
    Selectable* current = focused();
    // Left and Right never leave a slider, even at its end; the other moves go on to the targets
    // below.
    if (auto* slider = dynamic_cast<Slider*>(current);
        slider != nullptr && (move == FocusMove::Left || move == FocusMove::Right)) {
        // Ten steps from one end to the other; a whole-number slider moves by one.
        const float step = slider->wholeNumbers ? 1.0f : (slider->maxValue - slider->minValue) / 10.0f;
        // Compared with the value read back after SetValue, so a step that changed nothing returns
        // false.
        const float before = slider->value();
        slider->SetValue(before + (move == FocusMove::Right ? step : -step));
        return slider->value() != before;
    }
    // The control in focus is kept in the list even when it has turned off, so the move starts
    // from where the player is.
    const std::vector<FocusTarget> targets = FocusTargets::Gather(world(), focusScope, current);
    // With nothing in focus IndexOf gives -1, and Step then starts at the first target, or at the
    // last for Previous. A result of -1 means there is nowhere to go, and the focus stays.
    const int next = FocusTargets::Step(targets, FocusTargets::IndexOf(targets, current), move);
    if (next < 0) return false;
    const FocusTarget& target = targets[static_cast<size_t>(next)];
    SetFocus(target.selectable);
    if (target.list != nullptr) target.list->BringIntoView(target.screen);
    // Next with a single target wraps round to the same control, which counts as no change.
    return target.selectable != current;
}

// Returns true for a control that is turned off as well; what the press does is left to its
// OnPointerClick.
bool EventSystem::SubmitFocused() {
    Selectable* selectable = focused();
    if (selectable == nullptr) return false;
    OnSelectableClicked.Invoke(*selectable);
    selectable->OnPointerClick();
    return true;
}

void EventSystem::ForgetUnreachableFocus() {
    const Selectable* current = focused();
    if (current == nullptr) {
        // Also drops the pointer to an object that has gone or is inactive, so the focus does not
        // come back when that object is shown again.
        focus_ = nullptr;
        return;
    }
    // The control is passed as the one to keep, so turning it off does not cost it the focus;
    // being covered or outside focusScope does.
    if (!FocusTargets::CanKeep(world(), focusScope, *current)) focus_ = nullptr;
}

}  // namespace engine
