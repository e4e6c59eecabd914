/*
 * Checks the helpers that find widgets too small for a finger, with a limit of 48 px on either
 * side. SmallTouchTargets measures the world at a phone size by default, or at a size it is given,
 * and puts the screen back afterwards. IsTouchTarget judges a single rectangle at the screen's
 * current size and explains a failure in its message.
 */
#include "tests/support/TouchTargets.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

// The buttons pile up at the centre, which does not matter here because they are measured and not
// tapped.
engine::Button& MakeButton(uitest::UiTestWorld& ui, const char* name, engine::Vector2 size) {
    engine::Button& button = engine::UiFactory::CreateButton(*ui.root, name, name);
    button.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, size);
    return button;
}

TEST(TouchTargets, ReportsPressableWidgetsUnder48PixelsAtThePhoneSize) {
    // Laid out on a tall 1080x2400 screen, where every widget is twice its phone size or more.
    uitest::UiTestWorld ui(1080, 2400);
    // 96 canvas units are exactly 48 px at 540x960.
    engine::Button& exact = MakeButton(ui, "Exact", {96.0f, 96.0f});
    MakeButton(ui, "Short", {400.0f, 94.0f});
    MakeButton(ui, "Narrow", {94.0f, 400.0f});
    // At 10 px these two would be reported if disabled or hidden widgets counted.
    MakeButton(ui, "Disabled", {20.0f, 20.0f}).SetInteractable(false);
    MakeButton(ui, "Hidden", {20.0f, 20.0f}).gameObject().SetActive(false);
    engine::UiFactory::CreateToggle(*ui.root, "Snow", true)
        .gameObject()
        .GetComponent<engine::RectTransform>()
        ->sizeDelta = {60.0f, 60.0f};

    EXPECT_EQ(testsupport::SmallTouchTargets(ui.world),
              (std::vector<std::string>{"Canvas/Short 200x47", "Canvas/Narrow 47x200", "Canvas/Snow 30x30"}));
    EXPECT_EQ(engine::Screen::Of(ui.world).width(), 1080) << "the screen is put back";
    // One unit is one pixel at this size, so the smallest live widget, the toggle, measures 60 px.
    EXPECT_TRUE(testsupport::SmallTouchTargets(ui.world, {1080.0f, 2400.0f}).empty())
        << "all fit a big screen";

    // IsTouchTarget is given no size, so the screen must be set first: at 1080 px wide the toggle
    // would measure 60 px and pass.
    engine::Screen::Of(ui.world).SetSize(540, 960);
    EXPECT_TRUE(testsupport::IsTouchTarget(*exact.gameObject().GetComponent<engine::RectTransform>()));
    const auto* snow = ui.world.scene().Find("Canvas/Snow");
    ASSERT_NE(snow, nullptr);
    const testing::AssertionResult small =
        testsupport::IsTouchTarget(*snow->GetComponent<engine::RectTransform>());
    EXPECT_FALSE(small);
    EXPECT_STREQ(small.message(), "Canvas/Snow 30x30 px is under 48 px");
}

}  // namespace
