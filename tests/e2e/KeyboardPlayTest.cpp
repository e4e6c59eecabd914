// Playing with the keyboard alone: a digit opens a building's panel, the arrows and Tab move the
// focus ring to a buy button, Enter buys; Space taps the car; Escape goes back.
#include <gtest/gtest.h>

#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "interaction/FocusNavigator.h"
#include "tests/support/GameWorld.h"
#include "tests/support/KeyboardAndPad.h"
#include "tests/support/UpgradePanels.h"
#include "ui/AnimationController.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

using testsupport::GameWorld;
using testsupport::KeyboardAndPad;
using vantrel::FocusNavigator;

bool PanelOut(int index) {
    return FocusNavigator::Instance()->OpenPanelIndex() == index &&
           vantrel::CameraMoveController::Instance()->IsCameraDown;
}

// The panel's slide takes a moment; the test's keys start once it has settled.
constexpr float kSlideSeconds = 1.0f;

engine::Rect ScreenRectOf(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>()->screenRect();
}

TEST(KeyboardPlay, ADigitOpensThePartsTheArrowsReachABuyButtonAndEnterBuys) {
    GameWorld game;
    game.StartUp();
    testsupport::PlayForAWhile();
    vantrel::MoneyController::Instance()->SetResearchPoints(1e12);  // every part affordable
    KeyboardAndPad keys(game);
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    vantrel::Part& part = *vantrel::StateController::Instance()->AllCarParts[5];
    const engine::Button* buy = ui.PartRows[5].button;

    keys.Key(SDLK_1);
    ASSERT_TRUE(keys.RunUntil([] { return PanelOut(0); }))
        << "1 flies into the garage and slides the parts out";
    EXPECT_EQ(keys.Focused(), nullptr) << "no ring until a focus key is used";
    keys.Idle(kSlideSeconds);

    // Down the list, row after row, to the sixth part's row (the list scrolls to it), then right
    // to its buy button.
    const auto inRow = [&](const engine::Selectable* focused) {
        for (const engine::Transform* t = focused ? &focused->gameObject().transform() : nullptr; t;
             t = t->parent())
            if (&t->gameObject() == ui.PartRows[5].row) return true;
        return false;
    };
    for (int i = 0; i < 30 && !inRow(keys.Focused()); ++i) keys.Key(SDLK_DOWN);
    ASSERT_TRUE(inRow(keys.Focused()));
    for (int i = 0; i < 3 && keys.Focused() != buy; ++i) keys.Key(SDLK_RIGHT);
    ASSERT_EQ(keys.Focused(), buy);
    const engine::ScrollView* list = nullptr;
    for (engine::Transform* t = &buy->gameObject().transform(); t != nullptr && list == nullptr;
         t = t->parent())
        list = t->gameObject().GetComponent<engine::ScrollView>();
    ASSERT_NE(list, nullptr);
    const engine::Rect shown = list->ViewScreenRect(), button = ScreenRectOf(*buy);
    EXPECT_GE(button.yMin(), shown.yMin() - 0.5f) << "the focused row is scrolled into view";
    EXPECT_LE(button.yMax(), shown.yMax() + 0.5f);

    const int level = part.Level();
    const double rp = vantrel::MoneyController::Instance()->researchPoints();
    const double cost = part.CurrentCost();
    keys.Key(SDLK_RETURN);
    EXPECT_EQ(part.Level(), level + 1) << "Enter presses the focused buy button";
    // The frame of the key also earned its RP per second.
    const vantrel::MoneyController& ledger = *vantrel::MoneyController::Instance();
    EXPECT_NEAR(ledger.researchPoints(), rp - cost, ledger.rpps * GameWorld::kStep);
    keys.Key(SDLK_RETURN);
    EXPECT_EQ(part.Level(), level + 2) << "the focus stays on the button";

    // Tab and Shift+Tab go round the panel's controls in reading order.
    keys.Key(SDLK_TAB);
    const engine::Selectable* next = keys.Focused();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, buy);
    keys.Key(SDLK_TAB, KMOD_LSHIFT);
    EXPECT_EQ(keys.Focused(), buy);

    // Escape closes the panel and drops the ring; again, it flies up.
    keys.Key(SDLK_ESCAPE);
    EXPECT_EQ(keys.Focused(), nullptr);
    EXPECT_TRUE(keys.RunUntil([] { return FocusNavigator::Instance()->OpenPanelIndex() < 0; }, 1.0f));
    keys.Key(SDLK_ESCAPE);
    EXPECT_TRUE(keys.RunUntil([] { return vantrel::CameraMoveController::Instance()->IsCameraUp; }))
        << "back twice leaves the building";
}

