/*
 * Plays finger gestures, camera flights and saves against a simulated scene and checks where the
 * camera ends up, which flags it shows and which events it raises. A test gives the controller a
 * gesture or an order, lets simulated frames pass through compound.fingers, and then compares the
 * position. Flights last a second unless told otherwise, so a check half a second in sees the
 * state before arrival and a check after the full second sees the result. The CameraTest fixture
 * adds event counters and a bounds check after each frame; the go-up and save tests build their
 * own Compound because they depend on how a game starts.
 */
#include "interaction/CameraMoveController.h"

#include <gtest/gtest.h>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/render/TwirlEffect.h"
#include "engine/tween/Tween.h"
#include "tests/interaction/CompoundFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using testsupport::Compound;

// The limits are inclusive, so a camera stopped exactly on a bound passes. The finiteness test
// comes first so that a NaN or an infinity fails whatever the bounds hold.
bool InBounds(const vantrel::CameraMoveController& c, Vector3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && p.x >= c.boundsX[0] &&
           p.x <= c.boundsX[1] && p.y >= c.boundsY[0] && p.y <= c.boundsY[1] && p.z >= c.boundsZ[0] &&
           p.z <= c.boundsZ[1];
}

// Starts the scene before subscribing, so the counters hold only what the test itself causes.
// Tests compare absolute counts, so one that makes several flights must reckon with the earlier
// ones: the second landing is downs == 2.
struct CameraTest : ::testing::Test {
    Compound compound;
    int ups = 0, downs = 0, goingUps = 0;
    CameraTest() {
        compound.StartUp();
        auto& camera = *compound.camera;
        keep.push_back(camera.OnCameraUp.Subscribe([this] { ++ups; }));
        keep.push_back(camera.OnCameraDown.Subscribe([this] { ++downs; }));
        keep.push_back(camera.OnCameraGoingUp.Subscribe([this] { ++goingUps; }));
        // In the overview the camera never leaves its bounds, whatever a test does (the viewpoints
        // inside the buildings lie below them).
        compound.fingers.afterFrame = [this] {
            // Focused views, flights and the drive camera may lie outside the bounds, so the check
            // applies only while the player could pan.
            const auto& c = *compound.camera;
            if (!c.IsCameraUp || !c.canMove || c.playingTween) return;
            const Vector3 p = compound.position();
            // ASSERT_TRUE returns from this lambda only. The failure is recorded with its
            // position, but the test body runs on.
            ASSERT_TRUE(InBounds(*compound.camera, p))
                << "camera out of bounds at " << p.x << " " << p.y << " " << p.z;
        };
    }
    // Members are destroyed in reverse order, so these go before the camera they are attached to
    // and before the counters their callbacks write.
    std::vector<engine::Subscription> keep;
};

TEST_F(CameraTest, ASwipeMovesTheSceneWithTheFingerAndKeepsTheHeight) {
    // Finger to the left: the camera moves right (the scene follows the finger).
    compound.fingers.Swipe({400, 300}, {200, 300});
    EXPECT_GT(compound.position().x, Compound::kStart.x + 10.0f);
    EXPECT_NEAR(compound.position().y, Compound::kStart.y, 1e-3f);
    // Finger down the screen: the camera moves forward over the ground.
    const float z = compound.position().z;
    // Lets the first swipe's glide run out, so that it cannot mix with the second swipe.
    compound.fingers.Idle(1.0f);
    compound.fingers.Swipe({270, 500}, {270, 300});
    EXPECT_GT(compound.position().z, z + 10.0f);
    EXPECT_NEAR(compound.position().y, Compound::kStart.y, 1e-3f);
}

