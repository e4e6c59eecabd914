/*
 * Plays a started game scene with simulated taps and direct calls, then checks the animators'
 * flags, the looks of the tabs and the rectangles on screen. A table of member pointers lets one
 * loop cover the buildings, while a fresh fixture for each test supplies the instances they apply
 * to. The flags change as soon as a panel is told to move and the rectangles follow over later
 * frames, so checks of position let time pass first. Coordinates count from the bottom of a
 * 540x960 screen.
 */
#include "ui/AnimationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/GarageBuilding.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/localization/TextCase.h"
#include "engine/render/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "interaction/CameraMoveController.h"
#include "scene/SceneNames.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

using vantrel::AnimationController;
using vantrel::Buildings;
using C = AnimationController;

// One tab of a building: its panel and its two looks, as AnimationController names them.
struct Tab {
    const char* name;
    // Pointers to members rather than to objects: the table outlives the fixtures, and each test
    // applies them to its own controller.
    engine::Animator* C::*panel;
    engine::GameObject* C::*normal;
    engine::GameObject* C::*pressed;
};
struct Building {
    Buildings building;
    engine::GameObject* vantrel::UIController::*panel;
    std::vector<Tab> tabs;
};
// Tests pick buildings by position: 0 is the garage, 1 paint, 2 the dyno and 4 the office.
// Reordering the table would quietly point them at another building.
const std::vector<Building>& AllBuildings() {
    // Built on the first call and kept for the whole run, so references to its tabs stay valid.
    static const std::vector<Building> all = {
        {Buildings::Garage,
         &vantrel::UIController::CarAndGaragePanel,
         {{"car upgrades", &C::CarUpgradesPanelAnimator, &C::CarUpgradesButtonNormal,
           &C::CarUpgradesButtonPressed},
          {"garage upgrades", &C::GarageUpgradesPanelAnimator, &C::GarageUpgradesButtonNormal,
           &C::GarageUpgradesButtonPressed}}},
        {Buildings::Paint,
         &vantrel::UIController::PaintPanel,
         {{"paint garage", &C::PaintGarageUpgradesPanelAnimator, &C::PaintGarageButtonNormal,
           &C::PaintGarageButtonPressed},
          {"paint jobs", &C::PaintCarPanelAnimator, &C::PaintCarButtonNormal, &C::PaintCarButtonPressed}}},
        {Buildings::Dyno,
         &vantrel::UIController::DynoPanel,
         {{"dyno", &C::DynoGarageUpgradesPanelAnimator, &C::DynoButtonNormal, &C::DynoButtonPressed},
          {"statistics", &C::StatsPanelAniamtor, &C::StatsButtonNormal, &C::StatsButtonPressed}}},
        {Buildings::Aero,
         &vantrel::UIController::AeroPanel,
         {{"wind tunnel", &C::AeroUpgradesPanelAnimator, &C::AeroButtonNormal, &C::AeroButtonPressed}}},
        {Buildings::Office,
         &vantrel::UIController::OfficePanel,
         {{"office", &C::OfficeUpgradesPanelAnimator, &C::OfficeButtonNormal, &C::OfficeButtonPressed},
          {"staff", &C::HireUpgradesPanelAnimator, &C::HireButtonNormal, &C::HireButtonPressed},
          {"sponsors", &C::SponsorUpgradesPanelAnimator, &C::SponsorsButtonNormal,
           &C::SponsorsButtonPressed}}},
    };
    return all;
}

// The game scene on a phone-sized screen, loaded, the language chosen, the camera up.
class Animations : public testing::Test {
protected:
    void SetUp() override {
        // Set before the game starts, and matched by the 960 in the position checks below.
        engine::Screen::Of(game.world).SetSize(540, 960);
        game.StartUp();
        // Lets the opening settle; tabs do not answer while the camera is in flight.
        fingers.Idle(1.2f);
        animations = AnimationController::Instance();
        ui = vantrel::UIController::Instance();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // both pointers unchecked.
        ASSERT_NE(animations, nullptr);
        ASSERT_NE(ui, nullptr);
    }

