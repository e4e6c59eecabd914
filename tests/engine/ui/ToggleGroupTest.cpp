/*
 * Checks how a group keeps at most one of its toggles on, through taps and direct calls, and in
 * what order a change is told. The fixture's toggles and group write to one shared log, so
 * comparing it checks the order across them as well as the content. Turning a toggle on makes the
 * group turn the former choice off, and the group's own listeners hear last. The final test covers
 * membership: joining while on, and destroying a toggle or the group itself.
 */
#include "engine/ui/ToggleGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Toggle;
using engine::Vector2;

// Three tabs side by side along the middle of a 540x960 screen (one canvas unit is half a pixel),
// in one group, each logging what it hears.
struct Tabs : uitest::UiTestWorld {
    engine::ToggleGroup* group;
    std::vector<Toggle*> tabs;
    std::vector<std::string> heard;

    explicit Tabs(bool allowSwitchOff = false) {
        // The group sits on an object of its own beside the tabs, which are children of the root
        // too: SetGroup below makes them members, not the hierarchy.
        group = &engine::RectTransform::Create(world.scene(), "Tabs", root)
                     .gameObject()
                     .AddComponent<engine::ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        group->onActiveChanged.AddListener([this](Toggle* chosen) {
            heard.push_back("group:" + (chosen ? chosen->gameObject().name() : "none"));
        });
        for (int i = 0; i < 3; ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            Toggle& tab = engine::UiFactory::CreateToggle(*root, name, false);
            tab.gameObject().GetComponent<engine::RectTransform>()->Place(
                {0.5f, 0.5f}, {-300.0f + 300.0f * static_cast<float>(i), 0.0f}, {200.0f, 200.0f});
            // `name` is copied into the listener because the loop's string is gone by the time a
            // tap calls it.
            tab.onValueChanged.AddListener(
                [this, name](bool on) { heard.push_back(name + (on ? ":on" : ":off")); });
            tab.SetGroup(group);
            tabs.push_back(&tab);
        }
    }
    // Centre of a tab in pixels: the tabs lie 300 units, or 150 px, apart around x = 270, so tab 0
    // is at 120 and tab 2 at 420.
    static Vector2 On(int tab) { return {120.0f + 150.0f * static_cast<float>(tab), 480.0f}; }
    std::vector<bool> States() const {
        std::vector<bool> states;
        for (const Toggle* tab : tabs) states.push_back(tab->isOn());
        return states;
    }
};

TEST(ToggleGroup, ATapMovesTheChoiceAndTheOldChoiceHearsFirst) {
    Tabs ui;
    EXPECT_EQ(ui.group->ActiveToggle(), nullptr) << "nothing chosen until something is";
    ui.Tap(Tabs::On(0));
    EXPECT_EQ(ui.States(), (std::vector<bool>{true, false, false}));
    ui.Tap(Tabs::On(2));
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(ui.tabs[0]->graphic->enabled) << "the old choice's check mark hides";
    EXPECT_EQ(ui.group->ActiveToggle(), ui.tabs[2]);
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"A:on", "group:A", "A:off", "C:on", "group:C"}));

    ui.heard.clear();
    ui.Tap(Tabs::On(2));
    EXPECT_TRUE(ui.tabs[2]->isOn()) << "the chosen tab stays on when tapped again";
    EXPECT_TRUE(ui.tabs[2]->graphic->enabled);
    ui.tabs[2]->SetIsOn(false);
    EXPECT_TRUE(ui.tabs[2]->isOn()) << "nor can code switch it off";
    EXPECT_TRUE(ui.heard.empty());

    ui.tabs[1]->SetIsOn(true, false);
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, true, false})) << "set quietly, others still go off";
    EXPECT_TRUE(ui.heard.empty());
    EXPECT_EQ(ui.group->ActiveToggle(), ui.tabs[1]);

    // SetAllTogglesOff is not held back by the rule that refused SetIsOn(false) above, and unlike
    // the quiet call it tells the listeners.
    ui.group->SetAllTogglesOff();
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"B:off", "group:none"}));
}

TEST(ToggleGroup, WithSwitchOffAllowedTheChoiceCanBeEmptied) {
    Tabs ui(true);
    ui.Tap(Tabs::On(1));
    // The second tap turns the tab off again, and the group reports the empty choice with a null
    // toggle, logged as "none".
    ui.Tap(Tabs::On(1));
    EXPECT_EQ(ui.States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(ui.group->ActiveToggle(), nullptr);
    EXPECT_EQ(ui.heard, (std::vector<std::string>{"B:on", "group:B", "B:off", "group:none"}));
}

TEST(ToggleGroup, TogglesJoiningAlreadyOnKeepOnlyTheFirst) {
    uitest::UiTestWorld ui;
    auto& group = engine::RectTransform::Create(ui.world.scene(), "Group", ui.root)
                      .gameObject()
                      .AddComponent<engine::ToggleGroup>();
    Toggle& first = engine::UiFactory::CreateToggle(*ui.root, "First", true);
    Toggle& second = engine::UiFactory::CreateToggle(*ui.root, "Second", true);
    first.SetGroup(&group);
    second.SetGroup(&group);
    EXPECT_TRUE(first.isOn());
    EXPECT_FALSE(second.isOn());
    EXPECT_EQ(group.ActiveToggle(), &first);

    // A toggle that leaves takes the choice with it; the group never points at a gone toggle.
    ui.world.scene().Destroy(first.gameObject());
    ui.Frame();
    EXPECT_EQ(group.toggles(), (std::vector<Toggle*>{&second}));
    // The remaining toggle is off and is not promoted to fill the gap.
    EXPECT_EQ(group.ActiveToggle(), nullptr);

    // A group that goes first lets its toggles go: they are plain switches again.
    ui.world.scene().Destroy(group.gameObject());
    ui.Frame();
    // `group` refers to a destroyed object from here on, so the check goes through the toggle that
    // survives.
    EXPECT_EQ(second.group(), nullptr);
    second.SetIsOn(true);
    second.SetIsOn(false);
    EXPECT_FALSE(second.isOn());
}

}  // namespace
