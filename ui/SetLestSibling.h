// Puts a UI object on top of (or under) its siblings whenever it shows.
#pragma once

#include "engine/core/Behaviour.h"

namespace vantrel {

class SetLestSibling final : public engine::Behaviour {
public:
    bool last = true;  // true: the end of the parent's children (drawn on top); false: the front

protected:
    void OnEnable() override;
};

}  // namespace vantrel
