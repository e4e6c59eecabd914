// The autoplayer's fingers in the real game: where its touches land, how fast it taps, when it
// leaves, and that a seed replays the same game.
#include "app/Bot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/TouchControl.h"
#include "scene/SceneNames.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

namespace names = scene::names;

struct Touch {
    double time;
    std::string object;  // the object of the completed tap, as the touch recogniser reports it
};

// The game with a bot on it, watched through the touch recogniser's events and the camera.
struct BotGame {
    testsupport::GameWorld game;
    app::Bot bot;
    std::vector<Touch> touches;
    int backPresses = 0;
    int framesInGarage = 0;
    double time = 0.0;
    engine::Subscription onTouch, onBack;

    explicit BotGame(std::uint32_t seed) : bot(seed) {
        game.StartUp();
        auto* recogniser = vantrel::TouchControl::Instance();
        onTouch = recogniser->OnTouch.Subscribe([this](engine::GameObject* g, engine::Vector2) {
            touches.push_back({time, g ? g->name() : ""});
        });
        onBack = recogniser->OnBackButtonPressed.Subscribe([this] { ++backPresses; });
    }
    void Run(double seconds) {
        auto& input = engine::Input::Of(game.world);
        const auto* camera = game.world.FindInstance<vantrel::CameraMoveController>();
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            input.BeginFrame();
            bot.Drive(game.world, testsupport::GameWorld::kStep);
            time += testsupport::GameWorld::kStep;
            game.clock->Advance(testsupport::GameWorld::kStep);
            game.world.Frame(testsupport::GameWorld::kStep);
            if (camera->IsCameraDown) ++framesInGarage;
        }
    }
};

TEST(Bot, ItFliesIntoTheGarageTapsTheCarInStreaksOfSixToTenASecondAndLeavesNowAndThen) {
    BotGame play(11);
    play.Run(120.0);
    ASSERT_FALSE(play.touches.empty());
    EXPECT_EQ(play.touches.front().object, names::kGarage) << "its first tap flies it in";
    EXPECT_GT(play.framesInGarage, 60 * 30) << "it spends most of its time inside";
    std::vector<double> carTaps;
    for (const Touch& touch : play.touches) {
        EXPECT_TRUE(touch.object == names::kGarage || touch.object == names::kCarTap) << touch.object;
        if (touch.object == names::kCarTap) carTaps.push_back(touch.time);
    }
    ASSERT_GT(carTaps.size(), 200u);
    EXPECT_EQ(static_cast<int>(carTaps.size()), play.bot.carTouches());
    // The statistics counted every one of them, and the summary says so.
    const auto& stats = *play.game.world.FindInstance<vantrel::StatsController>();
    EXPECT_EQ(stats.Stats.tapsOnCar, static_cast<int>(carTaps.size()));
    const std::string count = std::to_string(carTaps.size());
    EXPECT_NE(play.bot.Summary(play.game.world)
                  .find(count + " taps on the car (" + count + " touches aimed at it)"),
              std::string::npos)
        << play.bot.Summary(play.game.world);
    // Within a streak the gaps are a tenth to a sixth of a second (whole frames); longer gaps are
    // the rests and the trips out and back.
    int inStreak = 0, rests = 0;
    for (size_t i = 1; i < carTaps.size(); ++i) {
        const double gap = carTaps[i] - carTaps[i - 1];
        if (gap < 0.35) {
            EXPECT_GE(gap, 0.1 - 1.0 / 60.0) << i;
            EXPECT_LE(gap, 1.0 / 6.0 + 1.0 / 60.0 + 1e-9) << i;
            ++inStreak;
        } else {
            ++rests;
        }
    }
    EXPECT_GT(inStreak, rests * 5);
    EXPECT_GT(rests, 5);
    // It left and came back in several times, pressing back only while inside: the game never
    // got the overview's back press, which quits.
    EXPECT_GE(play.bot.leaves(), 3);
    EXPECT_GE(play.bot.garageTaps(), play.bot.leaves());
    EXPECT_GE(play.backPresses, play.bot.leaves());
    EXPECT_LE(play.backPresses, play.bot.leaves() * 3);
    EXPECT_FALSE(engine::Application::Of(play.game.world).quitRequested());
}

TEST(Bot, TheSameSeedGivesTheSameTouchesAndAnotherSeedOthers) {
    const auto touches = [](std::uint32_t seed) {
        BotGame play(seed);
        play.Run(30.0);
        std::vector<double> times;
        for (const Touch& touch : play.touches) times.push_back(touch.time);
        return times;
    };
    EXPECT_EQ(touches(5), touches(5));
    EXPECT_NE(touches(5), touches(6));
}

TEST(Bot, TheHeadlessRunPrintsOneSummaryLineAfterSaving) {
    testsupport::TempFolder folder;
    const std::string data = "--data-dir '" + (folder.path() / "data").string() + "'";
    const auto state = folder.path() / "state";
    const auto run = testsupport::RunShell("env XDG_STATE_HOME='" + state.string() + "' '" + VANTREL_BINARY +
                                           "' --headless --seconds 5 --bot --seed 3 " + data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("SAVE CONTROLLER"), std::string::npos) << "the load's lines go to the log only";
    const auto at = run.output.find("bot: 5.0 game seconds, ");
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
    EXPECT_NE(line.find(" RP, "), std::string::npos) << line;
    EXPECT_NE(line.find(" taps on the car ("), std::string::npos) << line;
    EXPECT_EQ(run.output.find("bot: ", at + 1), std::string::npos) << "one line";
    // It ends by naming the log, where the rest of the run is.
    const std::string log = "; log file " + (state / "vantrel" / "vantrel.log").string();
    ASSERT_GE(line.size(), log.size()) << line;
    EXPECT_EQ(line.substr(line.size() - log.size()), log) << line;
    // The game saved before the line: a second run loads that save instead of starting anew.
    const auto again = testsupport::RunVantrel("--headless --seconds 1 --bot --verbose " + data);
    EXPECT_NE(again.output.find("newGame = False"), std::string::npos) << again.output;
}

}  // namespace
