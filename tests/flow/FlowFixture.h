// The economy's world with the statistics controller added and a fake clock that the helpers move
// along with the frames, as real time passes while the game runs.
#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "flow/StatsController.h"
#include "tests/economy/EconomyFixture.h"

namespace vantrel::testing {

class FlowTest : public EconomyTest {
protected:
    // Frames of `step` seconds, the clock moving with them, until `seconds` have passed.
    void Play(double seconds, float step = 0.1f) {
        for (double played = 0; played + step / 2 < seconds; played += step) {
            clock.Advance(step);
            world.Frame(step);
        }
    }

    engine::FakeClock& clock = InstallClock();
    StatsController& stats = object.AddComponent<StatsController>();

private:
    engine::FakeClock& InstallClock() {
        auto owned = std::make_unique<engine::FakeClock>();
        engine::FakeClock& fake = *owned;
        world.SetClock(std::move(owned));
        return fake;
    }
};

}  // namespace vantrel::testing
