#include "flow/GameController.h"

#include "flow/SaveController.h"

#include <array>
#include <memory>

#include "economy/Part.h"
#include "economy/StateController.h"

namespace vantrel {

float GameController::CurrentSingleResetBonus() const {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return 1.0f;
    struct Step {
        const std::unique_ptr<Part>& part;
        float multiplier;
    };
    // Highest first; the turbo, the diffuser and the parts before the chassis do not count.
    const std::array<Step, 9> steps = {{{registry->Engine, 4.0f},
                                        {registry->Aerodynamics, 3.5f},
                                        {registry->ERS, 3.0f},
                                        {registry->RWing, 2.5f},
                                        {registry->Gearbox, 2.0f},
                                        {registry->Brakes, 1.6f},
                                        {registry->Fluids, 1.4f},
                                        {registry->FWing, 1.2f},
                                        {registry->Chasis, 1.1f}}};
    float m = 1.0f;
    for (const Step& step : steps) {
        if (step.part != nullptr && step.part->Level() > 0) {
            m = step.multiplier;
            break;
        }
    }
    // All in float: with only the chassis, 1.1 − 1 is 0.10000002384185791.
    return (m - 1.0f) / static_cast<float>(noOfResetsInYear + 1) + 1.0f;
}

void GameController::LateStart() {
    if (SaveController* save = SaveController::Instance()) save->Load();
}

}  // namespace vantrel
