// The sponsor banner along the screen's foot covers nothing the player must see or press: while it
// shows, the interface that stands on the foot stands above the banner, keeping its distances to
// the rest; once the banner goes, it goes back down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/BottomStrip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"
#include "interaction/CameraMoveController.h"
#include "quests/QuestController.h"
#include "quests/QuestUIController.h"
#include "quests/TutorialController.h"
#include "quests/TutorialPanelController.h"
#include "scene/Adverts.h"
#include "scene/Hud.h"
#include "scene/QuestPanels.h"
#include "scene/SceneNames.h"
#include "scene/TutorialPanel.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/ObjectPath.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UpgradePanels.h"
#include "ui/AnimationController.h"
#include "ui/BuildingModelController.h"
#include "ui/UIController.h"

namespace {

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kScreens[] = {{540, 960}, {1080, 2400}};

// Below half a pixel two rectangles only touch: their edges meet, rounded.
float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0.5f && h > 0.5f ? w * h : 0.0f;
}

engine::Rect Clipped(const engine::UiNode& node) {
    if (!node.clipped) return node.screen;
    const float x0 = std::max(node.screen.xMin(), node.clip.xMin());
    const float y0 = std::max(node.screen.yMin(), node.clip.yMin());
    const float x1 = std::min(node.screen.xMax(), node.clip.xMax());
    const float y1 = std::min(node.screen.yMax(), node.clip.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsPressable(const engine::UiNode& node) {
    return node.rect->gameObject().GetComponent<engine::Selectable>() != nullptr && node.blocksRaycasts &&
           node.alpha >= 0.01f && Clipped(node).width > 0.0f && Clipped(node).height > 0.0f;
}

bool IsUnder(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent())
        if (&at->gameObject() == &root) return true;
    return false;
}

// Every visible control drawn under the banner whose rectangle reaches into it, as "path" lines.
std::vector<std::string> ControlsUnderBanner(engine::World& world) {
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    const auto banner = std::find_if(nodes.begin(), nodes.end(), [](const engine::UiNode& node) {
        return testsupport::PathOf(node.rect->gameObject()) == scene::kSponsorBanner;
    });
    if (banner == nodes.end()) return {"the banner is not on screen"};
    std::vector<std::string> covered;
    for (auto node = nodes.begin(); node != banner; ++node)
        if (IsPressable(*node) && OverlapArea(Clipped(*node), banner->screen) > 0.0f)
            covered.push_back(testsupport::PathOf(node->rect->gameObject()));
    return covered;
}

// Every control of `panel` on the screen that a touch at its centre does not reach, as "path" lines.
std::vector<std::string> ControlsATouchMisses(engine::World& world, const engine::GameObject& panel) {
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    const engine::Screen& screen = engine::Screen::Of(world);
    const engine::Rect onScreen{0.0f, 0.0f, static_cast<float>(screen.width()),
                                static_cast<float>(screen.height())};
    std::vector<std::string> missed;
    for (const engine::UiNode& node : nodes) {
        const engine::GameObject& control = node.rect->gameObject();
        const engine::Vector2 centre = Clipped(node).center();
        if (!IsPressable(node) || !IsUnder(control, panel) || !onScreen.Contains(centre)) continue;
        const engine::UiNode* hit = engine::UiLayout::Raycast(nodes, centre);
        if (hit == nullptr || !IsUnder(hit->rect->gameObject(), control))
            missed.push_back(
                testsupport::PathOf(control) + " reached " +
                (hit != nullptr ? testsupport::PathOf(hit->rect->gameObject()) : std::string("nothing")));
    }
    return missed;
}

engine::Rect ScreenRectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->screenRect();
}

engine::GameObject& Banner(engine::World& world) { return *world.scene().Find(scene::kSponsorBanner); }

// A started game with the tutorial put away on one of the screens, idle until the banner shows.
struct GameWithBanner {
    explicit GameWithBanner(ScreenSize s) {
        engine::Screen::Of(game.world).SetSize(s.width, s.height);
        game.StartUp();
        testsupport::EndTutorial(game.world);
        testsupport::PlayForAWhile();
        fingers.Idle(1.0f);
    }
    testsupport::GameWorld game;
    testsupport::Fingers fingers{game.world, game.clock};
};