TEST_F(CameraTest, APanGlidesHalfASecondWithAShrinkingStepAndANewPanRestartsIt) {
    // This finger is never lifted: ten moves of 20 pixels, one a frame, and the later move to 180
    // belongs to the same touch.
    compound.fingers.Frame([](engine::Input& in) { in.FingerDown(0, {400, 300}); });
    for (float x = 380; x >= 200; x -= 20)
        compound.fingers.Frame([x](engine::Input& in) { in.FingerMove(0, {x, 300}); });
    // The finger rests: the glide runs on its own.
    std::vector<float> steps;
    // Taken after the last pan step, so steps[0] is the first frame of pure glide.
    float last = compound.position().x;
    for (int i = 0; i < 40; ++i) {
        compound.fingers.Frame();
        steps.push_back(compound.position().x - last);
        last = compound.position().x;
    }
    // 0.5 s at 60 frames a second: 29 shrinking steps, then none.
    for (int i = 1; i < 29; ++i) EXPECT_LT(steps[i], steps[i - 1]) << "step " << i;
    // steps[28] falls at 29/60 s, where the factor is still about 0.001. steps[29] falls at 0.5 s
    // exactly, where rounding decides between zero and a trace, so neither loop looks at it.
    EXPECT_GT(steps[28], 0.0f);
    for (int i = 30; i < 40; ++i) EXPECT_EQ(steps[i], 0.0f) << "step " << i;
    // The first glide step is the last pan's step times (1 - t/0.5)^2.
    const float pan = 20.0f * (60.0f / 960.0f * 11.0f * (400.0f / 460.0f));
    // In numbers: pan is about 11.96 units, the factor is (1 - 0.0333)^2 = 0.934, and the first
    // glide step is therefore about 11.17.
    EXPECT_NEAR(steps[0], pan * std::pow(1.0f - (1.0f / 60.0f) / 0.5f, 2.0f), 1e-2f);

    compound.fingers.Frame([](engine::Input& in) { in.FingerMove(0, {180, 300}); });
    // The pan's own step is over before the position is taken, so the movement measured next can
    // come only from the glide.
    compound.fingers.Frame();
    const float before = compound.position().x;
    compound.fingers.Frame();
    EXPECT_GT(compound.position().x, before) << "a new pan glides again";
}

// The cases run on from one another without a reset, so each swipe starts wherever the one before
// left the camera. The fixture watches the frames in between; the checks here cover the resting
// places.
TEST_F(CameraTest, NoGestureEverTakesTheCameraOutOfItsBounds) {
    struct Case {
        const char* name;
        Vector2 from, to;
    };
    // Every finger lands on empty scene: swipes only, no drags that end as taps on a building.
    for (auto* building : {compound.garage, compound.paint})
        building->gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(false);
    // Far beyond every bound, and with the finger leaving the window.
    const Case cases[] = {
        {"left", {500, 480}, {10, 480}},
        {"right", {10, 480}, {530, 480}},
        {"up", {270, 10}, {270, 950}},
        {"down", {270, 950}, {270, 10}},
        {"out of the window", {270, 480}, {-40000, 90000}},
    };
    for (const Case& c : cases) {
        // Eight repeats add up, so the camera is pushed against the bound again after it has
        // reached it.
        for (int i = 0; i < 8; ++i) compound.fingers.Swipe(c.from, c.to, 4);
        // Longer than the half-second glide, which could otherwise still carry the camera on after
        // the check.
        compound.fingers.Idle(0.6f);
        EXPECT_TRUE(InBounds(*compound.camera, compound.position())) << c.name;
    }
    for (float gap : {-3000.0f, 3000.0f}) {
        // The pinches end at gaps of -2700 and 3300, so a negative gap is covered as well as a
        // huge one.
        for (int i = 0; i < 6; ++i) compound.fingers.Pinch({270, 480}, 300, 300 + gap);
        EXPECT_TRUE(InBounds(*compound.camera, compound.position())) << gap;
    }
}

