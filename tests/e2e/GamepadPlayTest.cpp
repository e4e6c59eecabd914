// Playing from the couch with a gamepad (SDL's virtual joystick): a shoulder button opens a
// building's panel, the d-pad and the stick reach a buy button, A buys; B goes back and A then
// taps the car; the pad pulled out and plugged in again mid-game plays on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/ui/Button.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/FocusNavigator.h"
#include "tests/support/GameWorld.h"
#include "tests/support/KeyboardAndPad.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/VirtualPad.h"
#include "ui/UIController.h"

namespace {

using testsupport::GameWorld;
using testsupport::KeyboardAndPad;
using testsupport::VirtualPad;
using vantrel::FocusNavigator;

bool PanelOut(int index) {
    return FocusNavigator::Instance()->OpenPanelIndex() == index &&
           vantrel::CameraMoveController::Instance()->IsCameraDown;
}

bool IsUnder(const engine::Selectable* focused, const engine::GameObject* row) {
    for (const engine::Transform* t = focused ? &focused->gameObject().transform() : nullptr; t;
         t = t->parent())
        if (&t->gameObject() == row) return true;
    return false;
}

class GamepadPlay : public testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(keys.OpenGamepads(problem)) << problem;
        game.StartUp();
        testsupport::PlayForAWhile();
        vantrel::MoneyController::Instance()->SetResearchPoints(1e30);  // every part affordable
        PlugIn();
    }
    void PlugIn() {
        pad = std::make_unique<VirtualPad>();
        ASSERT_TRUE(pad->attached()) << SDL_GetError();
        keys.Frame();
        ASSERT_EQ(keys.gamepads.count(), 1);
    }
    // Pressed in one frame, let go in the next.
    void Press(SDL_GameControllerButton button) {
        pad->Button(button, true);
        keys.Frame();
        pad->Button(button, false);
        keys.Frame();
    }

    GameWorld game;
    KeyboardAndPad keys{game};
    std::unique_ptr<VirtualPad> pad;  // destroyed before the pads' subsystem closes
};

TEST_F(GamepadPlay, AShoulderButtonTheDpadAndTheStickReachABuyButtonAndABuys) {
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    vantrel::Part& part = *vantrel::StateController::Instance()->AllCarParts[3];
    const engine::Button* buy = ui.PartRows[3].button;

    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    ASSERT_TRUE(keys.RunUntil([] { return PanelOut(0); }))
        << "from the overview: the first panel, the car parts";
    keys.Idle(1.0f);

    // The d-pad goes down a row at a time; the stick, pushed past its dead zone, as well.
    for (int i = 0; i < 2; ++i) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    keys.Frame();
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    keys.Frame();
    for (int i = 0; i < 20 && !IsUnder(keys.Focused(), ui.PartRows[3].row); ++i)
        Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_TRUE(IsUnder(keys.Focused(), ui.PartRows[3].row));
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    keys.Frame();
    pad->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    keys.Frame();
    ASSERT_EQ(keys.Focused(), buy) << "the stick to the right: the row's buy button";

    const int level = part.Level();
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(part.Level(), level + 1) << "A presses the focused button";

    // The shoulders switch the building's tabs.
    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_TRUE(keys.RunUntil([] { return PanelOut(1); }, 2.0f)) << "the garage's own upgrades";
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_TRUE(keys.RunUntil([] { return PanelOut(0); }, 2.0f));

    // B closes the panel and drops the ring; A then taps the car.
    keys.Idle(1.0f);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_NE(keys.Focused(), nullptr);
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(keys.Focused(), nullptr);
    EXPECT_TRUE(keys.RunUntil([] { return FocusNavigator::Instance()->OpenPanelIndex() < 0; }, 1.0f));
    vantrel::StatsController& stats = *vantrel::StatsController::Instance();
    const int taps = stats.Stats.tapsOnCar;
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(stats.Stats.tapsOnCar, taps + 1) << "with nothing in focus, A taps the car";
}

TEST_F(GamepadPlay, APadPulledOutAndPluggedInAgainMidGamePlaysOn) {
    vantrel::Part& part = *vantrel::StateController::Instance()->AllCarParts[0];
    const engine::Button* buy = vantrel::UIController::Instance()->PartRows[0].button;
    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    ASSERT_TRUE(keys.RunUntil([] { return PanelOut(0); }));
    keys.Idle(1.0f);
    // Held down when it is pulled out: nothing stays held.
    pad->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    keys.Frame();
    pad.reset();
    keys.Frame();
    EXPECT_EQ(keys.gamepads.count(), 0);
    const engine::Selectable* before = keys.Focused();
    ASSERT_NE(before, nullptr) << "the press before it went took the focus to the panel's first control";
    keys.Idle(2.0f);
    EXPECT_EQ(keys.Focused(), before) << "a pad that is gone repeats nothing";
    EXPECT_TRUE(PanelOut(0)) << "the game goes on where it was";

    PlugIn();
    // The new pad goes on from the focus the old one left: right, to the first row's buy button.
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(keys.Focused(), buy);
    const int level = part.Level();
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(part.Level(), level + 1);
}

}  // namespace
