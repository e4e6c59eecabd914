#include "ui/ScrollRectSnap.h"

#include <algorithm>
#include <cmath>

#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace vantrel {

namespace {
constexpr float FLICK = 1.0f;         // pixels a drag event
constexpr float SNAP_SPEED = 100.0f;  // times the scroll view's elasticity, a second
// Near enough to call the snap done: far under a pixel of any list, and above the rounding of the
// content's position, which the normalised position is worked out from.
constexpr float SETTLED = 1e-4f;
}  // namespace

void ScrollRectSnap::Start() {
    if (scroll == nullptr) scroll = gameObject().GetComponent<engine::ScrollView>();
    OnChange();
    // The UI shows or hides rows in its own handler of the same events, which may run after this
    // one: the entries are counted again in the next frame's update, once every handler is done.
    const auto recount = [this] { recountDue_ = true; };
    if (panel == ScrollablePanels::Car || panel == ScrollablePanels::Hire)
        Listen(Part::OnPartLevelChanged, [recount](Parts) { recount(); });
    if (panel == ScrollablePanels::Hire) Listen(Person::OnPersonBought, [recount](Parts) { recount(); });
    if (panel == ScrollablePanels::Sponsors) Listen(Sponsor::OnSponsorBought, [recount](int) { recount(); });
    if (scroll == nullptr) return;
    Listen(scroll->OnBeginDrag, [this](engine::Vector2 at) { lastDrag_ = at; });
    Listen(scroll->OnDrag, [this](engine::Vector2 at) {
        OnDrag(at - lastDrag_);
        lastDrag_ = at;
    });
    Listen(scroll->OnEndDrag, [this](engine::Vector2) { DragEnd(); });
}

void ScrollRectSnap::SetScreens(int count) {
    screens_ = count;
    points.clear();
    if (count < 2) {
        stepSize = 0.0f;
        points.push_back(0.0f);
        return;
    }
    stepSize = 1.0f / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) points.push_back(static_cast<float>(i) * stepSize);
}

void ScrollRectSnap::OnChange() {
    recountDue_ = false;
    int count = 0;
    if (scroll != nullptr && scroll->content != nullptr)
        for (const engine::Transform* child : scroll->content->gameObject().transform().children())
            if (child->gameObject().activeSelf()) ++count;
    SetScreens(count);
}

void ScrollRectSnap::Strongest(float& strongest, float delta) {
    if (strongest >= 0.0f && delta > strongest)
        strongest = delta;
    else if (strongest <= 0.0f && delta < strongest)
        strongest = delta;
}

void ScrollRectSnap::OnDrag(engine::Vector2 delta) {
    LerpH = LerpV = false;
    Strongest(add, delta.x);
    Strongest(addV, delta.y);
}

float ScrollRectSnap::Target(float position, float strongest) const {
    size_t nearest = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (std::abs(points[i] - position) < std::abs(points[nearest] - position)) nearest = i;
    // A flick towards the list's end (finger to the left, or down) shows the next entry.
    if (strongest < -FLICK && nearest + 1 < points.size())
        ++nearest;
    else if (strongest > FLICK && nearest > 0)
        --nearest;
    return points[nearest];
}

void ScrollRectSnap::DragEnd() {
    if (scroll == nullptr) return;
    const engine::Vector2 position = scroll->normalizedPosition();
    if (scroll->horizontal && snapInH) {
        targetH = Target(position.x, add);
        add = 0.0f;
        LerpH = true;
    }
    if (scroll->vertical && snapInV) {
        targetV = Target(position.y, addV);
        addV = 0.0f;
        LerpV = true;
    }
    // The glide of the fling would pull against the snap.
    if (LerpH || LerpV) scroll->StopMovement();
}

void ScrollRectSnap::Update() {
    if (recountDue_) OnChange();
    if (scroll == nullptr || (!LerpH && !LerpV)) return;
    const float t = std::min(scroll->elasticity * SNAP_SPEED * world().time().deltaTime, 1.0f);
    const engine::Vector2 position = scroll->normalizedPosition();
    if (LerpH) {
        const float x = position.x + (targetH - position.x) * t;
        LerpH = std::abs(x - targetH) > SETTLED;
        scroll->SetHorizontalNormalizedPosition(LerpH ? x : targetH);
    }
    if (LerpV) {
        const float y = position.y + (targetV - position.y) * t;
        LerpV = std::abs(y - targetV) > SETTLED;
        scroll->SetVerticalNormalizedPosition(LerpV ? y : targetV);
    }
}

}  // namespace vantrel
