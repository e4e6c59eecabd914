// The graphics options in the real scene: 30 frames with the reduced resolution and no
// anti-aliasing (reduced once, restored to what it was), shadows and snow switched off by it and left off,
// the re-entry guards, and the options applied again by a load.
#include "ui/GraphicsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Toggle.h"
#include "flow/SaveController.h"
#include "scene/Snow.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::GameWorld;
using vantrel::GraphicsController;

struct Game {
    explicit Game(
        std::unique_ptr<engine::PreferenceStore> store = std::make_unique<engine::MemoryPreferenceStore>())
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store)) {
        game.StartUp();
        game.Run(0.2);  // past the snow guard of the load
    }
    GraphicsController& graphics() { return *GraphicsController::Instance(); }
    engine::GraphicsSettings& settings() { return engine::GraphicsSettings::Of(game.world); }
    std::pair<int, int> SceneSize(int width, int height) {
        std::pair<int, int> size;
        settings().SceneSize(width, height, size.first, size.second);
        return size;
    }
    int Count(const testsupport::LogCapture& log, const std::string& line) {
        return static_cast<int>(std::count(log.lines.begin(), log.lines.end(), line));
    }
    GameWorld game;
};

TEST(GraphicsController, ThirtyFramesTwiceReducesOnceAndOffRestoresTheFirstResolution) {
    Game g;
    testsupport::LogCapture log;
    EXPECT_EQ(g.SceneSize(540, 960), std::make_pair(540, 960));
    g.settings().antiAliasing = 8;  // not the default, so a restore to a constant shows
    g.graphics().Switch30fps(true);
    EXPECT_EQ(g.game.world.time().targetFrameRate, 30);
    EXPECT_EQ(g.SceneSize(540, 960), std::make_pair(405, 720));
    EXPECT_EQ(g.SceneSize(1080, 2400), std::make_pair(810, 1800));
    EXPECT_EQ(g.settings().antiAliasing, 0) << "no anti-aliasing at 30 frames";
    g.graphics().Switch30fps(true);
    EXPECT_EQ(g.SceneSize(540, 960), std::make_pair(405, 720)) << "reduced once, not to 303x540";
    g.graphics().Switch30fps(false);
    EXPECT_EQ(g.game.world.time().targetFrameRate, 60);
    EXPECT_EQ(g.SceneSize(540, 960), std::make_pair(540, 960));
    EXPECT_EQ(g.settings().antiAliasing, 8) << "the anti-aliasing from before the first reduction";
    g.graphics().Switch30fps(false);
    EXPECT_EQ(g.settings().resolutionScale, 1.0f);
    EXPECT_EQ(g.settings().antiAliasing, 8);
    EXPECT_EQ(g.Count(log, "Decreased"), 1);
    EXPECT_EQ(g.Count(log, "Normal"), 1);
    g.graphics().Toggle60fps();
    EXPECT_TRUE(g.graphics().fps30);
    EXPECT_TRUE(g.graphics().FPS30Option->isOn());
}

TEST(GraphicsController, ThirtyFramesSwitchesShadowsAndSnowOffAndOffLeavesThemOff) {
    Game g;
    g.graphics().ShowShadows(true);
    EXPECT_GT(g.settings().shadowDistance, 0.0f);
    ASSERT_NE(g.graphics().Snow, nullptr);
    EXPECT_TRUE(g.graphics().Snow->activeSelf());
    g.graphics().Switch30fps(true);
    g.game.Run(0.2);
    g.graphics().Switch30fps(false);
    for (const bool expected : {false}) {
        EXPECT_EQ(g.graphics().showShadows, expected);
        EXPECT_EQ(g.graphics().showSnow, expected);
        EXPECT_EQ(g.graphics().ShadowsOption->isOn(), expected);
        EXPECT_EQ(g.graphics().SnowOption->isOn(), expected);
    }
    EXPECT_EQ(g.settings().shadowDistance, 0.0f);
    EXPECT_FALSE(g.graphics().Snow->activeSelf());
}

