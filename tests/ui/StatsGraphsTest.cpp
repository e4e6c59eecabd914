// The statistics graphs: where the samples of a range lie, and that the pictures are drawn only
// when a sample completes or another range is chosen, with both series' lines in them.
#include "ui/StatsGraphs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/StatsController.h"
#include "scene/UiKit.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/UpgradePanels.h"

namespace vantrel {
namespace {

using Range = StatsGraphs::Range;

TEST(StatsGraphsPoints, SamplesSitAtTheMiddleOfTheirStretchWithinTheRange) {
    StatsHistory history;
    for (int minute = 0; minute < 30; ++minute) history.Add(60.0, {1.0 * minute, 0, 0, 0});
    history.Add(20.0, {99, 0, 0, 0});
    // Half an hour and 20 s played: the hour's graph starts 40 s before the first start.
    const auto hour = StatsGraphs::Points(history, Range::Hour);
    ASSERT_EQ(hour.size(), 31u);
    EXPECT_NEAR(hour[0].x, (3600.0 - 1820.0 + 30.0) / 3600.0, 1e-12);
    EXPECT_EQ(hour[29].values[0], 29.0);
    EXPECT_NEAR(hour[30].x, 1.0 - 10.0 / 3600.0, 1e-12) << "the pending sample, at the middle of its 20 s";
    EXPECT_EQ(hour[30].values[0], 99.0);
    // The career spans exactly the play.
    const auto career = StatsGraphs::Points(history, Range::Career);
    ASSERT_EQ(career.size(), 31u);
    EXPECT_NEAR(career[0].x, 30.0 / 1820.0, 1e-12);

    // Two hours on, the hour shows its sixty minutes and nothing older.
    for (int minute = 0; minute < 120; ++minute) history.Add(60.0, {5, 0, 0, 0});
    const auto later = StatsGraphs::Points(history, Range::Hour);
    ASSERT_EQ(later.size(), 61u);
    EXPECT_NEAR(later[0].x, 10.0 / 3600.0, 1e-12);
    EXPECT_TRUE(StatsGraphs::Points(StatsHistory(), Range::Career).empty());
}

// Pixels of the texture within a few steps of `colour`.
int PixelsNear(const engine::Texture& texture, engine::Color colour) {
    int count = 0;
    const auto& pixels = texture.pixels();
    for (size_t i = 0; i < pixels.size(); i += 4) {
        bool near = true;
        for (size_t c = 0; c < 3; ++c)
            near = near && std::abs(static_cast<int>(pixels[i + c]) -
                                    static_cast<int>(std::lround(colour[c] * 255))) <= 6;
        if (near) ++count;
    }
    return count;
}

TEST(StatsGraphsScreen, DrawsOnlyWhenASampleCompletesOrTheRangeChanges) {
    testsupport::GameWorld game;
    engine::Screen::Of(game.world).SetSize(540, 960);
    game.StartUp();
    game.Run(1.0);
    testsupport::PlayForAWhile();
    testsupport::OpenPanel(testsupport::kStats);
    game.Run(1.0);
    StatsGraphs& graphs = *StatsGraphs::Instance();
    ASSERT_GE(graphs.redraws(), 1);
    const StatsHistory::Tier& hour = StatsController::Instance()->Stats.history.Of(Range::Hour);

    // A sample completes in the accrual routine, after the frame's updates: the next frame draws it.
    int expected = graphs.redraws();
    std::uint64_t completed = hour.completed;
    bool completedLastFrame = false;
    int samples = 0;
    for (int frame = 0; frame < 130 * 60; ++frame) {
        game.Run(testsupport::GameWorld::kStep);
        if (completedLastFrame) ++expected;
        ASSERT_EQ(graphs.redraws(), expected) << "frame " << frame;
        completedLastFrame = hour.completed != completed;
        if (completedLastFrame) ++samples;
        completed = hour.completed;
    }
    EXPECT_EQ(samples, 2);

    // A finger on the day's button.
    const int before = graphs.redraws();
    const engine::Rect day = graphs.rangeButtons[static_cast<size_t>(Range::Day)]
                                 ->gameObject()
                                 .GetComponent<engine::RectTransform>()
                                 ->screenRect();
    testsupport::Fingers fingers(game.world, game.clock);
    fingers.Tap(day.center());
    game.Run(testsupport::GameWorld::kStep);
    EXPECT_EQ(graphs.range(), Range::Day);
    EXPECT_EQ(graphs.redraws(), before + 1);
    game.Run(1.0);
    EXPECT_EQ(graphs.redraws(), before + 1) << "a day's sample takes a quarter of an hour";

    // Over the career both lines of both graphs cross their pictures, drawn at the picture's size
    // on screen.
    graphs.SetRange(Range::Career);
    game.Run(testsupport::GameWorld::kStep);
    for (const StatsGraphs::Graph& graph : graphs.graphs) {
        ASSERT_TRUE(graph.plot->sprite && graph.plot->sprite->texture);
        const engine::Texture& texture = *graph.plot->sprite->texture;
        // (1040 - 40 - 190 - 24) canvas units at half scale, 393 pixels, with the HUD at full size;
        // the banner's fitted HUD is a little wider in units and a little smaller in pixels.
        const engine::Rect onScreen =
            graph.plot->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_EQ(texture.width(), static_cast<int>(std::lround(onScreen.width)));
        EXPECT_EQ(texture.height(), static_cast<int>(std::lround(onScreen.height)));
        EXPECT_NEAR(onScreen.width, 393.0f, 393.0f * 0.05f);
        EXPECT_GT(PixelsNear(texture, scene::kit::kRPColour), texture.width())
            << "more than a pixel a column";
        EXPECT_GT(PixelsNear(texture, scene::kit::kMoneyColour), texture.width())
            << "more than a pixel a column";
        EXPECT_FALSE(graph.tickLabels.front()->text.empty());
    }
}

}  // namespace
}  // namespace vantrel
