// One ordinary car of the traffic on the road by the compound: it drives straight on at its speed and
// falls in behind a slower car it runs into.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"

namespace vantrel {

class PublicCarPoolController;

// A behaviour on each pooled car's object, which also carries the car's trigger box. Created by the
// pool for the life of the scene; active only while the car is on the road.
class PublicCarMoveScript final : public engine::Behaviour {
public:
    // Movement per frame in the car's own axes (not scaled by the frame time); the pool sets only x.
    engine::Vector3 speed{0.0f};
    bool slowDown = false;                    // matching the speed of a slower car ahead
    engine::Vector3 slowDownSpeed{0.0f};      // the speed being matched
    PublicCarPoolController* pool = nullptr;  // takes the car back when it leaves the road

    // Two cars met: the faster one falls in behind the other; on a tie this one gives way.
    void Meet(PublicCarMoveScript& other);

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace vantrel
