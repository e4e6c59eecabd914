// A pressable widget: its click actions run when a press that began on it is released over it.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    void OnPointerClick() override;
};

}  // namespace engine
