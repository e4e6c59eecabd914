// Turns its object steadily: fans, wheels, signs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace vantrel {

class RotateScript final : public engine::Behaviour {
public:
    engine::Vector3 speed{0.0f, 100.0f, 0.0f};  // degrees a second about each of the object's own axes

protected:
    void Update() override;
};

}  // namespace vantrel
