// Puts a UI object on top of its siblings whenever it shows.
#pragma once

#include "engine/core/Behaviour.h"

namespace vantrel {

class BringToFront final : public engine::Behaviour {
protected:
    void OnEnable() override;
};

}  // namespace vantrel