// Each upgrade panel of each building slid out in turn, the banner showing: no control reaches
// into the banner's strip, and a touch at each control's centre reaches that control.
TEST(BannerClearance, EveryControlOfTheBottomPanelsIsInSightAndReached) {
    using namespace testsupport;
    const PanelToOpen panels[] = {kCarParts, kGarage, kPaintGarage, kPaintJobs, kDyno,
                                  kStats,    kAero,   kOffice,      kHire,      kSponsors};
    for (const ScreenSize s : kScreens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        GameWithBanner shown(s);
        engine::World& world = shown.game.world;
        ASSERT_TRUE(Banner(world).activeInHierarchy()) << "the desktop's banner shows from the start";
        EXPECT_EQ(ControlsUnderBanner(world), std::vector<std::string>()) << "the compound's HUD";
        vantrel::UIController& ui = *vantrel::UIController::Instance();
        for (const PanelToOpen& panel : panels) {
            SCOPED_TRACE(panel.name);
            OpenPanel(panel);
            shown.fingers.Idle(1.0f);
            EXPECT_EQ(ControlsUnderBanner(world), std::vector<std::string>());
            EXPECT_EQ(ControlsATouchMisses(world, *(ui.*panel.building)), std::vector<std::string>());
            (ui.*panel.building)->SetActive(false);
        }
    }
}

// The tutorial's speech panel hangs from the top, the stats panel stands on the foot: the banner's
// lift brings neither into the other's way.
TEST(BannerClearance, TheTutorialPanelAndTheStatsPanelKeepClearOfEachOther) {
    for (const ScreenSize s : kScreens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        GameWithBanner shown(s);
        engine::World& world = shown.game.world;
        ASSERT_TRUE(Banner(world).activeInHierarchy());
        testsupport::OpenPanel(testsupport::kStats);
        auto& speech = *vantrel::TutorialPanelController::Instance();
        speech.ShowPanel(true);
        shown.fingers.Idle(1.0f);
        ASSERT_TRUE(speech.tutorialPanel->activeInHierarchy());

        const engine::GameObject& stats =
            vantrel::AnimationController::Instance()->StatsPanelAniamtor->gameObject();
        const engine::Rect speechRect = ScreenRectOf(*speech.tutorialPanel);
        std::vector<engine::UiNode> nodes;
        engine::UiLayout::Build(world, nodes);
        int statsControls = 0;
        for (const engine::UiNode& node : nodes) {
            if (!IsPressable(node) || !IsUnder(node.rect->gameObject(), stats)) continue;
            ++statsControls;
            EXPECT_EQ(OverlapArea(Clipped(node), speechRect), 0.0f)
                << testsupport::PathOf(node.rect->gameObject()) << " is under the speech panel";
        }
        EXPECT_GT(statsControls, 0) << "the stats panel's range buttons";
        EXPECT_EQ(OverlapArea(ScreenRectOf(stats), speechRect), 0.0f) << "the speech panel's face is clear";
    }
}

