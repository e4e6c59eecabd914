// The guided tutorial played by the autoplayer from a new game: every step in order, the quests
// claimed, the time it takes; the first race's step driven through the game's states; and a game
// killed in the middle of the tutorial that resumes where it was.
#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <csignal>
#include <cstdio>
#include <map>
#include <thread>

#include "app/Bot.h"
#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "quests/QuestController.h"
#include "quests/QuestModalPanelController.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialPanelController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/TempFolder.h"
#include "ui/ModalPanelController.h"

namespace {

using Step = vantrel::NewTutorialSteps;
using testsupport::GameWorld;

// A game with the autoplayer on it; notes the game time at which each step is first reached.
struct Play {
    std::unique_ptr<GameWorld> game;
    app::Bot bot{7};
    double time = 0.0;
    std::map<Step, double> reached;

    explicit Play(
        std::unique_ptr<engine::PreferenceStore> store = std::make_unique<engine::MemoryPreferenceStore>())
        : game(
              std::make_unique<GameWorld>(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store))) {
        game->StartUp();
    }
    vantrel::TutorialController& tutorial() { return *vantrel::TutorialController::Instance(); }
    vantrel::QuestController& quests() { return *vantrel::QuestController::Instance(); }
    // Frames until `done` holds or `limit` more game seconds have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        auto& input = engine::Input::Of(game->world);
        for (const double end = time + limit; time < end;) {
            if (done()) return true;
            input.BeginFrame();
            bot.Drive(game->world, GameWorld::kStep);
            time += GameWorld::kStep;
            game->clock->Advance(GameWorld::kStep);
            game->world.Frame(GameWorld::kStep);
            reached.try_emplace(tutorial().step(), time);
        }
        return done();
    }
    // Frames without the autoplayer until `done` holds or `limit` more game seconds have passed.
    bool Watch(const std::function<bool()>& done, double limit) {
        for (const double end = time + limit; time < end && !done();) Frames(GameWorld::kStep);
        return done();
    }
    // Frames without the autoplayer, with a tap of the player's own at `at` at their start.
    void Frames(double seconds, std::optional<engine::Vector2> at = std::nullopt) {
        auto& input = engine::Input::Of(game->world);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            input.BeginFrame();
            // The autoplayer's last finger may still be down: it is lifted first.
            if (at && frame == 0) input.FingerUp(0, *at);
            if (at && frame == 1) input.FingerDown(0, *at);
            if (at && frame == 2) input.FingerUp(0, *at);
            time += GameWorld::kStep;
            game->clock->Advance(GameWorld::kStep);
            game->world.Frame(GameWorld::kStep);
        }
    }
};

TEST(TutorialPlay, TheAutoplayerFollowsEveryStepAndTheFirstRaceThroughTheGamesStates) {
    Play play;
    ASSERT_TRUE(play.RunUntil([&] { return play.tutorial().step() == Step::LetsDrive; }, 1500.0))
        << "stuck at step " << static_cast<int>(play.tutorial().step()) << " after " << play.time << " s, "
        << play.bot.Summary(play.game->world) << ", quest goal " << play.quests().currentQuest()->goal
        << " progress " << play.quests().currentQuest()->currentProgress << " camera up "
        << vantrel::CameraMoveController::Instance()->IsCameraUp << " down "
        << vantrel::CameraMoveController::Instance()->IsCameraDown << " tween "
        << vantrel::CameraMoveController::Instance()->playingTween << " tutorial panel "
        << vantrel::TutorialPanelController::Instance()->IsShowing() << " typing "
        << vantrel::TutorialPanelController::Instance()->showingText << " notification "
        << vantrel::QuestUIController::Instance()->questNotification->activeInHierarchy() << " hand "
        << vantrel::TutorialController::Instance()->ClickHand->activeInHierarchy() << " in garage "
        << vantrel::ClickHandle::IsInBuilding(vantrel::Buildings::Garage) << " quest panel "
        << vantrel::QuestModalPanelController::Instance()->IsShowing() << " dialog "
        << vantrel::ModalPanelController::Instance()->IsShowing();
    for (int step = 0; step <= static_cast<int>(Step::LetsDrive); ++step)
        EXPECT_TRUE(play.reached.contains(static_cast<Step>(step))) << "step " << step << " was passed over";
    for (const auto& [step, at] : play.reached)
        std::printf("tutorial step %2d reached after %6.1f s\n", static_cast<int>(step), at);
    EXPECT_EQ(play.quests().questSaveData.currentQuestCounter, 6) << "the drive quest is the seventh";
    EXPECT_EQ(play.quests().currentQuest()->goalType, vantrel::QuestGoalType::DriveCar);
    // The autoplayer taps faster than a player and reads nothing: a player takes about half as long
    // again, and the drive adds about two minutes, for the 10 to 15 minutes the tutorial is for.
    EXPECT_GT(play.time, 4.5 * 60.0);
    EXPECT_LT(play.time, 10.0 * 60.0);

    // The first race as the game drives it: the autoplayer pays the offer through its button and
    // the car sets off; at the track the countdown waits for the race text, which the player
    // reads here, with a double tap that is too quick to put it away.
    auto& game = *vantrel::GameController::Instance();
    auto& panel = *vantrel::TutorialPanelController::Instance();
    const engine::GameObject& lights = *game.raceLights;
    ASSERT_TRUE(play.RunUntil([&] { return game.gameState() == vantrel::GameState::CountdownToRace; }, 120.0))
        << play.bot.Summary(play.game->world);
    EXPECT_EQ(game.noOfDrives, 0) << "the save's first race";
    EXPECT_EQ(play.tutorial().step(), Step::PrepareToRace);
    ASSERT_TRUE(panel.IsShowing());
    EXPECT_FALSE(lights.activeSelf()) << "no countdown before the text is read";
    const engine::Vector2 onPanel =
        panel.tutorialPanel->GetComponent<engine::RectTransform>()->screenRect().center();
    play.Frames(0.2, onPanel);  // the text finished at once
    play.Frames(0.4, onPanel);  // too soon after: ignored
    EXPECT_TRUE(panel.IsShowing());
    EXPECT_FALSE(lights.activeSelf()) << "no countdown before the text is read";
    play.Frames(0.2, onPanel);
    EXPECT_TRUE(lights.activeSelf()) << "the text put away starts the countdown";
    EXPECT_FALSE(panel.IsShowing());
    // The player watches the race without a tap and loses it; the car comes home.
    const double before = vantrel::MoneyController::Instance()->researchPoints();
    ASSERT_TRUE(play.Watch([&] { return game.gameState() == vantrel::GameState::Race; }, 10.0));
    ASSERT_TRUE(play.Watch([&] { return game.gameState() == vantrel::GameState::None; }, 180.0));
    EXPECT_EQ(game.noOfDrives, 1);
    EXPECT_EQ(game.noOfSuccessfulDrives, 0);
    EXPECT_TRUE(play.quests().currentQuest()->done) << "a lost drive still counts";

    // The rest: the drive quest claimed, then the wind tunnel, the dyno and the paint garage.
    ASSERT_TRUE(play.RunUntil([&] { return !play.tutorial().IsTutorialOn(); }, 600.0))
        << "stuck at step " << static_cast<int>(play.tutorial().step()) << " with quest "
        << play.quests().questSaveData.currentQuestCounter;
    for (Step step : {Step::UpgradeAero, Step::BuildDyno, Step::BuildPaintGarage})
        EXPECT_TRUE(play.reached.contains(step)) << static_cast<int>(step);
    auto& registry = *vantrel::StateController::Instance();
    EXPECT_EQ(registry.WindTunnel->Level(), 1);
    EXPECT_EQ(registry.Dyno->Level(), 1);
    EXPECT_EQ(registry.PaintGarage->Level(), 1);
    EXPECT_TRUE(play.tutorial().tutorialSaveData.driveFailedOnce);
    EXPECT_GE(registry.Garage->Level(), 20);
    std::printf("tutorial over after %.1f s; %.0f RP since the lost race\n", play.time,
                vantrel::MoneyController::Instance()->researchPoints() - before);
    const std::string summary = play.bot.Summary(play.game->world);
    EXPECT_NE(summary.find("and over, 10 quests claimed"), std::string::npos) << summary;
    EXPECT_TRUE(play.quests().currentQuest()->skippable) << "random quests follow";
}