    void Press(const engine::GameObject& widget) {
        fingers.Tap(widget.GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // A tap on a tab, whichever look it shows.
    void PressTab(const Tab& tab) {
        // The two looks are separate objects that swap, so the active one has to be found before
        // the tap.
        engine::GameObject* normal = animations->*tab.normal;
        Press(normal->activeSelf() ? *normal : *(animations->*tab.pressed));
    }
    // Reads the goal of the slide, so a panel still on its way out already counts as out.
    bool Out(const Tab& tab) const { return !(animations->*tab.panel)->GetBool("isHidden"); }
    // Out exactly when its tab shows the pressed look.
    void ExpectLooks(const Tab& tab) const {
        EXPECT_EQ((animations->*tab.normal)->activeSelf(), !Out(tab)) << tab.name;
        EXPECT_EQ((animations->*tab.pressed)->activeSelf(), Out(tab)) << tab.name;
    }
    // Level 20 brings the second car, without which the paint jobs and statistics tabs answer with
    // a notice instead of a panel.
    void GiveSecondCar() { vantrel::StateController::Instance()->Garage->SetLevel(20); }
    vantrel::ModalPanelController& dialog() { return *vantrel::ModalPanelController::Instance(); }

    testsupport::GameWorld game;
    // Declared after game because it is built from the game's world and clock; members are
    // initialised in order of declaration.
    testsupport::Fingers fingers{game.world, game.clock};
    AnimationController* animations = nullptr;
    vantrel::UIController* ui = nullptr;
};

TEST_F(Animations, EveryPanelStartsInAndEveryBuildingPanelAway) {
    for (const Building& b : AllBuildings()) {
        EXPECT_FALSE((ui->*b.panel)->activeSelf());
        // The flags after the building ask about all of its panels, its first or its second.
        EXPECT_TRUE(animations->ArePanelsHidden(b.building, true, false, false));
        for (const Tab& tab : b.tabs) {
            EXPECT_FALSE(Out(tab)) << tab.name;
            ExpectLooks(tab);
        }
    }
}

TEST_F(Animations, TabsSlideOneBuildingPanelOutAtATime) {
    GiveSecondCar();
    for (const Building& b : AllBuildings()) {
        (ui->*b.panel)->SetActive(true);  // the camera is in this building
        fingers.Frame();
        // Every tab in turn, then the last one again: at most one out after every tap.
        std::vector<const Tab*> order;
        for (const Tab& tab : b.tabs) order.push_back(&tab);
        // For the office this taps office, staff, sponsors, sponsors and leaves 1, 1, 1 and 0
        // panels out; for the aero building, with its single tab, it gives 1 and 0.
        order.push_back(&b.tabs.back());
        for (size_t step = 0; step < order.size(); ++step) {
            const Tab& tapped = *order[step];
            const bool wasOut = Out(tapped);
            PressTab(tapped);
            EXPECT_EQ(Out(tapped), !wasOut) << tapped.name;
            int out = 0;
            for (const Tab& tab : b.tabs) {
                out += Out(tab) ? 1 : 0;
                if (&tab != &tapped) {
                    EXPECT_FALSE(Out(tab)) << tab.name << " slides in";
                }
                ExpectLooks(tab);
            }
            EXPECT_LE(out, 1);
        }
        EXPECT_TRUE(animations->ArePanelsHidden(b.building, true, false, false)) << "the last tap slid it in";
        EXPECT_FALSE(dialog().IsShowing());
        (ui->*b.panel)->SetActive(false);
    }
}

TEST_F(Animations, AnOutPanelSlidesOnScreenAndInBelowTheEdge) {
    ui->CarAndGaragePanel->SetActive(true);
    const Tab& car = AllBuildings()[0].tabs[0];
    engine::GameObject& panel = (animations->*car.panel)->gameObject();
    const auto screenRect = [&] { return panel.GetComponent<engine::RectTransform>()->screenRect(); };
    EXPECT_LE(screenRect().yMax(), 0.0f) << "in: wholly below the screen";
    PressTab(car);
    fingers.Idle(0.5f);
    EXPECT_GT(screenRect().yMin(), 0.0f);
    // The top edge must stay under 960 * 0.8 = 768, clear of the counters at the top.
    EXPECT_LT(screenRect().yMax(), 960.0f * 0.8f) << "out: over the lower part, under the counters";
    PressTab(car);
    fingers.Idle(0.5f);
    EXPECT_LE(screenRect().yMax(), 0.0f);
}

TEST_F(Animations, NothingTogglesWhileTheCameraFlies) {
    ui->CarAndGaragePanel->SetActive(true);
    const Tab& car = AllBuildings()[0].tabs[0];
    // A tap on the garage starts the flight down into it.
    fingers.Tap(*game.world.scene().Find(scene::names::kGarage));
    // Without a flight under way the refusals below would prove nothing.
    ASSERT_TRUE(vantrel::CameraMoveController::Instance()->playingTween);
    PressTab(car);
    // The direct call is refused just like the tap, so the block is not a matter of input alone.
    animations->SetGarageUpgradesPanelActive();
    EXPECT_FALSE(Out(car));
    EXPECT_FALSE(Out(AllBuildings()[0].tabs[1]));
    ExpectLooks(car);
    // Outlasts the flight; the same tap then works, which shows that the flight was what held it
    // back.
    fingers.Idle(1.5f);
    ASSERT_FALSE(vantrel::CameraMoveController::Instance()->playingTween);
    PressTab(car);
    EXPECT_TRUE(Out(car));
}

TEST_F(Animations, OnPanelSlideOutIsRaisedWhenAPanelComesOutOnly) {
    ui->OfficePanel->SetActive(true);
    std::vector<engine::Animator*> raised;
    // Declared after raised, so it is destroyed first and its callback cannot refer to a vector
    // that is gone.
    const engine::Subscription listening =
        animations->OnPanelSlideOut.Subscribe([&](engine::Animator* panel) { raised.push_back(panel); });
    const std::vector<Tab>& office = AllBuildings()[4].tabs;
    PressTab(office[0]);
    PressTab(office[2]);  // sponsors out, office in: one event, for the sponsors
    PressTab(office[2]);  // in again: none
    // Three taps and two events: the tap that slid office in and sponsors out counted once, and
    // the last one not at all.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(raised[0], animations->OfficeUpgradesPanelAnimator);
    EXPECT_EQ(raised[1], animations->SponsorUpgradesPanelAnimator);
}

TEST_F(Animations, WithOneCarTheSecondPaintAndDynoPanelsGiveANotice) {
    struct Case {
        int building;
        const std::string vantrel::LanguageController::*text;
    };
    const vantrel::LanguageController& language = *vantrel::LanguageController::Instance();
    // The numbers are positions in AllBuildings. GiveSecondCar is not called in this test, because
    // the notices depend on there being one car.
    for (const Case c : {Case{1, &vantrel::LanguageController::INGAME_NEED_TWO_CARS_PAINT},
                         Case{2, &vantrel::LanguageController::INGAME_NEED_TWO_CARS_DYNO}}) {
        const Building& b = AllBuildings()[c.building];
        (ui->*b.panel)->SetActive(true);
        // The first panel comes out so that the notice has something it could wrongly disturb.
        PressTab(b.tabs[0]);
        ASSERT_TRUE(Out(b.tabs[0]));
        PressTab(b.tabs[1]);
        fingers.Idle(0.6f);
        ASSERT_TRUE(dialog().IsShowing());
        EXPECT_EQ(dialog().title->text, "SORRY!");
        // Two empty strings would also be equal, so the expected text is shown to exist before it
        // is compared.
        ASSERT_FALSE((language.*c.text).empty());
        EXPECT_EQ(dialog().question->text, engine::TextCase::ToUpper(language.*c.text));
        EXPECT_EQ(dialog().OKButtonText->text, "OK");
        // This notice has its OK button but neither the yes button nor the places for amounts.
        EXPECT_FALSE(dialog().yesButton->gameObject().activeSelf());
        EXPECT_FALSE(dialog().RPPlace->activeSelf());
        EXPECT_FALSE(dialog().MoneyPlace->activeSelf());
        EXPECT_TRUE(Out(b.tabs[0])) << "the notice changes no panel";
        EXPECT_FALSE(Out(b.tabs[1]));
        Press(dialog().OKButton->gameObject());
        EXPECT_FALSE(dialog().IsShowing());
        (ui->*b.panel)->SetActive(false);
    }
}

TEST_F(Animations, ThePaintAndDynoPanelsMoveOnlyWhileTheirBuildingPanelIsThere) {
    GiveSecondCar();
    // Called directly, since a building panel that is away has no tabs to tap; the four calls must
    // change nothing.
    animations->TogglePaintGarageUpgradesPanel();
    animations->TogglePaintCarPanel();
    animations->ToggleDynoGarageUpgradesPanel();
    animations->ToggleDynoStatsPanel();
    EXPECT_TRUE(animations->ArePanelsHidden(Buildings::Paint, true, false, false));
    EXPECT_TRUE(animations->ArePanelsHidden(Buildings::Dyno, true, false, false));
    EXPECT_FALSE(dialog().IsShowing()) << "no notice either";

    // Out, then the building panel goes away: hiding the building leaves it as it is.
    ui->PaintPanel->SetActive(true);
    animations->TogglePaintCarPanel();
    ui->PaintPanel->SetActive(false);
    // Passed over because the building's panel is inactive; the same call further down, with the
    // panel back, does slide it in.
    animations->HideBuildingPanel(Buildings::Paint);
    EXPECT_FALSE(animations->ArePanelsHidden(Buildings::Paint, false, true, false));
    ui->PaintPanel->SetActive(true);
    animations->HideBuildingPanel(Buildings::Paint);
    EXPECT_TRUE(animations->ArePanelsHidden(Buildings::Paint, true, false, false));
    EXPECT_TRUE(animations->PaintCarButtonNormal->activeSelf());
}

TEST_F(Animations, ArePanelsHiddenAnswersForAllTheFirstTheSecondOrTheLast) {
    ui->OfficePanel->SetActive(true);
    ui->CarAndGaragePanel->SetActive(true);
    // Sponsors is the last of the office's three panels and garage upgrades the second of the
    // garage's two, which the expected answers below rest on.
    animations->ToggleSponsorUpgradesPanel();
    animations->ToggleGarageUpgradesPanel();
    struct Case {
        Buildings building;
        bool all, first, second, hidden;
    };
    // The flags have a rank: all comes before first, first before second, and with none set the
    // question is about the last panel. So the garage answers false to (true, true, true), because
    // one of its panels is out, and true to (false, true, true), because the first one is in. The
    // value cast from 7 has to answer false.
    for (const Case c : {
             Case{Buildings::Office, true, false, false, false},
             Case{Buildings::Office, false, true, false, true},
             Case{Buildings::Office, false, false, true, true},
             Case{Buildings::Office, false, false, false, false},
             Case{Buildings::Garage, true, true, true, false},
             Case{Buildings::Garage, false, true, true, true},
             Case{Buildings::Garage, false, false, true, false},
             Case{Buildings::Garage, false, false, false, false},
             Case{Buildings::Aero, true, false, false, true},
             Case{Buildings::Aero, false, false, false, true},
             Case{static_cast<Buildings>(7), true, true, true, false},
         }) {
        EXPECT_EQ(animations->ArePanelsHidden(c.building, c.all, c.first, c.second), c.hidden)
            << static_cast<int>(c.building) << " all " << c.all << " first " << c.first << " second "
            << c.second;
    }
    // Sliding in the office's panel must restore its tab's look and leave the garage's panel out.
    animations->HideBuildingPanel(Buildings::Office);
    EXPECT_TRUE(animations->ArePanelsHidden(Buildings::Office, true, false, false));
    EXPECT_TRUE(animations->SponsorsButtonNormal->activeSelf());
    EXPECT_FALSE(animations->SponsorsButtonPressed->activeSelf());
    EXPECT_FALSE(animations->ArePanelsHidden(Buildings::Garage, true, false, false)) << "another building's";
}

TEST_F(Animations, TheReadOutsFollowTheirSetters) {
    // The flag's name is a parameter because the flags read here go by three names: isHidden, Hide
    // on the vignette and the bonus text, and timeFlow.
    const auto hidden = [](engine::Animator* a, const char* flag) { return a->GetBool(flag); };
    // As the game opens: the counters bar out, the drive's read-outs and the streak's away.
    EXPECT_FALSE(hidden(animations->TopPanelAnimator, "isHidden"));
    EXPECT_TRUE(hidden(animations->ProgressPanelAnimator, "isHidden"));
    EXPECT_TRUE(hidden(animations->TimeContainerAnimator, "isHidden"));
    EXPECT_TRUE(hidden(animations->ScoreTextAnimator, "isHidden"));
    EXPECT_TRUE(hidden(animations->CameraVignetteAnimator, "Hide"));
    EXPECT_TRUE(hidden(animations->BonusTextAnimator, "Hide"));

    // A race start shows the vignette alone; the streak shows both; its end hides both.
    animations->SetBonusAnimationValue(false, false);
    EXPECT_FALSE(hidden(animations->CameraVignetteAnimator, "Hide"));
    EXPECT_TRUE(hidden(animations->BonusTextAnimator, "Hide"));
    // The first argument goes to Hide; the second decides whether the bonus text comes in with the
    // vignette, as it did not after (false, false).
    animations->SetBonusAnimationValue(false, true);
    EXPECT_FALSE(hidden(animations->BonusTextAnimator, "Hide"));
    animations->SetBonusAnimationValue(true, true);
    EXPECT_TRUE(hidden(animations->CameraVignetteAnimator, "Hide"));
    EXPECT_TRUE(hidden(animations->BonusTextAnimator, "Hide"));

    // Two animators share the work for the time: the container takes the first value as isHidden
    // and the text takes the second as timeFlow. For the score both flags sit on one animator.
    animations->SetTimeTextAnimationValues(false, true);
    EXPECT_FALSE(hidden(animations->TimeContainerAnimator, "isHidden"));
    EXPECT_TRUE(hidden(animations->TimeTextAnimator, "timeFlow"));
    animations->SetScoreTextAnimationValues(false, true);
    EXPECT_FALSE(hidden(animations->ScoreTextAnimator, "isHidden"));
    EXPECT_TRUE(hidden(animations->ScoreTextAnimator, "timeFlow"));
    animations->SetProgressPanelAnimationValue(false);
    EXPECT_FALSE(hidden(animations->ProgressPanelAnimator, "isHidden"));

    // The counters bar slides up off the screen and comes back, once the progress strip has had
    // its time to leave.
    engine::RectTransform& bar =
        *animations->TopPanelAnimator->gameObject().GetComponent<engine::RectTransform>();
    animations->HideTopPanel(true);
    fingers.Idle(0.5f);
    EXPECT_GE(bar.screenRect().yMin(), 960.0f);
    animations->HideTopPanel(false);
    // Longer than the 0.5 s allowed for leaving, because the way back starts with a wait.
    fingers.Idle(0.75f);
    EXPECT_EQ(bar.screenRect().yMax(), 960.0f);
}

// The counters bar and the drive's progress strip share the top of the screen: as a race starts
// and as it ends they take turns there, never showing together.
TEST_F(Animations, TheCountersBarAndTheProgressStripTakeTurnsAtTheTop) {
    const auto rectOf = [](engine::Component& c) -> engine::RectTransform& {
        return *c.gameObject().GetComponent<engine::RectTransform>();
    };
    engine::RectTransform& bar = rectOf(*animations->TopPanelAnimator);
    engine::RectTransform& strip = rectOf(*animations->ProgressPanelAnimator);
    const auto onScreen = [](const engine::Rect& r) { return r.yMin() < 960.0f; };
    // Active, on the screen and not faded out by itself or any of its parents.
    const auto seen = [&](const engine::RectTransform& part) {
        if (!part.gameObject().activeInHierarchy() || !onScreen(part.screenRect())) return false;
        // An object's alpha does not include its parents', so the walk goes up to the root, and
        // one fully faded ancestor is enough to hide the part.
        for (const engine::Transform* t = &part.gameObject().transform(); t != nullptr; t = t->parent())
            if (const auto* fade = t->gameObject().GetComponent<engine::CanvasGroup>();
                fade && fade->alpha <= 0.0f)
                return false;
        return true;
    };
    // Hides the fixture's pointer of the same name; it is a reference, hence the dots below.
    vantrel::UIController& ui = *vantrel::UIController::Instance();
    ui.DrivePanelSetActive(true);  // the strip's, through a drive
    // The order matters: the race end starts from the state the race start leaves behind.
    for (const bool raceStarts : {true, false}) {
        animations->SetProgressPanelAnimationValue(!raceStarts);
        animations->HideTopPanel(raceStarts);
        int frames = 0;
        // Stops when both animators rest; the cap of 120 frames turns an animation that does not
        // end into a failure below instead of a hang.
        for (; frames < 120 && (animations->TopPanelAnimator->IsAnimating() ||
                                animations->ProgressPanelAnimator->IsAnimating());
             ++frames) {
            fingers.Frame();
            const engine::Rect b = bar.screenRect();
            // The strip with the drive's two bars on it.
            for (engine::RectTransform* part :
                 {&strip, &rectOf(*ui.GoalProgressBar), &rectOf(*ui.CarProgressBar)}) {
                const engine::Rect s = part->screenRect();
                // Compares vertical extents only, and edges that just meet do not count as
                // together.
                const bool together = seen(bar) && seen(*part) && b.yMin() < s.yMax() && s.yMin() < b.yMax();
                ASSERT_FALSE(together) << (raceStarts ? "race start " : "race end ")
                                       << part->gameObject().name() << ", frame " << frames;
            }
        }
        EXPECT_LT(frames, 120);
        // Ruling out overlap would also pass with nothing on screen, so the end state is checked
        // as well.
        EXPECT_EQ(seen(bar), !raceStarts);
        EXPECT_EQ(seen(strip), raceStarts);
        EXPECT_EQ(seen(rectOf(*ui.GoalProgressBar)), raceStarts);
    }
}

// The race time shows from the drive to the race until seconds after the counters bar is back:
// through a race's start, its end and the wait before the time goes, the two never touch.
TEST_F(Animations, TheRaceTimeStepsClearOfTheCountersBarComingBackAfterARace) {
    const auto rectOf = [](engine::Animator* a) -> engine::RectTransform& {
        return *a->gameObject().GetComponent<engine::RectTransform>();
    };
    engine::RectTransform& bar = rectOf(animations->TopPanelAnimator);
    engine::RectTransform& time = rectOf(animations->TimeContainerAnimator);
    // Unlike seen in the test above, this looks at the part's own fade and not at its parents'.
    const auto shown = [](const engine::RectTransform& part) {
        const auto* fade = part.gameObject().GetComponent<engine::CanvasGroup>();
        return part.screenRect().yMin() < 960.0f && (fade == nullptr || fade->alpha > 0.0f);
    };
    // Rows from the bottom: the bar's lower edge stays above the time box's upper one.
    const auto watch = [&](const char* moment, float seconds) {
        int touching = 0;
        // Counts at 60 frames a second, so 1.5 seconds make 90 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            fingers.Frame();
            // Edges that meet count as touching here. The loop goes on, so the message can give
            // the number of frames.
            if (shown(bar) && shown(time) && bar.screenRect().yMin() <= time.screenRect().yMax()) ++touching;
        }
        EXPECT_EQ(touching, 0) << moment << ": frames with the two touching";
    };
    // As a drive starts: the time and the strip come, the bar goes.
    animations->SetTimeTextAnimationValues(false, false);
    animations->SetProgressPanelAnimationValue(false);
    animations->HideTopPanel(true);
    watch("drive start", 1.5f);
    // With the time not shown, the count of zero would mean nothing.
    ASSERT_TRUE(shown(time));
    // The race over, its score counted: the strip goes, the bar comes back, the time stays 5 s.
    animations->SetProgressPanelAnimationValue(true);
    animations->HideTopPanel(false);
    watch("race end", 5.0f);
    // Both are shown at the end, so the five seconds passed because the time stood lower and not
    // because one was missing.
    EXPECT_TRUE(shown(bar));
    EXPECT_TRUE(shown(time)) << "the time still shows under the bar";
    animations->SetTimeTextAnimationValues(true, false);
    watch("time goes", 1.0f);
    EXPECT_FALSE(shown(time));
}

TEST_F(Animations, TheVignetteFadesInAndOutWithoutCatchingTouches) {
    engine::GameObject& vignette = animations->CameraVignetteAnimator->gameObject();
    const auto* group = vignette.GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    animations->SetBonusAnimationValue(false, true);
    fingers.Idle(0.5f);
    EXPECT_EQ(group->alpha, 1.0f);
    // An image that is a raycast target would take touches meant for what lies behind it.
    EXPECT_FALSE(vignette.GetComponent<engine::Image>()->raycastTarget);
    animations->SetBonusAnimationValue(true, true);
    fingers.Idle(0.5f);
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(Animations, InsideABuildingTheBackKeyFirstClosesItsPanelThenLeaves) {
    auto* camera = vantrel::CameraMoveController::Instance();
    fingers.Tap(*game.world.scene().Find(scene::names::kGarage));
    fingers.Idle(1.5f);
    ASSERT_TRUE(camera->IsCameraDown);
    ui->CarAndGaragePanel->SetActive(true);  // as entering the garage shows it
    PressTab(AllBuildings()[0].tabs[0]);
    ASSERT_FALSE(animations->ArePanelsHidden(Buildings::Garage, true, true, false));

    // With a dialog open the key answers the dialog only.
    int no = 0;
    // The fourth argument is the answer the back key gives, so counting it shows that the key
    // reached the dialog.
    dialog().Choice(
        "T", "Q", nullptr, [&] { ++no; }, [] {});
    fingers.Back();
    EXPECT_EQ(no, 1);
    EXPECT_FALSE(animations->ArePanelsHidden(Buildings::Garage, true, true, false));

    // The dialog is gone, so the same key now reaches the panel, and the press after it reaches
    // the camera.
    fingers.Back();
    EXPECT_TRUE(animations->ArePanelsHidden(Buildings::Garage, true, true, false));
    EXPECT_TRUE(camera->IsCameraDown) << "the first press only closes the panel";
    fingers.Back();
    fingers.Idle(1.5f);
    EXPECT_TRUE(camera->IsCameraUp);
}

TEST_F(Animations, InsideABuildingAFingerOnTheSceneSlidesThePanelIn) {
    fingers.Tap(*game.world.scene().Find(scene::names::kGarage));
    fingers.Idle(1.5f);
    ui->CarAndGaragePanel->SetActive(true);
    PressTab(AllBuildings()[0].tabs[1]);
    ASSERT_FALSE(animations->ArePanelsHidden(Buildings::Garage, true, true, false));
    // The car, in the middle of the screen above the panel's top edge.
    fingers.Tap(*game.world.scene().Find(scene::names::kCarTap));
    EXPECT_TRUE(animations->ArePanelsHidden(Buildings::Garage, true, true, false));
}

}  // namespace
