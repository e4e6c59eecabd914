/*
 * Checks that SetResolution changes the size directly when no applier is set, and otherwise leaves
 * the decision and the change to the applier.
 */
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

TEST(Screen, AResolutionTheDisplayRefusesKeepsTheCurrentOne) {
    engine::World world;
    engine::Screen& screen = engine::Screen::Of(world);
    EXPECT_EQ(screen.width(), 540);
    EXPECT_EQ(screen.height(), 960);
    EXPECT_TRUE(screen.SetResolution(720, 1280, false)) << "headless takes any size";
    EXPECT_EQ(screen.width(), 720);

    // A display that fits nothing taller than 1000 pixels.
    screen.SetApplier([&](int w, int h, bool full) {
        // Refuses before touching the screen, so the old size and mode remain.
        if (h > 1000) return false;
        screen.SetSize(w, h);
        screen.SetFullScreenState(full);
        return true;
    });
    EXPECT_FALSE(screen.SetResolution(1080, 1920, true));
    EXPECT_EQ(screen.width(), 720);
    EXPECT_EQ(screen.height(), 1280);
    EXPECT_FALSE(screen.fullScreen());
    EXPECT_TRUE(screen.SetResolution(450, 800, false));
    EXPECT_EQ(screen.height(), 800);
    // A height of 800 would pass the applier, so SetResolution itself must turn down the zero
    // width.
    EXPECT_FALSE(screen.SetResolution(0, 800, false)) << "no size is no resolution";
}

}  // namespace