TEST_F(CameraTest, ZoomingStopsAtTheHeightBoundsButTurnsBackFromThem) {
    // Opening the fingers zooms in: down the viewing axis.
    compound.fingers.Pinch({270, 480}, 200, 300);
    // The viewing axis points down and forward, so zooming in lowers y and raises z together.
    EXPECT_LT(compound.position().y, Compound::kStart.y);
    EXPECT_GT(compound.position().z, Compound::kStart.z);
    // Closing them climbs to the highest allowed height and stops there.
    for (int i = 0; i < 5; ++i) compound.fingers.Pinch({270, 480}, 500, 100);
    const Vector3 top = compound.position();
    // Exact equality, as the height must be the bound itself and not just near it. The checks
    // below mean nothing unless the camera stands at the top, hence the ASSERT.
    ASSERT_EQ(top.y, compound.camera->boundsY[1]);
    compound.fingers.Pinch({270, 480}, 500, 100);
    // All three coordinates must stay. Clamping y alone would let x and z go on along the viewing
    // axis.
    EXPECT_EQ(compound.position(), top) << "no sliding along the bound";
    compound.fingers.Pinch({270, 480}, 100, 200);
    EXPECT_LT(compound.position().y, top.y);
    // The return point moves along with the zoom, so going up after a visit to a building leads
    // back to the zoomed spot.
    EXPECT_EQ(compound.camera->sourcePosition(), compound.position()) << "a zoom keeps the return point";
}

TEST_F(CameraTest, FlightsEndWithTheirEventAndTheFlagsChangeOnlyThen) {
    auto& camera = *compound.camera;
    camera.SetCameraPosition(Compound::kGarageView, {10, 0, 0}, true, false);
    // Half way through the flight: the camera is moving, but it still counts as up and no event
    // has been raised.
    compound.fingers.Idle(0.5f);
    EXPECT_TRUE(camera.IsCameraUp);
    EXPECT_EQ(downs, 0);
    compound.fingers.Idle(0.5f);
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(camera.IsCameraDown);
    EXPECT_FALSE(camera.IsCameraUp);
    EXPECT_NEAR(glm::distance(compound.position(), Compound::kGarageView), 0.0f, 1e-3f);
    EXPECT_EQ(camera.cameraPosition(), Compound::kStart) << "focused, the save records the return point";

    camera.GoUp();
    // This event is raised inside GoUp, before a frame has passed, whereas OnCameraUp waits for
    // the arrival.
    EXPECT_EQ(goingUps, 1);
    compound.fingers.Idle(0.5f);
    EXPECT_TRUE(camera.IsCameraDown);
    compound.fingers.Idle(0.5f);
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(camera.IsCameraUp);
    EXPECT_NEAR(glm::distance(compound.position(), Compound::kStart), 0.0f, 1e-3f);
}

TEST_F(CameraTest, RefusedFlights) {
    auto& camera = *compound.camera;
    // A second flight while one is under way.
    camera.SetCameraPosition(Compound::kGarageView, {10, 0, 0}, true, false);
    // Dropped, not queued: a second later the camera is at the garage and only one landing has
    // been counted.
    camera.SetCameraPosition(Compound::kPaintView, {10, 0, 0}, true, false);
    compound.fingers.Idle(1.0f);
    EXPECT_NEAR(glm::distance(compound.position(), Compound::kGarageView), 0.0f, 1e-3f);
    EXPECT_EQ(downs, 1);
    // A flight to where the camera stands.
    camera.SetCameraPosition(compound.position(), {10, 0, 0}, false, false);
    // A refusal shows at once, without a frame, because playingTween stays false.
    EXPECT_FALSE(camera.playingTween);
    // During a car part change, unless forced.
    camera.OnPartChangeStart();
    camera.SetCameraPosition(Compound::kPaintView, {10, 0, 0}, false, false);
    EXPECT_FALSE(camera.playingTween);
    // The last two arguments force the flight and shorten it to half a second, which is why the
    // shorter idle below is enough for the landing.
    camera.SetCameraPosition(Compound::kPaintView, {10, 0, 0}, false, false, true, 0.5f);
    compound.fingers.Idle(0.5f);
    EXPECT_EQ(downs, 2) << "a forced part-change flight ends down";
    camera.OnPartShown();
}

// In a new game the return point is still the zero vector, which GoUp takes as having none. The
// fixture is not needed, as only the going-up event is counted.
TEST(CameraGoUp, WithNoReturnPointNothingHappens) {
    Compound compound;
    compound.StartUp();
    int events = 0;
    auto going = compound.camera->OnCameraGoingUp.Subscribe([&] { ++events; });
    compound.camera->GoUp();
    compound.fingers.Idle(1.0f);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(compound.camera->goingUp);
    EXPECT_EQ(compound.position(), Compound::kStart);
}

