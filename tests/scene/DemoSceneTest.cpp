/*
 * Builds the demo scene in a world with a 540 by 960 screen and drives it frame by frame, as a
 * player would. A finger put down and lifted through Input has to reach the button's click
 * counter, and a ray from the main camera has to hit the box it is aimed at. Each test makes its
 * own Demo, which has already run a frame when the test looks anything up.
 */
#include "scene/DemoScene.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

struct Demo {
    engine::World world;
    Demo() {
        engine::Screen::Of(world).SetSize(540, 960);
        scene::BuildDemoScene(world);
        world.Frame(1.0f / 60.0f);
    }
    void Tap(engine::Vector2 at) {
        auto& input = engine::Input::Of(world);
        // Down and up go into separate frames, so the world runs once with the finger held before
        // it is lifted.
        for (bool down : {true, false}) {
            input.BeginFrame();
            if (down)
                input.FingerDown(0, at);
            else
                input.FingerUp(0, at);
            world.Frame(1.0f / 60.0f);
        }
    }
};

TEST(DemoScene, TheButtonCountsClicks) {
    Demo demo;
    engine::GameObject* button = demo.world.scene().Find(scene::kDemoButton);
    ASSERT_NE(button, nullptr);
    const engine::Vector2 centre = button->GetComponent<engine::RectTransform>()->screenRect().center();
    demo.Tap(centre);
    demo.Tap(centre);
    const auto* label = button->transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "Clicks: 2");
}

TEST(DemoScene, ATapOnABoxFindsItThroughTheCamera) {
    Demo demo;
    engine::GameObject* box = demo.world.scene().Find("Box Red");
    ASSERT_NE(box, nullptr);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The box is projected to the screen and that point cast back as a ray, so no coordinates are
    // fixed here.
    const engine::Vector3 onScreen = camera->WorldToScreenPoint(box->transform().position());
    const auto hit = engine::Raycast(camera->ScreenPointToRay({onScreen.x, onScreen.y}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject, box);
}

}  // namespace