// The child plays into the tutorial, saves, tells what it saved and waits to be killed.
void PlayAndSaveThenWait(const std::filesystem::path& folder, int reportTo) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    if (!opened.store) _exit(1);
    Play play(std::move(opened.store));
    if (!play.RunUntil(
            [&] {
                return play.quests().questSaveData.currentQuestCounter == 3 &&
                       play.quests().currentQuest()->currentProgress >= 2;
            },
            900.0))
        _exit(2);
    vantrel::SaveController::Instance()->Save(false, false);
    const vantrel::Quest& quest = *play.quests().currentQuest();
    const std::array<std::uint32_t, 5> facts = {
        static_cast<std::uint32_t>(play.tutorial().step()),
        static_cast<std::uint32_t>(play.quests().questSaveData.currentQuestCounter),
        static_cast<std::uint32_t>(quest.goalType), static_cast<std::uint32_t>(quest.goal),
        static_cast<std::uint32_t>(quest.currentProgress)};
    for (std::uint32_t fact : facts)
        if (write(reportTo, &fact, sizeof fact) != sizeof fact) _exit(3);
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST(TutorialPlay, AGameKilledMidTutorialResumesAtTheSameStepWithTheSameQuest) {
    testsupport::TempFolder folder;
    testsupport::KilledWriter child([&](int reportTo) { PlayAndSaveThenWait(folder.path(), reportTo); });
    ASSERT_TRUE(child.started());
    std::array<std::uint32_t, 5> facts{};
    for (std::uint32_t& fact : facts) ASSERT_TRUE(child.NextReport(fact)) << "the child did not get there";
    ASSERT_TRUE(WIFSIGNALED(child.Kill()));

    auto opened = engine::SqlitePreferenceStore::Open(folder.path());
    ASSERT_TRUE(opened.store) << opened.message;
    Play again(std::move(opened.store));
    EXPECT_EQ(static_cast<std::uint32_t>(again.tutorial().step()), facts[0]);
    EXPECT_NE(again.tutorial().step(), Step::Greetings);
    EXPECT_EQ(again.quests().questSaveData.currentQuestCounter, static_cast<int>(facts[1]));
    const vantrel::Quest& quest = *again.quests().currentQuest();
    EXPECT_EQ(static_cast<std::uint32_t>(quest.goalType), facts[2]);
    EXPECT_EQ(static_cast<std::uint32_t>(quest.goal), facts[3]);
    EXPECT_EQ(static_cast<std::uint32_t>(quest.currentProgress), facts[4]);
    EXPECT_EQ(quest.building, vantrel::Buildings::Garage) << "the fourth tutorial quest";
    EXPECT_FALSE(vantrel::TutorialPanelController::Instance()->IsShowing()) << "no greeting mid-tutorial";
    // And it goes on from there.
    ASSERT_TRUE(again.RunUntil([&] { return again.quests().questSaveData.currentQuestCounter == 4; }, 600.0));
}

}  // namespace
