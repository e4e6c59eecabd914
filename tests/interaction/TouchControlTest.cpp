/*
 * Plays scripted finger and back-key input through a real world and compares the events
 * TouchControl raises, in order, with the expected text. Gestures sets up the scene and appends to
 * heard as events arrive, and Play feeds the input frame by frame, with a world frame after each
 * batch. The sequences are rows of a parameter table, each run in a world of its own; two separate
 * tests cover a vanished target and reused fingers.
 */
#include "interaction/TouchControl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace {

using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using vantrel::TouchControl;

// One frame of fingers: down, move or up, each at a screen point.
struct FingerEvent {
    enum Kind { Down, Move, Up, Back } kind;
    int finger;
    Vector2 at;
};
using Frame = std::vector<FingerEvent>;

// A camera 460 units above the ground looking straight down at a 540x960 screen: two boxes (the
// left one at the centre of the screen), a layer-8 ground, and a UI panel along the bottom edge.
struct Gestures {
    engine::World world;
    std::vector<std::string> heard;
    TouchControl* touch = nullptr;
    static constexpr Vector2 kBox{270, 480};
    static constexpr Vector2 kOtherBox{450, 480};
    static constexpr Vector2 kGround{270, 750};
    static constexpr Vector2 kPanel{270, 40};

    Gestures() {
        engine::Screen::Of(world).SetSize(540, 960);
        auto& eye = world.scene().CreateObject("Camera");
        eye.AddComponent<engine::Camera>();
        eye.transform().SetPosition({0, 460, 0});
        eye.transform().SetEulerAngles({90, 0, 0});
        AddBox("Box", {0, 0, 0}, 0);
        AddBox("Other", {100, 0, 0}, 0);
        // The ground's top lies below the tops of the boxes, so a ray from the camera meets a box
        // first where one stands. Layer 8 is what makes a touch here count as hitting nothing: a
        // tap on kGround is expected as touch:none without a start.
        AddBox("Ground", {0, -10, 0}, 8).size = {5000, 1, 5000};
        engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, "HUD");
        auto& panel = engine::UiFactory::CreateImage(*canvas.gameObject().GetComponent<engine::RectTransform>(),
                                                     "Panel", engine::ColorFromHex(0x202020));
        panel.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.0f}, {0, 0}, {1080, 200});
        touch = &world.scene().CreateObject("Touch").AddComponent<TouchControl>();
        const auto name = [](engine::GameObject* g) { return g ? g->name() : std::string("none"); };
        // The lambdas copy name, a local of this constructor, since they run long after it has
        // returned. They reach heard through this, so a Gestures must stay where it was built.
        keep.push_back(touch->OnTouchStart.Subscribe([&, name](engine::GameObject* g, Vector2) { heard.push_back("start:" + name(g)); }));
        keep.push_back(touch->OnTouch.Subscribe([&, name](engine::GameObject* g, Vector2) { heard.push_back("touch:" + name(g)); }));
        keep.push_back(touch->OnDrag.Subscribe([&, name](engine::GameObject* g, engine::Vector3) { Once("drag:" + name(g)); }));
        keep.push_back(touch->OnDragEnd.Subscribe([&, name](engine::GameObject* g, engine::Vector3) { heard.push_back("dragEnd:" + name(g)); }));
        keep.push_back(touch->OnSwipe.Subscribe([&](engine::Vector3) { Once("swipe"); }));
        keep.push_back(touch->OnSwipeEnd.Subscribe([&](engine::Vector3) { heard.push_back("swipeEnd"); }));
        keep.push_back(touch->OnPinch.Subscribe([&](float d) { heard.push_back("pinch:" + std::to_string(static_cast<int>(d))); }));
        keep.push_back(touch->OnBackButtonPressed.Subscribe([&] { heard.push_back("back"); }));
        // One frame without fingers lets the scene start before the first gesture.
        world.Frame(1.0f / 60.0f);
    }

    engine::BoxCollider& AddBox(const std::string& name, engine::Vector3 at, int layer) {
        auto& box = world.scene().CreateObject(name);
        box.transform().SetPosition(at);
        box.SetLayer(layer);
        auto& collider = box.AddComponent<engine::BoxCollider>();
        collider.size = {40, 40, 40};
        return collider;
    }

    // Repeated drag or swipe frames are heard once, so that the expected lists stay short.
    void Once(const std::string& what) {
        if (heard.empty() || heard.back() != what) heard.push_back(what);
    }

    void Play(const std::vector<Frame>& frames) {
        auto& input = engine::Input::Of(world);
        for (const Frame& frame : frames) {
            // Events in one inner list share an input frame, which is how two fingers land
            // together. BeginFrame has to come before them and the world frame after, or
            // TouchControl would look before they arrive.
            input.BeginFrame();
            for (const FingerEvent& e : frame) {
                if (e.kind == FingerEvent::Down) input.FingerDown(e.finger, e.at);
                if (e.kind == FingerEvent::Move) input.FingerMove(e.finger, e.at);
                if (e.kind == FingerEvent::Up) input.FingerUp(e.finger, e.at);
                if (e.kind == FingerEvent::Back) input.BackPressed();
            }
            world.Frame(1.0f / 60.0f);
        }
        // Let lifted fingers leave the input.
        input.BeginFrame();
        world.Frame(1.0f / 60.0f);
    }

    // Holds the subscriptions for the fixture's life. As the last member it is destroyed first,
    // while heard and the world still exist.
    std::vector<engine::Subscription> keep;
};

FingerEvent Down(Vector2 at, int finger = 0) { return {FingerEvent::Down, finger, at}; }
FingerEvent Move(Vector2 at, int finger = 0) { return {FingerEvent::Move, finger, at}; }
FingerEvent Up(Vector2 at, int finger = 0) { return {FingerEvent::Up, finger, at}; }

