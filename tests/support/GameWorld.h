// A headless world holding the real game scene, with a clock the test moves by hand, a seeded
// random generator and a preference store the test chooses (memory unless given).
#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "flow/SaveController.h"
#include "scene/GameScene.h"

namespace testsupport {

// The player has accepted the privacy consent in this store, so that a new game begun over it
// starts playable instead of behind the consent panel.
inline void GiveConsent(engine::PreferenceStore& store) {
    vantrel::SaveController::GiveConsent(store, scene::ReadSaveSettings().scrambleKey);
}
// The default store of a GameWorld: empty but for the consent. Tests of the consent itself pass a
// plain MemoryPreferenceStore instead.
inline std::unique_ptr<engine::PreferenceStore> StoreWithConsent() {
    auto store = std::make_unique<engine::MemoryPreferenceStore>();
    GiveConsent(*store);
    return store;
}

class GameWorld {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    explicit GameWorld(engine::DateTime now = *engine::DateTime::FromParts(2026, 12, 23, 10),
                       std::unique_ptr<engine::PreferenceStore> store = StoreWithConsent()) {
        auto fake = std::make_unique<engine::FakeClock>(now);
        clock = fake.get();
        world.SetClock(std::move(fake));
        world.random().Seed(1234);
        world.SetPreferenceStore(std::move(store));
        scene::BuildGameScene(world);
    }

    // Game seconds at a fixed step; the clock moves with them, as it does in play.
    void Run(double seconds) {
        const auto frames = static_cast<long long>(seconds / kStep + 0.5);
        for (long long i = 0; i < frames; ++i) {
            clock->Advance(kStep);
            world.Frame(kStep);
        }
    }
    // The first frame: the scene wakes up, starts and loads the game.
    void StartUp() { world.Frame(kStep); }

    engine::World world;
    engine::FakeClock* clock = nullptr;
};

}  // namespace testsupport