TEST(KeyboardPlay, EachDigitOpensItsPanelLeavingTheBuildingItIsIn) {
    GameWorld game;
    game.StartUp();
    testsupport::PlayForAWhile();
    KeyboardAndPad keys(game);
    // Garage to garage (another tab), then to the wind tunnel and the office: each time out of the
    // building the camera is in and into the next.
    const struct {
        SDL_Keycode key;
        int panel;
        vantrel::Buildings building;
    } steps[] = {{SDLK_2, 1, vantrel::Buildings::Garage}, {SDLK_1, 0, vantrel::Buildings::Garage},
                 {SDLK_7, 6, vantrel::Buildings::Aero},   {SDLK_8, 7, vantrel::Buildings::Office},
                 {SDLK_0, 9, vantrel::Buildings::Office}, {SDLK_KP_2, 1, vantrel::Buildings::Garage}};
    for (const auto& step : steps) {
        keys.Key(step.key);
        EXPECT_TRUE(keys.RunUntil([&] { return PanelOut(step.panel); }, 15.0f)) << "key " << step.key;
        EXPECT_TRUE(vantrel::ClickHandle::IsInBuilding(step.building)) << "key " << step.key;
    }
    // Page Down steps to the next tab, round the building's row and on to the next building.
    keys.Key(SDLK_PAGEDOWN);
    EXPECT_TRUE(keys.RunUntil([] { return PanelOut(2); }, 15.0f))
        << "past the garage's last tab: the paint garage";
    keys.Key(SDLK_PAGEUP);
    EXPECT_TRUE(keys.RunUntil([] { return PanelOut(1); }, 15.0f));
}

TEST(KeyboardPlay, SpaceTapsTheCarAsAFingerDoes) {
    GameWorld game;
    game.StartUp();
    KeyboardAndPad keys(game);
    vantrel::MoneyController& ledger = *vantrel::MoneyController::Instance();
    vantrel::StatsController& stats = *vantrel::StatsController::Instance();
    keys.Key(SDLK_2);
    ASSERT_TRUE(keys.RunUntil([] { return PanelOut(1); }));

    const double before = ledger.researchPoints();
    const int taps = stats.Stats.tapsOnCar;
    keys.Key(SDLK_SPACE);
    EXPECT_EQ(stats.Stats.tapsOnCar, taps + 1);
    EXPECT_EQ(FocusNavigator::Instance()->OpenPanelIndex(), -1)
        << "a finger on the car pushes the panel away";
    keys.Idle(1.0f);
    EXPECT_DOUBLE_EQ(ledger.researchPoints(), before + ledger.rppt) << "the plus text landed";
}

// A dialog covers the car from a finger, and so from the keys that tap where a finger would: Space
// and a digit do nothing under it, and Space taps again once it is closed.
TEST(KeyboardPlay, UnderADialogSpaceAndTheDigitsReachNothing) {
    GameWorld game;
    game.StartUp();
    testsupport::PlayForAWhile();
    KeyboardAndPad keys(game);
    vantrel::MoneyController& ledger = *vantrel::MoneyController::Instance();
    vantrel::StatsController& stats = *vantrel::StatsController::Instance();
    vantrel::ModalPanelController& dialog = *vantrel::ModalPanelController::Instance();
    dialog.Choice("Title", "Question", nullptr, nullptr, [] {});
    ASSERT_TRUE(dialog.IsShowing());

    const double before = ledger.researchPoints();
    const int taps = stats.Stats.tapsOnCar;
    keys.Key(SDLK_SPACE);
    keys.Key(SDLK_2);
    keys.Idle(kSlideSeconds);
    EXPECT_EQ(stats.Stats.tapsOnCar, taps);
    EXPECT_EQ(FocusNavigator::Instance()->OpenPanelIndex(), -1) << "no building was entered";
    EXPECT_FALSE(vantrel::ClickHandle::inBuilding);

    dialog.ClosePanel();
    keys.Idle(kSlideSeconds);
    keys.Key(SDLK_SPACE);
    EXPECT_EQ(stats.Stats.tapsOnCar, taps + 1);
    keys.Idle(1.0f);
    EXPECT_GT(ledger.researchPoints(), before);
}

}  // namespace
