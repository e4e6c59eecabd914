// The starting lights' animation: the red lamps come on one by one, hold, and go out together;
// the moment they go out the race starts.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {
class Material;
}

namespace vantrel {

class RaceLightsEventHandle;

// One behaviour on the starting lights' object, beside its RaceLightsEventHandle. Every time the
// object is shown the sequence runs from the start; hiding the object stops it (its routine ends
// with the object), so a reset mid-countdown leaves no race to start later.
class RaceLightsAnimation final : public engine::Behaviour {
public:
    // Set by the scene.
    std::vector<engine::Material*> lamps;  // in lighting order
    engine::Color offColour{0.12f, 0.12f, 0.14f, 1.0f};
    engine::Color onColour{0.95f, 0.1f, 0.08f, 1.0f};
    float lampInterval = 0.8f;  // seconds between two lamps coming on
    float holdTime = 0.6f;      // seconds all lamps stay on before they go out
    RaceLightsEventHandle* handle = nullptr;

    // How many lamps are lit now.
    int LitLamps() const { return lit_; }

protected:
    void OnEnable() override;

private:
    engine::Routine Run();
    void Light(int count);

    int lit_ = 0;
};

}  // namespace vantrel