TEST_F(CameraTest, AFlightWaitsForEveryOtherTween) {
    engine::GameObject& panel = compound.world.scene().CreateObject("Panel");
    engine::Tween::Move(panel.transform(), {0, 100, 0}, 2.0f);
    compound.camera->SetCameraPosition(Compound::kGarageView, {10, 0, 0}, true, false);
    // The flight's own second is over by now, but the panel moves until 2.0 s, so the landing
    // event is held back and playingTween stays true.
    compound.fingers.Idle(1.5f);
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(compound.camera->playingTween);
    // At 2.1 s the panel is done and the landing follows. A flight that waited to start would land
    // only at about 3 s, so it is the end that waits.
    compound.fingers.Idle(0.6f);
    EXPECT_EQ(downs, 1);
}

TEST_F(CameraTest, PansAndPinchesAreIgnoredWhileFocused) {
    compound.camera->SetCameraPosition(Compound::kGarageView, {10, 0, 0}, true, false);
    compound.fingers.Idle(1.0f);
    const Vector3 focused = compound.position();
    compound.fingers.Swipe({500, 900}, {20, 900});
    compound.fingers.Pinch({270, 900}, 100, 400);
    // Gives a wrongly started glide time to show before the exact comparison.
    compound.fingers.Idle(0.6f);
    EXPECT_EQ(compound.position(), focused);
}

TEST_F(CameraTest, OverviewPositionsKeepTheRotationAndRaiseNothing) {
    auto& camera = *compound.camera;
    // Has to lie within the bounds: the camera counts as up and movable after this move, so the
    // fixture checks it there.
    camera.garageCameraPosition = {50, 300, -200};
    camera.SetGarageCameraPosition();
    compound.fingers.Idle(1.0f);
    EXPECT_NEAR(glm::distance(compound.position(), camera.garageCameraPosition), 0.0f, 1e-3f);
    EXPECT_NEAR(compound.camera->transform().eulerAngles().x, Compound::kStartEuler.x, 1e-3f);
    EXPECT_EQ(ups + downs, 0);
    EXPECT_TRUE(camera.IsCameraUp);
    EXPECT_TRUE(camera.canMove);
    // The return point is the place the move left from, not the garage view the camera now stands
    // at.
    EXPECT_EQ(camera.sourcePosition(), Compound::kStart);
    camera.GoToStartPosition();
    compound.fingers.Idle(1.0f);
    EXPECT_NEAR(glm::distance(compound.position(), Compound::kStart), 0.0f, 1e-3f);
}

TEST_F(CameraTest, AWindowResizedDuringAFlightLeavesTheCameraValid) {
    compound.camera->SetCameraPosition(Compound::kGarageView, {10, 0, 0}, true, false);
    compound.fingers.Idle(0.3f);
    // The resize comes 0.3 s into the flight; the remaining 0.7 s must still end at the exact
    // target.
    engine::Screen::Of(compound.world).SetSize(1280, 400);
    compound.fingers.Idle(0.7f);
    EXPECT_EQ(downs, 1);
    EXPECT_NEAR(glm::distance(compound.position(), Compound::kGarageView), 0.0f, 1e-3f);
    compound.camera->GoUp();
    compound.fingers.Idle(0.3f);
    // A short wide window on the way up: a pixel of swipe now pans much further, so the camera
    // stops at its bounds; the pinch, measured in the fingers' pixels, still zooms.
    engine::Screen::Of(compound.world).SetSize(2000, 200);
    compound.fingers.Idle(0.7f);
    EXPECT_EQ(ups, 1);
    compound.fingers.Swipe({10, 10}, {300, 300});
    compound.fingers.Pinch({10, 10}, 10, 300);
    compound.fingers.Idle(0.6f);
    EXPECT_TRUE(InBounds(*compound.camera, compound.position()));
    EXPECT_LT(compound.position().y, Compound::kStart.y);
}

