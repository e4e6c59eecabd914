// The real game scene as the benchmarks start it.
#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "scene/GameScene.h"

namespace benchsupport {

// The scene built over `store` on a fixed day, so every run plays the same dates; with a size,
// the screen has it before the scene is laid out, as a window's would.
inline void BuildGame(engine::World& world, std::unique_ptr<engine::PreferenceStore> store, int width = 0,
                      int height = 0) {
    world.SetClock(std::make_unique<engine::FakeClock>(*engine::DateTime::FromParts(2026, 12, 23, 10)));
    world.SetPreferenceStore(std::move(store));
    if (width > 0) engine::Screen::Of(world).SetSize(width, height);
    scene::BuildGameScene(world);
}

}  // namespace benchsupport
