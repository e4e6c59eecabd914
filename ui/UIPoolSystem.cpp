/*
 * Recycles prebuilt text objects through a first-in, first-out queue. The constructor fills it,
 * GetObject takes the front object, loads its script with label and reward and launches it, and
 * DestroyObject appends it again, so the longest-idle text flies next.
 */
#include "ui/UIPoolSystem.h"

#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PlusTextScript.h"

namespace vantrel {

UIPoolSystem::UIPoolSystem(int size, const Template& plusText, engine::RectTransform& parent) {
    // A negative size must become 0 before the cast, since -1 as size_t would be a huge request
    // and reserve would throw.
    _pool.reserve(static_cast<size_t>(size > 0 ? size : 0));
    for (int i = 0; i < size; ++i) {
        engine::GameObject& object = plusText(parent);
        object.SetActive(false);
        object.transform().SetLocalScale(engine::Vector3(1.0f));
        // The script keeps this raw address, so the pool must not be moved or copied afterwards.
        if (auto* script = object.GetComponent<PlusTextScript>()) script->pool = this;
        _pool.push_back(&object);
    }
}

void UIPoolSystem::GetObject(engine::Vector2 position, double custRp, bool rp) {
    if (_pool.empty()) return;
    engine::GameObject* object = _pool.front();
    _pool.erase(_pool.begin());

    auto* script = object->GetComponent<PlusTextScript>();
    if (script == nullptr) return;  // not a plus text: the template is broken, show nothing
    double shown = custRp;
    if (custRp == -1.0) {
        const MoneyController* ledger = MoneyController::Instance();
        shown = ledger != nullptr ? ledger->rppt : 0.0;
    }
    if (script->label != nullptr) script->label->text = Extensions::ToGoodString(shown, true);
    script->rp = rp;
    // A −1 travels on unchanged: the ledger credits its RP per tap of the moment of landing.
    script->pointsToAdd = custRp;

    object->SetActive(true);
    script->Launch(engine::Vector3(position, 0.0f));
}

// Call once per flight: a second call would list the object twice and let two launches share it.
void UIPoolSystem::DestroyObject(engine::GameObject& obj) {
    _pool.push_back(&obj);
    obj.SetActive(false);
}

}  // namespace vantrel
