// The autoplayer's fingers: where its touches land, how fast it taps, when it leaves, and that a
// seed replays the same game.
#include "app/Bot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "interaction/TouchControl.h"
#include "scene/SceneNames.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace {

namespace names = scene::names;

struct Touch {
    double time;
    std::string object;  // what a ray from the touch finds, as the touch recogniser casts
};

// The game with a bot on it, and a stand-in for the camera flights that have not landed yet: a tap
// on the garage puts the camera at the garage's viewpoint, the back key (twice, the first closing
// the panel) puts it back in the overview.
struct BotGame {
    testsupport::GameWorld game;
    app::Bot bot;
    std::vector<Touch> touches;
    int backPresses = 0;
    double time = 0.0;
    explicit BotGame(std::uint32_t seed, bool cameraFlies) : bot(seed), cameraFlies(cameraFlies) {
        game.StartUp();
    }

    engine::GameObject* At(engine::Vector2 screen) {
        const engine::Camera* camera = engine::Camera::Main();
        const auto hit = engine::Physics::Of(game.world)
                             .Raycast(camera->ScreenPointToRay(screen), vantrel::TouchControl::RAY_LENGTH,
                                      vantrel::TouchControl::TAP_LAYER_MASK);
        return hit ? hit->gameObject : nullptr;
    }
    void Fly(const char* viewpoint) {
        engine::Transform& camera = engine::Camera::Main()->transform();
        if (viewpoint == nullptr) {
            camera.SetPosition(start);
            camera.SetEulerAngles(startRotation);
        } else {
            const engine::Transform& to = game.world.scene().Find(viewpoint)->transform();
            camera.SetPosition(to.position());
            camera.SetRotation(to.rotation());
        }
    }
    void Run(double seconds) {
        auto& input = engine::Input::Of(game.world);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            input.BeginFrame();
            bot.Drive(game.world, testsupport::GameWorld::kStep);
            time += testsupport::GameWorld::kStep;
            for (const engine::Touch& touch : input.touches()) {
                if (touch.phase != engine::TouchPhase::Began) continue;
                engine::GameObject* hit = At(touch.position);
                touches.push_back({time, hit ? hit->name() : ""});
                if (cameraFlies && hit && hit->name() == names::kGarage)
                    Fly((std::string(names::kGarage) + names::kViewpointSuffix).c_str());
            }
            if (input.backKeyDown() && ++backPresses % 2 == 0 && cameraFlies) Fly(nullptr);
            game.clock->Advance(testsupport::GameWorld::kStep);
            game.world.Frame(testsupport::GameWorld::kStep);
        }
    }
    bool cameraFlies;
    engine::Vector3 start = engine::Camera::Main()->transform().position();
    engine::Vector3 startRotation = engine::Camera::Main()->transform().eulerAngles();
};

TEST(Bot, WithoutTheCameraFlightItKeepsTappingTheGarageAndNeverTheCar) {
    BotGame play(7, false);
    play.Run(20.0);
    ASSERT_FALSE(play.touches.empty());
    for (const Touch& touch : play.touches) EXPECT_EQ(touch.object, names::kGarage) << touch.time;
    EXPECT_EQ(play.bot.carTouches(), 0);
    EXPECT_EQ(play.backPresses, 0) << "the back key in the overview would quit";
}

TEST(Bot, InsideTheGarageItTapsTheCarInStreaksOfSixToTenASecondAndLeavesNowAndThen) {
    BotGame play(11, true);
    play.Run(120.0);
    std::vector<double> carTaps;
    for (const Touch& touch : play.touches) {
        EXPECT_TRUE(touch.object == names::kGarage || touch.object == names::kCarTap) << touch.object;
        if (touch.object == names::kCarTap) carTaps.push_back(touch.time);
    }
    ASSERT_GT(carTaps.size(), 200u);
    EXPECT_EQ(static_cast<int>(carTaps.size()), play.bot.carTouches());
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
    // It left and came back in several times.
    EXPECT_GE(play.bot.leaves(), 3);
    EXPECT_GE(play.bot.garageTaps(), play.bot.leaves());
    EXPECT_EQ(play.backPresses, play.bot.leaves() * 2);
}

TEST(Bot, TheSameSeedGivesTheSameTouchesAndAnotherSeedOthers) {
    const auto touches = [](std::uint32_t seed) {
        BotGame play(seed, true);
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
    const auto run = testsupport::RunVantrel("--headless --seconds 5 --bot --seed 3 " + data);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto at = run.output.find("bot: 5.0 game seconds, ");
    ASSERT_NE(at, std::string::npos) << run.output;
    const std::string line = run.output.substr(at, run.output.find('\n', at) - at);
    EXPECT_NE(line.find(" RP, "), std::string::npos) << line;
    EXPECT_NE(line.find(" taps on the car ("), std::string::npos) << line;
    EXPECT_EQ(run.output.find("bot: ", at + 1), std::string::npos) << "one line";
    // The game saved before the line: a second run loads that save instead of starting anew.
    const auto again = testsupport::RunVantrel("--headless --seconds 1 --bot " + data);
    EXPECT_NE(again.output.find("newGame = False"), std::string::npos) << again.output;
}

}  // namespace