// The canvases that stand on the foot rest on the banner's top edge while it shows, and the tab
// row with them; once it goes, every one of them covers the screen again and the tabs, the speech
// panel and the quest notification are back where they were before the banner came.
TEST(BannerClearance, EverythingGoesBackDownWhenTheBannerGoes) {
    const char* canvases[] = {scene::kHudCanvas, scene::kTutorialPanelCanvas, scene::kTutorialHandsCanvas,
                              scene::kQuestNotificationCanvas};
    for (const ScreenSize s : kScreens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        testsupport::GameWorld game;
        engine::World& world = game.world;
        engine::Screen::Of(world).SetSize(s.width, s.height);
        game.StartUp();
        testsupport::EndTutorial(world);
        testsupport::Fingers fingers(world, game.clock);
        vantrel::UIController::Instance()->OfficePanel->SetActive(true);
        auto& speech = *vantrel::TutorialPanelController::Instance();
        speech.ShowPanel(true);
        ASSERT_FALSE(Banner(world).activeInHierarchy()) << "the banner comes a frame after the start";
        const engine::GameObject& tab = *vantrel::AnimationController::Instance()->SponsorsButtonNormal;
        const engine::GameObject& notification = *vantrel::QuestUIController::Instance()->questNotification;
        const engine::Rect restingTab = ScreenRectOf(tab);
        const engine::Rect restingSpeech = ScreenRectOf(*speech.tutorialPanel);
        const engine::Rect restingNotification = ScreenRectOf(notification);

        fingers.Idle(0.5f);
        ASSERT_TRUE(Banner(world).activeInHierarchy());
        const float bannerTop = ScreenRectOf(Banner(world)).yMax();
        for (const char* canvas : canvases)
            EXPECT_NEAR(ScreenRectOf(*world.scene().Find(canvas)).yMin(), bannerTop, 1e-3f) << canvas;
        EXPECT_GT(ScreenRectOf(tab).yMin(), bannerTop) << "above the banner";
        EXPECT_LT(ScreenRectOf(tab).yMin(), bannerTop + s.height * 0.03f) << "and no higher than it needs";

        Banner(world).SetActive(false);
        fingers.Frame();
        EXPECT_EQ(engine::BottomStrip::Of(world).Inset(), 0.0f);
        for (const char* canvas : canvases)
            EXPECT_EQ(ScreenRectOf(*world.scene().Find(canvas)),
                      (engine::Rect{0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)}))
                << canvas;
        EXPECT_EQ(ScreenRectOf(tab), restingTab);
        EXPECT_EQ(ScreenRectOf(*speech.tutorialPanel), restingSpeech);
        EXPECT_EQ(ScreenRectOf(notification), restingNotification);
    }
}

// The tutorial's sponsor step points at the office's sponsor tab, which the banner would hide:
// the hand lands on the tab where it shows, not on the bulk-buy row above it.
TEST(BannerClearance, TheSponsorStepsHandPointsAtTheVisibleSponsorTab) {
    for (const ScreenSize s : kScreens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        testsupport::GameWorld game;
        engine::Screen::Of(game.world).SetSize(s.width, s.height);
        game.StartUp();
        testsupport::Fingers fingers(game.world, game.clock);
        auto& quests = *vantrel::QuestController::Instance();
        auto& tutorial = *vantrel::TutorialController::Instance();
        tutorial.StopAllRoutines();  // the greeting, which would cover the compound
        const auto& steps = tutorial.tutorialData.quests;
        const auto sponsorQuest = std::find_if(steps.begin(), steps.end(), [](const vantrel::Quest& quest) {
            return quest.goalType == vantrel::QuestGoalType::Sponsor;
        });
        ASSERT_NE(sponsorQuest, steps.end());
        quests.questSaveData.currentQuestCounter = static_cast<int>(sponsorQuest - steps.begin());
        quests.GenerateNewQuest();
        quests.currentQuest()->seen = true;
        fingers.Idle(1.0f);
        for (int frame = 0; frame < 120 && vantrel::BuildingModelController::Instance()->modelChanging;
             ++frame)
            fingers.Frame();
        fingers.Tap(*game.world.scene().Find(std::string(scene::names::kOffice) + " Roof"));
        auto& camera = *vantrel::CameraMoveController::Instance();
        for (int frame = 0; frame < 300 && !camera.IsCameraDown; ++frame) fingers.Frame();
        ASSERT_TRUE(camera.IsCameraDown);
        ASSERT_TRUE(Banner(game.world).activeInHierarchy());

        ASSERT_TRUE(tutorial.ClickHand->activeSelf());
        const auto* hand = tutorial.ClickHand->GetComponent<engine::RectTransform>();
        const engine::Vector2 target = hand->screenRect().center();
        const engine::GameObject& tab = *vantrel::AnimationController::Instance()->SponsorsButtonNormal;
        EXPECT_TRUE(ScreenRectOf(tab).Contains(target))
            << "the hand points at " << target.x << "," << target.y;
        EXPECT_EQ(OverlapArea(ScreenRectOf(tab), ScreenRectOf(Banner(game.world))), 0.0f)
            << "the tab the hand points at is in sight";
    }
}

}  // namespace
