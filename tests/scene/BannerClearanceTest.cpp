// The sponsor banner along the screen's foot covers nothing the player must see or press: while it
// shows, the building panels and every control under it stand above it; once it goes, they go back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"
#include "interaction/CameraMoveController.h"
#include "quests/QuestController.h"
#include "quests/TutorialController.h"
#include "scene/Adverts.h"
#include "scene/SceneNames.h"
#include "ui/BuildingModelController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UpgradePanels.h"
#include "ui/AnimationController.h"
#include "ui/UIController.h"

namespace {

struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kScreens[] = {{540, 960}, {1080, 2400}};

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up != nullptr; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}

engine::Rect Clipped(const engine::UiNode& node) {
    if (!node.clipped) return node.screen;
    const float x0 = std::max(node.screen.xMin(), node.clip.xMin());
    const float y0 = std::max(node.screen.yMin(), node.clip.yMin());
    const float x1 = std::min(node.screen.xMax(), node.clip.xMax());
    const float y1 = std::min(node.screen.yMax(), node.clip.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Every visible control drawn under the banner whose rectangle reaches into it, as "path" lines.
std::vector<std::string> ControlsUnderBanner(engine::World& world) {
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    const auto banner = std::find_if(nodes.begin(), nodes.end(), [](const engine::UiNode& node) {
        return PathOf(node.rect->gameObject()) == scene::kSponsorBanner;
    });
    if (banner == nodes.end()) return {"the banner is not on screen"};
    std::vector<std::string> covered;
    for (auto node = nodes.begin(); node != banner; ++node) {
        if (node->rect->gameObject().GetComponent<engine::Selectable>() == nullptr || !node->blocksRaycasts ||
            node->alpha < 0.01f)
            continue;
        if (OverlapArea(Clipped(*node), banner->screen) > 0.0f) covered.push_back(PathOf(node->rect->gameObject()));
    }
    return covered;
}

engine::Rect ScreenRectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->screenRect();
}

const engine::GameObject& Banner(engine::World& world) { return *world.scene().Find(scene::kSponsorBanner); }

// Each upgrade panel of each building slid out in turn, the banner showing, on the phone size and
// on a tall screen.
TEST(BannerClearance, NoControlOfAnyBuildingPanelIsUnderTheBanner) {
    using namespace testsupport;
    const PanelToOpen panels[] = {kCarParts, kGarage, kPaintGarage, kPaintJobs, kDyno,
                                  kStats,    kAero,   kOffice,      kHire,      kSponsors};
    for (const ScreenSize s : kScreens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        GameWorld game;
        engine::Screen::Of(game.world).SetSize(s.width, s.height);
        game.StartUp();
        EndTutorial(game.world);
        PlayForAWhile();
        Fingers fingers(game.world, game.clock);
        fingers.Idle(1.0f);
        ASSERT_TRUE(Banner(game.world).activeInHierarchy()) << "the desktop's banner shows from the start";
        EXPECT_EQ(ControlsUnderBanner(game.world), std::vector<std::string>()) << "the compound's HUD";
        vantrel::UIController& ui = *vantrel::UIController::Instance();
        for (const PanelToOpen& panel : panels) {
            SCOPED_TRACE(panel.name);
            OpenPanel(panel);
            fingers.Idle(1.0f);
            EXPECT_EQ(ControlsUnderBanner(game.world), std::vector<std::string>());
            (ui.*panel.building)->SetActive(false);
        }
    }
}

// The tab row rests on the banner's top edge while it shows and on the screen's foot (or the tall
// screen's margin) once it is gone.
TEST(BannerClearance, ThePanelsGoBackDownWhenTheBannerGoes) {
    for (const ScreenSize s : kScreens) {
        SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
        testsupport::GameWorld game;
        engine::Screen::Of(game.world).SetSize(s.width, s.height);
        game.StartUp();
        testsupport::EndTutorial(game.world);
        testsupport::Fingers fingers(game.world, game.clock);
        vantrel::UIController& ui = *vantrel::UIController::Instance();
        ui.OfficePanel->SetActive(true);
        const engine::GameObject& tab = *vantrel::AnimationController::Instance()->SponsorsButtonNormal;
        const float restingBottom = ScreenRectOf(tab).yMin();
        fingers.Idle(0.5f);
        const float bannerTop = ScreenRectOf(Banner(game.world)).yMax();
        EXPECT_GT(ScreenRectOf(tab).yMin(), bannerTop) << "above the banner";
        EXPECT_LT(ScreenRectOf(tab).yMin(), bannerTop + s.height * 0.03f) << "and no higher than it needs";

        game.world.scene().Find(scene::kSponsorBanner)->SetActive(false);
        fingers.Frame();
        EXPECT_FLOAT_EQ(ScreenRectOf(tab).yMin(), restingBottom);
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
        for (int frame = 0; frame < 120 && vantrel::BuildingModelController::Instance()->modelChanging; ++frame)
            fingers.Frame();
        fingers.Tap(*game.world.scene().Find(std::string(scene::names::kOffice) + " Roof"));
        auto& camera = *vantrel::CameraMoveController::Instance();
        for (int frame = 0; frame < 300 && !camera.IsCameraDown; ++frame) fingers.Frame();
        ASSERT_TRUE(camera.IsCameraDown);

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
