// Whole drives in the real scene, played headless through the player's fingers: the offer, paying
// (once, however fast the button is tapped), the way to the track, the lights, the race with its
// score and recording, the result and prize, the way home, the next offer, and the ghost of the
// record replayed in the next race. Also what must not break a drive: bad ghost laps, and quitting
// in the middle of a race.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "driving/CarMoveController.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/StatsController.h"
#include "quests/TutorialPanelController.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Tutorial.h"

namespace {

using vantrel::GameState;

constexpr const char* kBadge = "HUD/Offers/DriveOffer";
constexpr const char* kOfferPanel = "HUD/DriveOfferPanel";
constexpr const char* kDriveButton = "HUD/DriveOfferPanel/Box/DriveOfferButton";

// A player whose garage holds two cars, with money for several drives.
struct Player {
    explicit Player(std::unique_ptr<engine::PreferenceStore> store = testsupport::StoreWithConsent())
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store)), fingers(game.world, game.clock) {
        engine::Screen::Of(game.world).SetSize(540, 960);
        game.StartUp();
        // The drives themselves, not the tutorial's first race, which waits for its words.
        testsupport::EndTutorial(game.world);
        fingers.Idle(1.2f);
    }
    void GetTwoCars(double money) {
        vantrel::StateController::Instance()->Garage->SetLevel(20);
        vantrel::MoneyController::Instance()->SetMoney(money);
    }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = game.world.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    bool Shown(const std::string& path) { return Find(path).activeInHierarchy(); }
    void Press(const std::string& path) {
        fingers.Tap(Find(path).GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // Plays until `done`, at most `seconds`; false when it never came.
    template <class Done>
    bool Until(Done done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            if (done()) return true;
            fingers.Frame();
        }
        return done();
    }
    // A save's first race waits at the lights for the tutorial's words on it: one tap finishes the
    // typing, another after the panel's guard puts them away.
    void ReadTheFirstRaceText() {
        auto& panel = *vantrel::TutorialPanelController::Instance();
        ASSERT_TRUE(panel.IsShowing());
        const engine::Vector2 at =
            panel.tutorialPanel->GetComponent<engine::RectTransform>()->screenRect().center();
        fingers.Tap(at);
        fingers.Idle(static_cast<float>(vantrel::TutorialPanelController::SPEED_UP_GUARD) + 0.1f);
        fingers.Tap(at);
    }
    // Taps the middle of the screen about eight times a second while the race lasts.
    void TapThroughTheRace() {
        while (gc().gameState() == GameState::Race) {
            fingers.Tap(engine::Vector2(270.0f, 400.0f));
            fingers.Idle(0.1f);
        }
    }
    vantrel::GameController& gc() { return *vantrel::GameController::Instance(); }
    vantrel::CarMoveController& car() { return *vantrel::CarMoveController::Instance(); }

    testsupport::GameWorld game;
    testsupport::Fingers fingers;
};

