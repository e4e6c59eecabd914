// The scene's drawn size at a resolution scale: each side scaled and truncated, within 1 and the screen.
#include "engine/render/GraphicsSettings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"

namespace {

TEST(GraphicsSettings, TheSceneSizeIsEachSideScaledAndTruncated) {
    struct Case {
        float scale;
        int width, height, sceneWidth, sceneHeight;
    };
    // At 0.75, 541 by 961 comes to 405.75 by 720.75 and is cut to 405 by 720, where rounding would
    // give 406 by 721. Scale 0 still leaves one pixel a side, 2 is held to the screen size, and
    // NaN counts as full size.
    const Case cases[] = {
        {1.0f, 540, 960, 540, 960},          {0.75f, 540, 960, 405, 720}, {0.75f, 541, 961, 405, 720},
        {0.75f, 1080, 2400, 810, 1800},      {0.0f, 540, 960, 1, 1},      {2.0f, 540, 960, 540, 960},
        {std::nanf(""), 540, 960, 540, 960},
    };
    engine::World world;
    auto& settings = engine::GraphicsSettings::Of(world);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        settings.resolutionScale = c.scale;
        int w = 0, h = 0;
        settings.SceneSize(c.width, c.height, w, h);
        EXPECT_EQ(w, c.sceneWidth);
        EXPECT_EQ(h, c.sceneHeight);
    }
}

}  // namespace
