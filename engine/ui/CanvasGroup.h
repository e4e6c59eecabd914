// Fades and locks a whole branch of the UI at once: alpha, interactable and blocks-raycasts
// multiply down the tree.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