TEST_F(CameraTest, TheDriveCameraFollowsTheCarAndGoesUpAfter) {
    auto& camera = *compound.camera;
    engine::GameObject& car = compound.AddBox("Car", {100, 0, 0}, {10, 10, 10});
    camera.car = &car.transform();
    camera.SetDriveCamera(true);
    // This also switches off the fixture's bounds check, so the follow position is free to lie
    // outside them.
    EXPECT_FALSE(camera.canMove);
    compound.fingers.Idle(4.0f);
    const Vector3 behind = car.transform().position() + camera.cameraOffset;
    // The follow rate starts reduced and recovers: after a few seconds the camera is on its way.
    EXPECT_LT(glm::distance(compound.position(), Vector3(100, 400, -300)),
              glm::distance(behind, Vector3(100, 400, -300)));
    const Vector3 toCar = glm::normalize(car.transform().position() - compound.position());
    // A dot product above 0.9 means the car is within about 26 degrees of the viewing direction.
    EXPECT_GT(glm::dot(camera.transform().forward(), toCar), 0.9f) << "it looks at the car";
    camera.SetDriveCamera(false);
    compound.fingers.Idle(1.0f);
    // Leaving the drive camera starts a flight that ends with the normal up event, and panning is
    // allowed again.
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(camera.canMove);
}

TEST_F(CameraTest, TheTwirlTurnsOnceInASecondAndEndsStraight) {
    auto* twirl = compound.camera->gameObject().GetComponent<engine::TwirlEffect>();
    compound.camera->StartTwirl();
    compound.fingers.Idle(0.5f);
    // An even turn would stand at 180 here; the wide range leaves room for easing.
    EXPECT_GT(twirl->angle, 90.0f);
    EXPECT_LT(twirl->angle, 270.0f);
    compound.fingers.Idle(0.6f);
    // At 1.1 s the angle has to be exactly 0, not 360 or a remainder, so the picture is left
    // undistorted.
    EXPECT_EQ(twirl->angle, 0.0f);
}

TEST_F(CameraTest, TheBackKeyQuitsFromTheOverviewOnly) {
    compound.camera->SetCameraPosition(Compound::kGarageView, {10, 0, 0}, true, false);
    compound.fingers.Idle(1.0f);
    compound.fingers.Back();
    // Checked before going up, as a request already made here would let the last check pass for
    // the wrong reason.
    EXPECT_FALSE(engine::Application::Of(compound.world).quitRequested());
    compound.camera->GoUp();
    compound.fingers.Idle(1.0f);
    compound.fingers.Back();
    EXPECT_TRUE(engine::Application::Of(compound.world).quitRequested());
}

}  // namespace

namespace {

TEST(CameraSave, ASavedGameReturnsToTheOverviewSpotItLeft) {
    engine::PreferenceStore::Values saved;
    Vector3 panned;
    {
        // The inner block ends this game before the next one is built, so only the saved values
        // carry over.
        Compound compound;
        compound.StartUp();
        compound.fingers.Swipe({400, 300}, {250, 300});
        compound.fingers.Idle(0.6f);
        panned = compound.position();
        // Without a real move the test would pass even if loading did nothing.
        ASSERT_GT(glm::distance(panned, Compound::kStart), 1.0f);
        compound.Enter(*compound.garage);
        // Saved while inside: the record holds the overview spot to return to.
        vantrel::SaveController::Instance()->Save(false, false);
        EXPECT_EQ(vantrel::SaveController::Instance()->record().cameraPos.x, panned.x);
        // Copied out while the store still exists. The cast is unchecked and relies on Compound
        // using an in-memory store.
        saved = static_cast<engine::MemoryPreferenceStore&>(compound.world.prefs()).savedValues();
    }
    Compound again(std::move(saved));
    again.StartUp();
    EXPECT_EQ(again.position(), panned);
    // Loading sets the return point too, unlike a new game, where it stays zero.
    EXPECT_EQ(again.camera->sourcePosition(), panned);
    EXPECT_NEAR(again.camera->transform().eulerAngles().x, Compound::kStartEuler.x, 1e-3f)
        << "the rotation stays";
}

TEST(CameraSave, ANewGameKeepsTheScenePlacement) {
    Compound compound;
    compound.StartUp();
    EXPECT_EQ(compound.position(), Compound::kStart);
    // Zero stands for no return point yet; the first flight from the overview fills it in.
    EXPECT_EQ(compound.camera->sourcePosition(), Vector3(0.0f));
}

}  // namespace
