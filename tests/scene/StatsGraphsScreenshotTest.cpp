// The statistics graphs in the real window under the X display, at the phone size and on a tall
// screen, after three days of simulated play: both lines of both graphs drawn inside their
// pictures, their value marks labelled. With VANTREL_SCREENSHOT_DIR set, the pictures are kept
// there for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "flow/StatsController.h"
#include "scene/GameScene.h"
#include "services/LanguageController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestNames.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WindowPicture.h"
#include "ui/StatsGraphs.h"

namespace {

using Range = vantrel::StatsGraphs::Range;

// A career of three days' play, a minute at a time: the rates climb in steps as upgrades are
// bought, from a few RP a second to billions; the balances grow between purchases and drop at
// each one.
void SimulatePlay(vantrel::StatsHistory& history) {
    double rpps = 3, mps = 0, rp = 0, money = 0;
    for (int minute = 0; minute < 3 * 24 * 60; ++minute) {
        rp += rpps * 60;
        money += mps * 60;
        if (minute % 7 == 6) {  // a purchase: most of the balance for a better rate
            rpps *= 1.09 + 0.03 * std::sin(minute * 0.1);
            rp *= 0.3;
        }
        if (minute == 20) mps = 1;
        if (minute % 11 == 10) {
            mps *= 1.08;
            money *= 0.4;
        }
        history.Add(60.0, {rpps, mps, rp, money});
    }
}

struct Shot {
    const char* name;
    Range range;
    int width, height;
};

class StatsGraphsScreenshot : public testsupport::WindowTest<testing::TestWithParam<Shot>> {
protected:
    testsupport::TempFolder folder;
};

TEST_P(StatsGraphsScreenshot, BothLinesOfBothGraphsReadOverThePanel) {
    const Shot shot = GetParam();
    engine::sdl::WindowOptions window;
    window.width = shot.width;
    window.height = shot.height;
    window.screenshot = testsupport::PicturePath(folder.path(), shot.name, shot.width, shot.height).string();
    window.screenshotAfter = 2.6;
    bool opened = false;
    const std::string graphs = "HUD/BuildingPanels/DynoPanel/StatsPanel/Content/StatsList/Viewport/Content/"
                               "GraphRow0/Graphs/";
    testsupport::PixelBox plots[2]{};
    window.beforeFrame = [&](engine::World& world, float) {
        if (opened) {
            for (int i = 0; i < 2; ++i)
                plots[i] = testsupport::LaidOutBox(world, graphs + "Graph" + std::to_string(i) + "Plot/Picture");
            return;
        }
        if (world.time().unscaledTime < 1.0 || vantrel::LanguageController::Instance() == nullptr) return;
        testsupport::PlayForAWhile();
        SimulatePlay(vantrel::StatsController::Instance()->Stats.history);
        testsupport::OpenPanel(testsupport::kStats);
        vantrel::StatsGraphs::Instance()->SetRange(shot.range);
        opened = true;
    };
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    for (const testsupport::PixelBox& plot : plots) {
        ASSERT_GT(testsupport::Area(plot), shot.width * shot.height / 20) << "the picture was laid out";
        EXPECT_GE(plot.x0, 0);
        EXPECT_LE(plot.x1, shot.width);
        EXPECT_GE(plot.y0, 0);
        EXPECT_LE(plot.y1, shot.height);
        const auto count = [&](unsigned rgb) {
            return testsupport::Count(picture.image, plot, [rgb](const std::uint8_t* p) {
                return testsupport::Near(p, rgb, 12);
            });
        };
        const int lineWidth = shot.width / 180;
        EXPECT_GT(count(0xFF9F1C), (plot.x1 - plot.x0) * lineWidth / 2) << "the RP line";
        EXPECT_GT(count(0x2EC4B6), (plot.x1 - plot.x0) * lineWidth / 2) << "the money line";
        // The value marks' labels in the margin on the picture's left: pale letters on the panel.
        const testsupport::PixelBox margin{plot.x0 - shot.width / 6, plot.y0, plot.x0, plot.y1};
        const auto pale = [](const std::uint8_t* p) { return p[0] > 150 && p[1] > 150 && p[2] > 150; };
        EXPECT_GT(testsupport::Count(picture.image, margin, pale), testsupport::Area(margin) / 100);
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, StatsGraphsScreenshot,
                         testing::Values(Shot{"stats-graphs-hour", Range::Hour, 540, 960},
                                         Shot{"stats-graphs-career", Range::Career, 540, 960},
                                         Shot{"stats-graphs-day", Range::Day, 1080, 2400}),
                         [](const testing::TestParamInfo<Shot>& info) {
                             return testsupport::TestName(info.param.name) + "_" +
                                    std::to_string(info.param.width);
                         });

}  // namespace