// A second change of the snow within 0.1 s is refused and the toggle keeps showing the snow as it
// is; once 0.1 s has passed the next change goes through.
TEST(GraphicsController, SnowRefusesASecondChangeForATenthOfASecond) {
    Game g;
    g.graphics().ShowSnow(false);
    g.game.Run(0.05);
    g.graphics().ShowSnow(true);
    EXPECT_FALSE(g.graphics().showSnow);
    EXPECT_FALSE(g.graphics().Snow->activeSelf());
    EXPECT_FALSE(g.graphics().SnowOption->isOn());
    g.game.Run(0.1);
    g.graphics().ShowSnow(true);
    EXPECT_TRUE(g.graphics().showSnow);
    EXPECT_TRUE(g.graphics().Snow->activeSelf());
}

// While an option is at work, a call that reaches it again (a toggle echoing its change) changes nothing.
TEST(GraphicsController, AnOptionAtWorkIgnoresCallsThatReachItAgain) {
    struct Case {
        const char* name;
        bool GraphicsController::*guard;
        std::function<void(GraphicsController&)> change;
        std::function<bool(GraphicsController&)> changed;
    };
    const Case cases[] = {
        {"30 frames", &GraphicsController::changingFPS, [](GraphicsController& c) { c.Switch30fps(true); },
         [](GraphicsController& c) { return c.fps30 || c.decreasedResolution; }},
        {"shadows", &GraphicsController::changingShadows, [](GraphicsController& c) { c.ShowShadows(true); },
         [](GraphicsController& c) { return c.showShadows; }},
        {"snow", &GraphicsController::changingSnow, [](GraphicsController& c) { c.ShowSnow(false); },
         [](GraphicsController& c) { return !c.showSnow; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g;
        g.graphics().*c.guard = true;
        c.change(g.graphics());
        EXPECT_FALSE(c.changed(g.graphics()));
        g.graphics().*c.guard = false;
        c.change(g.graphics());
        EXPECT_TRUE(c.changed(g.graphics()));
    }
}

std::unique_ptr<engine::PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    EXPECT_TRUE(opened.store) << opened.message;
    return std::move(opened.store);
}

TEST(GraphicsController, ASavedThirtyFramesGameStartsAtThirtyFramesAndTheReducedResolution) {
    testsupport::TempFolder folder;
    {
        Game g(OpenStore(folder.path()));
        g.graphics().Switch30fps(true);
        vantrel::SaveController::Instance()->Save(false, false);
    }
    Game g(OpenStore(folder.path()));
    EXPECT_EQ(g.game.world.time().targetFrameRate, 30);
    EXPECT_EQ(g.SceneSize(540, 960), std::make_pair(405, 720));
    EXPECT_EQ(g.settings().antiAliasing, 0);
    EXPECT_FALSE(g.graphics().Snow->activeSelf());
}

// The snow is a light fall over the whole picture from the first frame it shows: flakes in
// front of the camera, spread from near to far and over the picture's width.
TEST(GraphicsController, TheSnowFallsInFrontOfTheCameraFromTheStart) {
    Game g;
    engine::GameObject* snow = g.game.world.scene().Find(scene::kSnow);
    ASSERT_NE(snow, nullptr);
    const auto& flakes = *snow->GetComponent<engine::ParticleSystem>();
    ASSERT_GT(flakes.particles().size(), 300u);
    const engine::Transform& camera = snow->transform().parent()->gameObject().transform();
    float nearest = 1e9f, farthest = 0.0f, left = 0.0f, right = 0.0f;
    for (const engine::Particle& p : flakes.particles()) {
        const engine::Vector3 seen = camera.InverseTransformPoint(flakes.WorldPosition(p));
        nearest = std::min(nearest, seen.z);
        farthest = std::max(farthest, seen.z);
        left = std::min(left, seen.x);
        right = std::max(right, seen.x);
    }
    EXPECT_GT(nearest, 4.0f) << "no flake fills the screen";
    EXPECT_GT(farthest, 40.0f);
    EXPECT_LT(left, -10.0f);
    EXPECT_GT(right, 10.0f);
}

}  // namespace