TEST(Drive, FromTheOfferThroughTheRaceToThePrizeHomeAndTheNextOfferWithTheGhostReplayedNextTime) {
    Player player;
    player.GetTwoCars(5000.0);
    vantrel::GameController& gc = player.gc();
    auto& ledger = *vantrel::MoneyController::Instance();
    const auto& stats = vantrel::StatsController::Instance()->Stats;
    const double started = player.game.world.time().time;

    // The garage's new level schedules the offer; on a first launch it takes the full wait.
    ASSERT_TRUE(player.Until([&] { return player.Shown(kBadge); }, gc.maxDriveOfferWait + 5.0));
    EXPECT_GE(player.game.world.time().time - started, gc.minDriveOfferWait);
    player.Press(kBadge);
    ASSERT_TRUE(player.Shown(kOfferPanel));
    EXPECT_EQ(player.Find("HUD/DriveOfferPanel/Box/Cost/CostText").GetComponent<engine::Text>()->text, "800");

    // A double tap pays once.
    player.fingers.Idle(0.2f);  // the button routine has made the button pressable
    player.Press(kDriveButton);
    player.Press(kDriveButton);
    EXPECT_DOUBLE_EQ(ledger.money(), 4200.0);
    EXPECT_DOUBLE_EQ(stats.moneySpentOnDriving, 800.0);
    EXPECT_FALSE(player.Shown(kOfferPanel));
    vantrel::GameController* game = &gc;
    gc.Drive();  // nor does a second call while the drive is starting
    EXPECT_DOUBLE_EQ(ledger.money(), 4200.0);

    std::vector<bool> results;
    auto ended = gc.OnDriveEnded.Subscribe([&](bool success) { results.push_back(success); });
    ASSERT_TRUE(player.Until([&] { return game->gameState() == GameState::CountdownToRace; }, 20.0));
    const engine::GameObject& lights =
        player.Find(std::string(scene::names::kRaceTrack) + "/Race Gantry/" + scene::names::kRaceLights);
    EXPECT_FALSE(lights.activeSelf()) << "the first race's words come first";
    player.ReadTheFirstRaceText();
    EXPECT_TRUE(lights.activeSelf());
    ASSERT_TRUE(player.Until([&] { return game->gameState() == GameState::Race; }, 10.0));
    EXPECT_FALSE(player.Find(scene::names::kGhostCar).activeSelf()) << "no record yet: no ghost";
    player.TapThroughTheRace();
    ASSERT_EQ(gc.gameState(), GameState::DriveFromRace);

    // The race time is the first record and its recording the ghost: from (0, 0), times growing,
    // ending with the race.
    const float raceTime = gc.driveElapsed;
    EXPECT_GT(raceTime, 40.0f) << "a first race lasts 40 to 60 seconds";
    EXPECT_LT(raceTime, 60.0f);
    EXPECT_EQ(gc.trackRecord, raceTime);
    ASSERT_TRUE(gc.ghostCarPositions.has_value());
    EXPECT_TRUE(vantrel::GameController::GhostLapIsUsable(gc.ghostCarPositions));
    EXPECT_EQ(gc.ghostCarPositions->front(), (std::pair<float, float>{0.0f, 0.0f}));
    const double rpBefore = ledger.researchPoints();
    ASSERT_TRUE(player.Until([&] { return !results.empty(); }, 3.0));
    ASSERT_EQ(results, std::vector<bool>{true}) << "eight taps a second beat the first goal";
    EXPECT_EQ(gc.noOfSuccessfulDrives, 1);
    EXPECT_LE(gc.ghostCarPositions->back().first, raceTime);
    EXPECT_GT(gc.ghostCarPositions->back().first, raceTime - 0.2f);

    // Home: the prize arrives exactly, the car parks in the garage facing its door, and the next
    // offer follows.
    ASSERT_TRUE(player.Until([&] { return game->gameState() == GameState::None; }, 30.0));
    ASSERT_TRUE(player.Until([&] { return !player.Shown("HUD/DrivePanel"); }, 15.0));
    EXPECT_DOUBLE_EQ(ledger.researchPoints() - rpBefore, 200000.0);
    EXPECT_DOUBLE_EQ(stats.RPEarnedFromDriving, 200000.0);
    EXPECT_EQ(gc.noOfDrives, 1);
    player.fingers.Idle(0.5f);
    const engine::Transform& parked = player.car().transform();
    EXPECT_NEAR(glm::distance(parked.position(), engine::Vector3(0.0f, 0.6f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(std::fmod(parked.eulerAngles().y + 360.0f, 360.0f), 180.0f, 0.01f);
    EXPECT_EQ(player.car().activePath(), vantrel::ActivePath::None);
    ASSERT_TRUE(player.Until([&] { return player.Shown(kBadge); }, gc.maxDriveOfferWait + 5.0));
    player.Press(kBadge);
    player.fingers.Idle(0.2f);
    EXPECT_EQ(player.Find("HUD/DriveOfferPanel/Box/Cost/CostText").GetComponent<engine::Text>()->text, "1,600")
        << "a won drive doubles the next one's cost";

    // The second race: the ghost of the first runs the circuit beside the car, moving on along it,
    // and is gone once its lap has run out.
    player.Press(kDriveButton);
    ASSERT_TRUE(player.Until([&] { return game->gameState() == GameState::Race; }, 30.0));
    const vantrel::GhostLap ghostOfTheFirst = *gc.ghostCarPositions;
    engine::GameObject& ghost = player.Find(scene::names::kGhostCar);
    int framesSeen = 0, framesOnTrack = 0;
    while (gc.gameState() == GameState::Race && gc.driveElapsed < 20.0f) {
        player.fingers.Frame();
        if (!ghost.activeSelf()) continue;
        ++framesSeen;
        const engine::Vector3 at = ghost.transform().position();
        bool onTrack = false;
        for (const auto& w : player.car().PathOf(vantrel::ActivePath::RacePath)->waypoints)
            onTrack = onTrack || glm::distance(w.position, at) < 0.01f;
        if (onTrack) ++framesOnTrack;
    }
    EXPECT_GT(framesSeen, 60 * 15);
    EXPECT_EQ(framesOnTrack, framesSeen) << "the ghost stands on the circuit's own waypoints";
    // Without taps the car is slower than its record: the ghost and the record stay.
    ASSERT_TRUE(player.Until([&] { return game->gameState() == GameState::DriveFromRace; }, 60.0));
    EXPECT_FALSE(ghost.activeSelf());
    EXPECT_EQ(gc.trackRecord, raceTime);
    EXPECT_EQ(*gc.ghostCarPositions, ghostOfTheFirst);
}

// A lap the replay cannot follow is ignored: the race runs without a ghost.
TEST(Drive, AGhostLapThatIsEmptyOutOfOrderOrNotFiniteIsIgnored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        vantrel::GhostLap lap;
        bool used;
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"out of order", {{0.0f, 0.0f}, {2.0f, 50.0f}, {1.0f, 80.0f}, {3.0f, 90.0f}}, false},
        {"a time repeated", {{0.0f, 0.0f}, {1.0f, 50.0f}, {1.0f, 60.0f}}, false},
        {"a time not finite", {{0.0f, 0.0f}, {nan, 50.0f}}, false},
        {"a distance not finite", {{0.0f, 0.0f}, {1.0f, inf}}, false},
        {"a negative distance", {{0.0f, 0.0f}, {1.0f, -5.0f}}, false},
        {"a good one", {{0.0f, 0.0f}, {1.0f, 40.0f}, {30.0f, 1500.0f}}, true},
    };
    for (const Case& c : cases) {
        Player player;
        player.gc().ghostCarPositions = c.lap;
        player.gc().SetGameState(GameState::Race);
        engine::GameObject& ghost = player.Find(scene::names::kGhostCar);
        bool seen = false;
        for (int frame = 0; frame < 120; ++frame) {
            player.fingers.Frame();
            seen = seen || ghost.activeSelf();
        }
        EXPECT_EQ(seen, c.used) << c.what;
        EXPECT_EQ(player.gc().ghostCarPositions.has_value(), true) << c.what << ": left as it was";
    }
}

// Quitting in the middle of a race and starting again: the money the race cost is back, nothing
// is counted as driven, the car stands in the garage and a new offer comes.
TEST(Drive, QuitInTheMiddleOfARaceAndStartedAgainIsConsistent) {
    testsupport::TempFolder folder;
    double moneyBefore = 0.0;
    {
        auto opened = engine::SqlitePreferenceStore::Open(folder.path());
        ASSERT_TRUE(opened.store) << opened.message;
        testsupport::GiveConsent(
            *opened.store);  // the race's words take a finger, which the consent would keep
        Player player(std::move(opened.store));
        player.GetTwoCars(3000.0);
        moneyBefore = vantrel::MoneyController::Instance()->money();
        player.gc().Drive();
        ASSERT_TRUE(
            player.Until([&] { return player.gc().gameState() == GameState::CountdownToRace; }, 30.0));
        player.ReadTheFirstRaceText();
        ASSERT_TRUE(player.Until([&] { return player.gc().gameState() == GameState::Race; }, 10.0));
        player.fingers.Idle(5.0f);
        EXPECT_DOUBLE_EQ(vantrel::MoneyController::Instance()->money(), moneyBefore - 800.0);
        ASSERT_TRUE(scene::EndGame(player.game.world));
    }
    auto opened = engine::SqlitePreferenceStore::Open(folder.path());
    ASSERT_TRUE(opened.store) << opened.message;
    Player again(std::move(opened.store));
    EXPECT_DOUBLE_EQ(vantrel::MoneyController::Instance()->money(), moneyBefore);
    EXPECT_EQ(again.gc().noOfDrives, 0);
    EXPECT_EQ(again.gc().gameState(), GameState::None);
    EXPECT_FALSE(again.gc().isDriving());
    EXPECT_NEAR(glm::distance(again.car().transform().position(), engine::Vector3(0.0f, 0.6f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_TRUE(again.gc().driveOfferPending()) << "the load offers the next drive";
}

}  // namespace
