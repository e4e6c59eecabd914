// The mark a tween leaves on the object it moves, so its tweens end when the object goes.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class TweenSystem;

// Added by the first tween of an object and kept for the object's life.
class TweenTarget final : public Component {
public:
    explicit TweenTarget(TweenSystem& system) : system_(&system) {}
    ~TweenTarget() override;

private:
    TweenSystem* system_;
};

}  // namespace engine
