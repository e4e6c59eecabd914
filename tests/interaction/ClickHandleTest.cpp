/*
 * Checks how tapping a building flies the camera in, fades its shell, switches its collider and
 * moves the game state, and how leaving undoes this. The fixture builds a Compound, listens for
 * building taps and runs the first frame; each test then taps, idles about a second for the flight
 * and reads the result. Which building the camera is in is static state of ClickHandle, and the
 * controllers are reached through their instances, so a test that loops over cases must be outside
 * again before the next one.
 */
#include "interaction/ClickHandle.h"

#include <gtest/gtest.h>

#include "economy/Building.h"
#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "engine/core/Application.h"
#include "tests/interaction/CompoundFixture.h"

namespace {

using engine::Vector3;
using testsupport::Compound;
using vantrel::Buildings;
using vantrel::ClickHandle;
using vantrel::GameState;

bool ColliderOn(const ClickHandle& building) {
    return building.gameObject().GetComponent<engine::BoxCollider>()->enabled();
}

struct ClickHandleTest : ::testing::Test {
    Compound compound;
    std::vector<Buildings> tapped;
    // Declared after `tapped`, so the list the callback writes to is built first and destroyed
    // last.
    engine::Subscription listening =
        ClickHandle::OnBuildingTapped.Subscribe([this](Buildings b) { tapped.push_back(b); });
    // Runs once the members are built, so the listener is in place before the first frame.
    ClickHandleTest() { compound.StartUp(); }
    vantrel::GameController& game() { return *vantrel::GameController::Instance(); }
    vantrel::StateController& registry() { return *vantrel::StateController::Instance(); }
    float roof() const { return compound.garageRoof->GetFloat(engine::Material::kOpacity, 1.0f); }
    // Allows a thousandth of a unit, since the position is the end of a tween computed in floats.
    bool AtGarageView() const { return glm::distance(compound.position(), Compound::kGarageView) < 1e-3f; }
    bool AtStart() const { return glm::distance(compound.position(), Compound::kStart) < 1e-3f; }
};

TEST_F(ClickHandleTest, ATapFliesIntoTheBuildingAndMakesTheShellSeeThrough) {
    compound.fingers.Tap(compound.garage->gameObject());
    // Comparing the whole list also proves that one tap raises one event.
    EXPECT_EQ(tapped, std::vector<Buildings>{Buildings::Garage});
    EXPECT_TRUE(ClickHandle::IsInBuilding(Buildings::Garage));
    EXPECT_FALSE(ClickHandle::IsInBuilding(Buildings::Paint));
    // The collider goes off with the tap itself, whereas cameraFocus waits for the arrival. Code
    // that needs the camera in place has to ask for the latter.
    EXPECT_FALSE(ColliderOn(*compound.garage));
    EXPECT_FALSE(compound.garage->cameraFocus()) << "not before the camera arrives";
    compound.fingers.Idle(1.0f);
    EXPECT_TRUE(AtGarageView());
    EXPECT_TRUE(compound.garage->cameraFocus());
    EXPECT_TRUE(compound.camera->IsCameraDown);
    EXPECT_NEAR(roof(), compound.garage->alpha, 0.011f);
    // Entering one building leaves the other's collider alone.
    EXPECT_EQ(compound.paint->gameObject().GetComponent<engine::BoxCollider>()->enabled(), true);
}

TEST_F(ClickHandleTest, NoEntryDuringARaceOrItsDriveNorWhileTheCameraFliesUp) {
    for (GameState state : {GameState::DriveToRace, GameState::Race}) {
        game().SetGameState(state);
        compound.fingers.Tap(compound.garage->gameObject());
        compound.fingers.Idle(1.0f);
        EXPECT_TRUE(tapped.empty()) << static_cast<int>(state);
        EXPECT_TRUE(AtStart());
    }
    // Back to a state that allows entry; otherwise the Enter below would be refused like the taps
    // in the loop.
    game().SetGameState(GameState::None);
    compound.Enter(*compound.garage);
    compound.fingers.Tap(Compound::kSky);
    // 0.2 s is well inside the flight, which a second covers.
    compound.fingers.Idle(0.2f);
    // On the way up the paint garage shows on screen; a tap on it does nothing.
    compound.fingers.Tap(compound.paint->gameObject());
    compound.fingers.Idle(1.0f);
    // The single entry stems from Enter: neither the race taps nor the one on the way up raised an
    // event.
    EXPECT_EQ(tapped, std::vector<Buildings>{Buildings::Garage});
    EXPECT_TRUE(AtStart());
}

TEST_F(ClickHandleTest, InsideATapOnEmptySceneOrTheCarLeavesAndOnAnythingElseOnlyShowsTheShell) {
    struct Case {
        const char* name;
        std::function<void()> tap;
        bool leaves;
    };
    const Case cases[] = {
        {"empty scene", [&] { compound.fingers.Tap(Compound::kSky); }, true},
        {"the car's mover", [&] { compound.fingers.Tap(*compound.carMover); }, true},
        {"a lamp", [&] { compound.fingers.Tap(*compound.lamp); }, false},
    };
    // The cases share one compound, so each round has to end outside with the garage tappable, or
    // the next Enter would fail.
    for (const Case& c : cases) {
        compound.Enter(*compound.garage);
        ASSERT_TRUE(AtGarageView()) << c.name;
        c.tap();
        compound.fingers.Idle(1.0f);
        EXPECT_EQ(AtStart(), c.leaves) << c.name;
        // Holds for the lamp too, where the camera stays inside: the shell's fade and the camera's
        // flight are separate effects of a tap.
        EXPECT_NEAR(roof(), 1.0f, 0.011f) << c.name << ": the shell is solid again";
        // After the lamp the camera is still in the garage, so it is sent out here and the checks
        // below fit all three cases.
        if (!c.leaves) compound.Leave();
        EXPECT_FALSE(ClickHandle::inBuilding) << c.name;
        EXPECT_TRUE(ColliderOn(*compound.garage)) << c.name;
        EXPECT_FALSE(compound.garage->clickedThisBuilding()) << c.name;
    }
}

TEST_F(ClickHandleTest, AFadeThatEndsLandsExactlyOnItsTarget) {
    // Within a hair of opaque is still drawn as transparent (no depth written): a dark band.
    compound.Enter(*compound.garage);
    // Exact on purpose, unlike the 0.011 tolerance elsewhere: a fade that stops a step short of
    // its target has to fail here.
    EXPECT_EQ(roof(), compound.garage->alpha) << "see-through exactly as the scene asks";
    compound.Leave();
    compound.fingers.Idle(1.0f);
    EXPECT_EQ(roof(), 1.0f);
    EXPECT_FALSE(compound.garageRoof->IsTransparent());
}

TEST_F(ClickHandleTest, ARaceStartedInsideKeepsTheCameraThere) {
    compound.Enter(*compound.garage);
    // Set after the flight in, so the tap on the sky is refused because of the race state and not
    // because entry had failed.
    game().SetGameState(GameState::DriveToRace);
    compound.fingers.Tap(Compound::kSky);
    compound.fingers.Idle(1.0f);
    EXPECT_TRUE(AtGarageView());
}

TEST_F(ClickHandleTest, TheBackKeyInsideFliesUpWithoutQuitting) {
    compound.Enter(*compound.garage);
    compound.fingers.Back();
    compound.fingers.Idle(1.0f);
    EXPECT_TRUE(AtStart());
    EXPECT_FALSE(ClickHandle::inBuilding);
    // The same key press must not reach the application as a wish to quit.
    EXPECT_FALSE(engine::Application::Of(compound.world).quitRequested());
}

TEST_F(ClickHandleTest, ASecondBuildingTappedDuringTheFlightInIsIgnored) {
    compound.fingers.Tap(compound.garage->gameObject());
    // The first flight has just begun. The paint garage must come out of this untouched, with its
    // collider on, so that it can be tapped later.
    compound.fingers.Tap(compound.paint->gameObject());
    compound.fingers.Idle(1.0f);
    EXPECT_EQ(tapped, std::vector<Buildings>{Buildings::Garage});
    EXPECT_FALSE(compound.paint->clickedThisBuilding());
    EXPECT_TRUE(ColliderOn(*compound.paint));
    EXPECT_TRUE(ClickHandle::IsInBuilding(Buildings::Garage));
}

TEST_F(ClickHandleTest, ThePaintGarageSendsTheCarOnlyWhenItCanDriveThere) {
    compound.Enter(*compound.paint);
    EXPECT_EQ(game().gameState(), GameState::None) << "one car: the panel opens, the car stays";
    compound.Leave();
    EXPECT_EQ(game().gameState(), GameState::None);

    // These levels make the drive possible. The assertion below checks that, so a change in the
    // unlock rules shows up as a failed precondition and not as a wrong game state.
    registry().Garage->SetLevel(100);
    registry().PaintGarage->SetLevel(20);
    ASSERT_TRUE(registry().CanDriveToPaint());
    compound.Enter(*compound.paint);
    EXPECT_EQ(game().gameState(), GameState::DriveToPaint);
    // A paint job tried on inside is taken off when the camera leaves.
    vantrel::MoneyController::Instance()->SetMoney(1e12);
    // One above the current number, so the tried paint job is sure to differ from the owned one.
    registry().SetTempPaintJob(registry().paintJobNumber + 1);
    compound.fingers.Idle(0.2f);
    // Confirms that the paint job is still on after some time inside, so it is the back key that
    // takes it off.
    ASSERT_TRUE(registry().IsDifferentPaintJob());
    compound.fingers.Back();
    // Checked with no idle after the key: the paint job and the game state change as the flight
    // out starts, not when it ends.
    EXPECT_FALSE(registry().IsDifferentPaintJob());
    EXPECT_EQ(game().gameState(), GameState::DriveFromPaint) << "the car heads home as the camera leaves";
}

TEST_F(ClickHandleTest, TheDynoSpinsItsRollersWhileTheCameraIsInside) {
    engine::GameObject& roller = compound.world.scene().CreateObject("Roller");
    game().rollers = {&roller};
    registry().Garage->SetLevel(100);
    registry().Dyno->SetLevel(20);
    ASSERT_TRUE(registry().CanDriveToDyno());
    // The compound has no dyno, so the garage takes the part; its viewpoint, collider and roof
    // stay as they were.
    compound.garage->building = Buildings::Dyno;
    compound.Enter(*compound.garage);
    EXPECT_EQ(game().gameState(), GameState::DriveToDyno);
    // Sampled after the arrival, so the difference below comes from the time spent inside.
    const auto before = roller.transform().rotation();
    compound.fingers.Idle(0.1f);
    EXPECT_NE(roller.transform().rotation(), before);
    compound.Leave();
    EXPECT_EQ(game().gameState(), GameState::DriveFromDyno);
    const auto after = roller.transform().rotation();
    compound.fingers.Idle(0.1f);
    // Equality is exact: after leaving, the rollers must have stopped, not just slowed down.
    EXPECT_EQ(roller.transform().rotation(), after);
}

TEST_F(ClickHandleTest, ABuildingModelChangeMakesTheBuildingUntappableUntilShown) {
    compound.garage->OnBuildingChangeStart();
    compound.fingers.Tap(compound.garage->gameObject());
    compound.fingers.Idle(1.0f);
    EXPECT_TRUE(tapped.empty());
    // Ends the block set by OnBuildingChangeStart. The single event below shows that the earlier
    // tap was not kept for later.
    compound.garage->OnBuildingShown();
    compound.Enter(*compound.garage);
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(ClickHandleTest, ThePartChangeCameraMovesDoNotFocusTheBuilding) {
    compound.fingers.Tap(compound.garage->gameObject());
    // Comes while the camera is still flying in. A second is normally enough to gain focus, so its
    // absence is due to the part change.
    compound.garage->OnPartChangeStart();
    compound.fingers.Idle(1.0f);
    EXPECT_FALSE(compound.garage->cameraFocus());
    compound.garage->OnPartShown();
}

}  // namespace
