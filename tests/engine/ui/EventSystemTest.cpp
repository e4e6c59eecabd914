/*
 * Checks which widget receives a touch and when that touch becomes a click. The tests feed finger
 * and mouse input at fixed screen points into a world with two overlapping buttons, then read the
 * click counters that the buttons' listeners raise. The counters run on through a test, so each
 * expected number includes the earlier taps.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vector2;

// Two overlapping buttons: "Back" at the centre, "Front" (created later, so drawn on top) covering
// its right half. At 540x960 with match width one canvas unit is half a pixel.
struct Overlap : uitest::UiTestWorld {
    // In pixels Back spans x 170 to 370 and Front 270 to 470, both from y 430 to 530. That puts x
    // 200 on Back alone and x 300 on both, and moving or resizing either button means checking the
    // points below again.
    engine::Button* back;
    engine::Button* front;
    int backClicks = 0;
    int frontClicks = 0;

    Overlap() {
        back = &engine::UiFactory::CreateButton(*root, "Back", "Back");
        back->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                        {400.0f, 200.0f});
        front = &engine::UiFactory::CreateButton(*root, "Front", "Front");
        front->gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {200.0f, 0.0f},
                                                                         {400.0f, 200.0f});
        back->onClick.AddListener([this] { ++backClicks; });
        front->onClick.AddListener([this] { ++frontClicks; });
    }
    static constexpr Vector2 kBackOnly{200.0f, 480.0f};  // left part of Back
    static constexpr Vector2 kBoth{300.0f, 480.0f};      // where they overlap
    static constexpr Vector2 kNothing{270.0f, 100.0f};
};

TEST(EventSystem, TheTopmostWidgetTakesTheClick) {
    Overlap ui;
    ui.Tap(Overlap::kBoth);
    EXPECT_EQ(ui.frontClicks, 1);
    EXPECT_EQ(ui.backClicks, 0);
    ui.Tap(Overlap::kBackOnly);
    EXPECT_EQ(ui.backClicks, 1);
}

TEST(EventSystem, HiddenParentsAndOpenGroupsLetTouchesThrough) {
    Overlap ui;
    // A full-screen blocker over both buttons, inside a parent.
    engine::RectTransform& holder = engine::RectTransform::Create(ui.world.scene(), "Holder", ui.root);
    holder.Stretch();
    // The image is fully transparent, yet it still stops touches: being hit does not depend on
    // being visible.
    engine::UiFactory::CreateImage(holder, "Blocker", engine::colors::kClear)
        .gameObject()
        .GetComponent<engine::RectTransform>()
        ->Stretch();
    ui.Tap(Overlap::kBoth);
    EXPECT_EQ(ui.frontClicks, 0) << "the blocker is on top";

    holder.gameObject().SetActive(false);
    ui.Tap(Overlap::kBoth);
    EXPECT_EQ(ui.frontClicks, 1) << "an inactive parent hides its children from hits";

    // The blocker is made active again first, so that the group's setting is the only thing left
    // that can let the tap through.
    holder.gameObject().SetActive(true);
    holder.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    ui.Tap(Overlap::kBoth);
    EXPECT_EQ(ui.frontClicks, 2) << "a group that does not block raycasts lets touches through";
}

TEST(EventSystem, ClicksOnReleaseInsideTheSameWidget) {
    Overlap ui;
    ui.Press(Overlap::kBackOnly);
    EXPECT_EQ(ui.backClicks, 0) << "nothing happens on press";
    EXPECT_TRUE(ui.back->isPressed());
    ui.Release(Overlap::kBackOnly);
    EXPECT_EQ(ui.backClicks, 1);
    EXPECT_FALSE(ui.back->isPressed());

    ui.Press(Overlap::kBackOnly);
    // The finger is still down here; only its position has left the button.
    ui.Move(Overlap::kNothing);
    EXPECT_FALSE(ui.back->isPressed()) << "the pressed look goes when the finger leaves";
    ui.Release(Overlap::kNothing);
    EXPECT_EQ(ui.backClicks, 1) << "released outside: no click";

    ui.Press(Overlap::kBackOnly);
    ui.Release(Overlap::kBoth);
    EXPECT_EQ(ui.backClicks, 1) << "released over another widget: neither clicks";
    EXPECT_EQ(ui.frontClicks, 0);

    // Down and up between two frames still clicks once.
    ui.Frame([](engine::Input& in) {
        in.FingerDown(0, Overlap::kBackOnly);
        in.FingerUp(0, Overlap::kBackOnly);
    });
    // A second frame gives the click time to arrive before the count is checked, and would also
    // show a click counted twice.
    ui.Frame();
    EXPECT_EQ(ui.backClicks, 2);
}

TEST(EventSystem, ANonInteractableButtonSwallowsTheClick) {
    Overlap ui;
    ui.front->SetInteractable(false);
    ui.Tap(Overlap::kBoth);
    EXPECT_EQ(ui.frontClicks, 0);
    EXPECT_EQ(ui.backClicks, 0) << "the widget beneath does not get it either";
    EXPECT_EQ(ui.front->targetGraphic->tint, ui.front->disabledColor);

    // The button is switched back on so that only the group can be what refuses the next tap.
    ui.front->SetInteractable(true);
    ui.root->gameObject().AddComponent<engine::CanvasGroup>().interactable = false;
    ui.Tap(Overlap::kBoth);
    EXPECT_EQ(ui.frontClicks, 0) << "a canvas group above can lock it too";
}

TEST(EventSystem, ClickActionsCanBeClearedAndAdded) {
    Overlap ui;
    int replaced = 0;
    // This also removes the counting listener added by Overlap, so backClicks has to stay at 0
    // while the new listener runs once.
    ui.back->onClick.RemoveAllListeners();
    ui.back->onClick.AddListener([&] { ++replaced; });
    ui.Tap(Overlap::kBackOnly);
    EXPECT_EQ(ui.backClicks, 0);
    EXPECT_EQ(replaced, 1);
}

TEST(EventSystem, TellsWhetherAFingerIsOverTheUi) {
    Overlap ui;
    // Three pointers are placed in one frame to show that each is judged by itself: finger 3 on
    // the overlap, finger 4 on empty screen and the mouse on Back.
    ui.Frame([](engine::Input& in) {
        in.FingerDown(3, Overlap::kBoth);
        in.FingerDown(4, Overlap::kNothing);
        in.MouseMove(Overlap::kBackOnly);
    });
    EXPECT_TRUE(ui.events().IsPointerOverUI(3));
    EXPECT_FALSE(ui.events().IsPointerOverUI(4));
    EXPECT_FALSE(ui.events().IsPointerOverUI(9)) << "a finger that is not down is over nothing";
    EXPECT_TRUE(ui.events().IsPointerOverUI(engine::EventSystem::kMouseFinger));

    // Labels of buttons do not catch touches themselves, but the button under them does.
    ui.back->gameObject().SetActive(false);
    // Finger 3 is still down and no frame runs in between, so the answer has to follow the
    // buttons' present state and not the last frame's hit.
    ui.front->gameObject().SetActive(false);
    EXPECT_FALSE(ui.events().IsPointerOverUI(3));
}

}  // namespace
