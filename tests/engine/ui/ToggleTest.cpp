/*
 * Taps a toggle and sets it from code to check that its state, its check mark and its listeners
 * stay in step, except when a set is asked to be quiet.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Graphic.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

TEST(Toggle, AClickFlipsItAndTellsTheListeners) {
    uitest::UiTestWorld ui;
    engine::Toggle& toggle = engine::UiFactory::CreateToggle(*ui.root, "Sound", true);
    toggle.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                     {100.0f, 100.0f});
    // Holds the state passed at each change; the toggle starts on, so two taps give false, then
    // true.
    std::vector<bool> told;
    toggle.onValueChanged.AddListener([&](bool on) { told.push_back(on); });
    ui.Tap({270.0f, 480.0f});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(toggle.graphic->enabled) << "the check mark hides";
    ui.Tap({270.0f, 480.0f});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));

    toggle.SetIsOn(false, false);
    EXPECT_EQ(told.size(), 2u) << "set quietly, as loading a saved option does";
}

}  // namespace