// A finger moving from `from` by `step` per frame for `frames` frames, then lifted.
std::vector<Frame> Stroke(Vector2 from, Vector2 step, int frames) {
    // The result has frames + 2 entries, and the lift is at the last point moved to, so it adds no
    // distance. Stroke(B, {20, 20}, 5) gives seven frames and lifts at (370, 580).
    std::vector<Frame> play{{Down(from)}};
    Vector2 at = from;
    for (int i = 0; i < frames; ++i) play.push_back({Move(at += step)});
    play.push_back({Up(at)});
    return play;
}

struct GestureCase {
    const char* name;
    std::vector<Frame> frames;
    std::vector<std::string> expected;
};

class GestureClassification : public ::testing::TestWithParam<GestureCase> {};

TEST_P(GestureClassification, RaisesTheExpectedEvents) {
    Gestures gestures;
    gestures.Play(GetParam().frames);
    EXPECT_THAT(gestures.heard, ElementsAreArray(GetParam().expected));
}

const Vector2 B = Gestures::kBox;
const Vector2 G = Gestures::kGround;

// The straight drag covers 100 pixels but one component is 0, so the product is 0 and it ends in a
// touch, while 100 by 100 ends in a dragEnd. The pinch starts 100 pixels apart and only records
// that; the moves make it 150 and then 160, hence 50 and 10. In the fourth-finger row the first
// three land on the ground, so a start for the box could come only from the fourth. The UI stroke
// leaves from the panel and lifts 320 pixels higher, and still raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, GestureClassification,
    ::testing::Values(
        GestureCase{"TapOnAnObject", {{Down(B)}, {Up(B)}}, {"start:Box", "touch:Box"}},
        GestureCase{"TapOnLayer8GroundIsATapOnNothing", {{Down(G)}, {Up(G)}}, {"touch:none"}},
        GestureCase{"TapOnTheUiRaisesNothing", Stroke(Gestures::kPanel, {0, 40}, 8), {}},
        // The scale at this height is 60 / 960 × 11 = 0.6875 units a pixel; the threshold 27.
        GestureCase{"SmallMovesStayATap", Stroke(B, {1, 1}, 5), {"start:Box", "touch:Box"}},
        // The end measure is the product of the two components: a short diagonal wobble is no tap.
        GestureCase{"AShortDiagonalWobbleIsNothing", Stroke(B, {5, 5}, 5), {"start:Box"}},
        GestureCase{"StraightDragFromAnObjectEndsAsATap", Stroke(B, {0, 20}, 5),
                    {"start:Box", "drag:Box", "touch:Box"}},
        GestureCase{"DiagonalDragEndsAsADragEnd", Stroke(B, {20, 20}, 5), {"start:Box", "drag:Box", "dragEnd:Box"}},
        GestureCase{"SwipeOverEmptySceneEndsAsASwipeEnd", Stroke(G, {20, 0}, 5), {"swipe", "swipeEnd"}},
        GestureCase{"ASecondFingerEndsTheTap",
                    {{Down(B)}, {Down(G, 1)}, {Up(B)}, {Up(G, 1)}},
                    {"start:Box"}},
        GestureCase{"TwoFingersLandingTogetherStartTwice",
                    {{Down(B), Down(Gestures::kOtherBox, 1)}, {Up(B), Up(Gestures::kOtherBox, 1)}},
                    {"start:Box", "start:Other"}},
        GestureCase{"AFourthNewFingerStartsNothing",
                    {{Down(G), Down(G, 1), Down(G, 2), Down(B, 3)}, {Up(G), Up(G, 1), Up(G, 2), Up(B, 3)}},
                    {}},
        GestureCase{"PinchRecordsThenReportsTheChange",
                    {{Down({200, 750}), Down({300, 750}, 1)}, {Move({150, 750})}, {Move({310, 750}, 1)}},
                    {"pinch:50", "pinch:10"}},
        GestureCase{"BackKeyEveryFrameItIsPressed",
                    {{{FingerEvent::Back, 0, {}}}, {}, {{FingerEvent::Back, 0, {}}}},
                    {"back", "back"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TouchControl, ATargetDestroyedDuringTheTouchCountsAsNone) {
    Gestures gestures;
    auto& input = engine::Input::Of(gestures.world);
    input.BeginFrame();
    input.FingerDown(0, Gestures::kBox);
    gestures.world.Frame(1.0f / 60.0f);
    gestures.world.scene().Destroy(*gestures.world.scene().Find("Box"));
    gestures.world.Frame(1.0f / 60.0f);
    input.BeginFrame();
    input.FingerUp(0, Gestures::kBox);
    gestures.world.Frame(1.0f / 60.0f);
    // The touch is still raised, with a null object, which the fixture's name lambda turns into
    // none.
    EXPECT_THAT(gestures.heard, ElementsAre("start:Box", "touch:none"));
}

TEST(TouchControl, TouchesOutsideTheWindowAndReusedFingersStayValid) {
    Gestures gestures;
    // Points off the 540 by 960 screen must do no lasting harm; what they raise is cleared away
    // unjudged, and the taps after them are the check.
    gestures.Play({{Down({-50, 2000})}, {Move({-80, 2100})}, {Up({-80, 2100})}});
    gestures.heard.clear();
    // The same finger goes down again in the frame right after its lift, so each press has to
    // count as a new touch.
    gestures.Play({{Down(B)}, {Up(B)}, {Down(B)}, {Up(B)}});
    EXPECT_THAT(gestures.heard, ElementsAre("start:Box", "touch:Box", "start:Box", "touch:Box"));
}

}  // namespace
