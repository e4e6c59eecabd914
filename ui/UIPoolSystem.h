// The fixed pool of floating plus texts: taps and rewards borrow one, its landing returns it.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace vantrel {

// A plain object owned by the UI controller for the life of the scene. An object is either in the
// list (inactive) or in flight (active, not in the list). Plus texts are never created during play.
class UIPoolSystem {
public:
    // Builds one plus text under the given parent: the scene's template of a plus text. The engine
    // has no object cloning, so the template is the code that builds one.
    using Template = std::function<engine::GameObject&(engine::RectTransform& parent)>;

    // `size` plus texts under `parent`, each inactive with unit scale.
    UIPoolSystem(int size, const Template& plusText, engine::RectTransform& parent);

    const std::vector<engine::GameObject*>& Pool() const { return _pool; }

    // Launches a text at a screen position carrying `custRp` (−1: the current RP per tap) of RP
    // (`rp`) or money. With every text in flight nothing is shown and nothing will be credited.
    void GetObject(engine::Vector2 position, double custRp, bool rp);
    // Back to the end of the list, inactive.
    void DestroyObject(engine::GameObject& obj);

private:
    std::vector<engine::GameObject*> _pool;
};

}  // namespace vantrel
