// The one-line behaviours: a steady turn, a hand shown with its object, a mirrored hand, an object
// put on top of (or under) its siblings when it shows, and a switch drawn as two pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "ui/BringToFront.h"
#include "ui/HandEnabler.h"
#include "ui/HandRotator.h"
#include "ui/RotateScript.h"
#include "ui/SetLestSibling.h"
#include "ui/ToggleSwap.h"

namespace {

std::vector<std::string> Children(const engine::GameObject& parent) {
    std::vector<std::string> names;
    for (const engine::Transform* child : parent.transform().children())
        names.push_back(child->gameObject().name());
    return names;
}

TEST(RotateScript, TurnsBySpeedTimesTheFrameTime) {
    engine::World world;
    auto& fan = world.scene().CreateObject("Fan").AddComponent<vantrel::RotateScript>();
    EXPECT_EQ(fan.speed, engine::Vector3(0.0f, 100.0f, 0.0f));
    for (int i = 0; i < 6; ++i) world.Frame(0.05f);
    EXPECT_NEAR(fan.transform().eulerAngles().y, 30.0f, 1e-3f);
}

TEST(HandEnabler, ShowsItsHandWhileItsObjectShows) {
    engine::World world;
    engine::GameObject& hand = world.scene().CreateObject("Hand");
    hand.SetActive(false);
    engine::GameObject& help = world.scene().CreateObject("Help");
    help.AddComponent<vantrel::HandEnabler>().singleHand = &hand;
    world.Frame(0.02f);
    EXPECT_TRUE(hand.activeSelf());
    help.SetActive(false);
    EXPECT_FALSE(hand.activeSelf());
    help.SetActive(true);
    EXPECT_TRUE(hand.activeSelf());
}

TEST(HandRotator, MirrorsTheTiltAboutTheScreenAxis) {
    engine::World world;
    auto& hand = world.scene().CreateObject("Hand").AddComponent<vantrel::HandRotator>();
    hand.transform().SetEulerAngles(engine::Vector3(0.0f, 0.0f, 30.0f));
    hand.Rotate();
    EXPECT_NEAR(hand.transform().eulerAngles().z, 330.0f, 1e-3f);
    hand.Rotate();
    EXPECT_NEAR(hand.transform().eulerAngles().z, 30.0f, 1e-3f);
}

// Each moves its object when it shows: SetLestSibling to the end or the front as asked,
// BringToFront always to the end.
TEST(SiblingOrder, ShowingMovesTheObjectToTheEndOrTheFront) {
    engine::World world;
    engine::GameObject& parent = world.scene().CreateObject("Panel");
    for (const char* name : {"A", "B", "C", "D"}) world.scene().CreateObject(name, &parent.transform());
    auto* last = &parent.transform().Find("B")->gameObject();
    auto* first = &parent.transform().Find("C")->gameObject();
    auto* front = &parent.transform().Find("A")->gameObject();
    for (engine::GameObject* object : {last, first, front}) object->SetActive(false);
    last->AddComponent<vantrel::SetLestSibling>();
    first->AddComponent<vantrel::SetLestSibling>().last = false;
    front->AddComponent<vantrel::BringToFront>();
    world.Frame(0.02f);
    last->SetActive(true);
    world.Frame(0.02f);  // an object that never showed wakes in the next frame
    EXPECT_EQ(Children(parent), (std::vector<std::string>{"A", "C", "D", "B"}));
    first->SetActive(true);
    world.Frame(0.02f);  // an object that never showed wakes in the next frame
    EXPECT_EQ(Children(parent), (std::vector<std::string>{"C", "A", "D", "B"}));
    front->SetActive(true);
    world.Frame(0.02f);  // an object that never showed wakes in the next frame
    EXPECT_EQ(Children(parent), (std::vector<std::string>{"C", "D", "B", "A"}));
}

TEST(ToggleSwap, ShowsTheOnPictureWhileOnAndTheOffPictureWhileOff) {
    engine::World world;
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
    engine::Toggle& toggle = engine::UiFactory::CreateToggle(
        *canvas.gameObject().GetComponent<engine::RectTransform>(), "Sound", true);
    engine::GameObject& on = world.scene().CreateObject("On");
    engine::GameObject& off = world.scene().CreateObject("Off");
    // On an object of its own, so that it can go while the toggle stays.
    engine::GameObject& holder = world.scene().CreateObject("Swap");
    auto& swap = holder.AddComponent<vantrel::ToggleSwap>();
    swap.thisToggle = &toggle;
    swap.on = &on;
    swap.off = &off;
    off.SetActive(true);
    on.SetActive(false);
    world.Frame(0.02f);
    EXPECT_TRUE(on.activeSelf()) << "applied once at start";
    EXPECT_FALSE(off.activeSelf());
    toggle.SetIsOn(false);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    world.scene().Destroy(holder);
    world.Frame(0.02f);
    toggle.SetIsOn(true);  // a swap that has gone is not called
    EXPECT_FALSE(on.activeSelf());
}

}  // namespace
