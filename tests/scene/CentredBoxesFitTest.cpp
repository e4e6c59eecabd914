// The game's centred boxes are laid out for a portrait phone, yet players run it in landscape
// windows, full screen on desktop monitors and in small windows. Every box that could run off a
// short screen shrinks to stay whole, and answers taps where it is drawn; a portrait screen keeps
// each one as laid out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "quests/QuestModalPanelController.h"
#include "scene/ConsentPanel.h"
#include "scene/Hud.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ObjectPath.h"
#include "tests/support/Tutorial.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}

// A game on a screen of the given size, its tutorial put away; the privacy sheet asks when the
// store holds no consent.
struct Session {
    Session(int width, int height, std::unique_ptr<engine::PreferenceStore> store)
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store)),
          fingers(game.world, game.clock),
          screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)} {
        engine::Screen::Of(game.world).SetSize(width, height);
        game.StartUp();
        testsupport::EndTutorial(game.world);
        fingers.Idle(1.2f);
    }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = game.world.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    static engine::Rect RectOf(const engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->screenRect();
    }

    testsupport::GameWorld game;
    testsupport::Fingers fingers;
    engine::Rect screen;
};

// One box: how it opens, the box itself, the button inside it that closes it, and whether it shows.
struct Box {
    const char* name;
    std::function<void()> open;
    std::string box, closer;
    std::function<bool()> showing;
};

struct ScreenSize {
    int width, height;
};
// Portrait phones first (the layout's own shape and the least window), then landscape desktops
// down to a very wide, short one.
const ScreenSize kScreens[] = {{540, 960}, {360, 540},  {1920, 1080}, {1366, 768},
                               {960, 540}, {1280, 1024}, {2560, 1080}, {3440, 1080}, {3840, 1080}};

void ExpectWholeAndTappable(Session& s, const Box& b) {
    SCOPED_TRACE(b.name);
    b.open();
    s.fingers.Idle(0.8f);  // a dialog's content rises into place
    ASSERT_TRUE(b.showing());
    const engine::GameObject& box = s.Find(b.box);
    const engine::Rect drawn = Session::RectOf(box);
    EXPECT_TRUE(Inside(drawn, s.screen)) << drawn.xMin() << ".." << drawn.xMax() << " x " << drawn.yMin()
                                         << ".." << drawn.yMax();
    const engine::Rect closer = Session::RectOf(s.Find(b.closer));
    EXPECT_TRUE(Inside(closer, drawn)) << "the button stays in its box";
    if (s.screen.height > s.screen.width * 1.5f) {
        // On a phone-shaped screen the box is drawn at its parent's scale, as laid out.
        const engine::RectTransform& rect = *box.GetComponent<engine::RectTransform>();
        const auto parent = rect.parentRect()->Locate();
        ASSERT_TRUE(parent.has_value());
        const float pixelsPerUnit = parent->ScreenRect().height / parent->rect.height;
        EXPECT_NEAR(drawn.height, rect.sizeDelta.y * pixelsPerUnit, 0.01f)
            << "a portrait screen keeps the box unscaled";
    }
    s.fingers.Tap(closer.center());
    s.fingers.Idle(0.3f);
    EXPECT_FALSE(b.showing()) << "the tap lands on the button drawn there";
}

TEST(CentredBoxesFit, EveryBoxStaysWholeOnTheScreenAndAnswersTapsWhereDrawn) {
    for (const ScreenSize size : kScreens) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        {
            Session s(size.width, size.height, std::make_unique<engine::MemoryPreferenceStore>());
            engine::GameObject& consent = s.Find(scene::kConsentPanel);
            ExpectWholeAndTappable(s, {"privacy", [] {}, scene::kConsentBox,
                                       std::string(scene::kConsentBox) + "/Accept",
                                       [&consent] { return consent.activeInHierarchy(); }});
        }
        Session s(size.width, size.height, testsupport::StoreWithConsent());
        auto& dialog = *vantrel::ModalPanelController::Instance();
        auto& quest = *vantrel::QuestModalPanelController::Instance();
        auto& ui = *vantrel::UIController::Instance();
        const std::string hud = scene::kHudCanvas;
        const std::vector<Box> boxes = {
            {"dialog",
             [&dialog] { dialog.Choice("Welcome back", "While you were away", nullptr, [] {}, [] {}, 100.0, 200.0); },
             testsupport::PathOf(dialog.modalPanelContent->gameObject()), testsupport::PathOf(dialog.OKButton->gameObject()),
             [&dialog] { return dialog.IsShowing(); }},
            {"quest",
             [&quest] {
                 quest.Show("Upgrade the tires", [] {}, 100.0, 0.0, "", true, 1, 3, nullptr, nullptr, nullptr);
             },
             testsupport::PathOf(quest.modalPanelContent->gameObject()), testsupport::PathOf(quest.OKButton->gameObject()),
             [&quest] { return quest.IsShowing(); }},
            {"drive offer", [&ui] { ui.ShowDriveOffer(); }, hud + "/DriveOfferPanel/Box",
             hud + "/DriveOfferPanel/Box/Close", [&ui] { return ui.DriveOfferPanel->activeInHierarchy(); }},
            {"reset offer", [&ui] { ui.ShowPrestigePanel(); }, hud + "/PrestigePanel/Box",
             hud + "/PrestigePanel/Box/Close", [&ui] { return ui.PrestigePanel->activeInHierarchy(); }},
        };
        for (const Box& b : boxes) ExpectWholeAndTappable(s, b);
    }
}

}  // namespace
