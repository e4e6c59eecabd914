// The upgrade rows in the real game scene, pressed through touches on their widgets: buying, the
// row refreshes, the buttons' affordability, the staggered part refresh and a language change.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "economy/Extensions.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "engine/core/AssetsFolder.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "scene/Adverts.h"
#include "scene/UpgradeRows.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TouchTargets.h"
#include "tests/support/UpgradePanels.h"
#include "ui/UIController.h"

namespace {

using vantrel::Parts;
using vantrel::UIController;

// Fixture that runs the real game scene headless. Each test gets its own world, started in SetUp,
// and the tests act through fingers, which presses widgets and moves the frames on. Expected
// values come from the registry and the ledger and are compared with what the rows of ui show.
// Most checks therefore need some frames to pass between an act and its result.
class UpgradeRows : public testing::Test {
protected:
    void SetUp() override {
        // The size is set before the start so that the scene is laid out for it from its first
        // frame. At 540 by 960 the screen is less than twice as tall as wide, so the tall-screen
        // layout stays out of these tests.
        engine::Screen::Of(game.world).SetSize(540, 960);
        // The last moment at which a derived fixture can change the world before the controllers
        // exist. The pointers ui, registry and ledger are still null here.
        BeforeStartUp();
        game.StartUp();
        // Headless, the device names no language: the watchdog settles on English.
        const vantrel::LanguageController* language = vantrel::LanguageController::Instance();
        // The frame limit turns a language that never arrives into a failed assertion below
        // instead of an endless loop.
        for (int frame = 0; frame < 600 && language->CurrentLanguageCode().empty(); ++frame) fingers.Frame();
        ASSERT_EQ(language->CurrentLanguageCode(), "en");
        ui = UIController::Instance();
        registry = vantrel::StateController::Instance();
        ledger = vantrel::MoneyController::Instance();
        ASSERT_NE(ui, nullptr);
        // PartOf and RowOf index by the enum's value without a bounds check, so a list of another
        // length would make every later lookup doubtful.
        ASSERT_EQ(registry->AllCarParts.size(), 19u);
    }
    virtual void BeforeStartUp() {}
    // Opens the panel the way the game does, then waits a second so that its buttons have come to
    // rest. Press aims at where a button is at that moment, so a press on a panel still moving
    // could miss.
    void Open(const testsupport::PanelToOpen& panel) {
        testsupport::OpenPanel(panel);
        fingers.Idle(1.0f);
    }
    // A finger on the middle of the button, as a player presses it.
    void Press(const engine::Button* button) {
        // The rectangle is read anew at each press, because scrolling and panel movement change
        // it.
        fingers.Tap(button->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // Long enough for one pass of the buttons routine.
    void AwaitButtons() { fingers.Idle(0.2f); }
    // Relies on AllCarParts being in the order of the Parts enum; RowOf relies on the same order
    // in PartRows.
    vantrel::Part& PartOf(Parts type) { return *registry->AllCarParts[static_cast<size_t>(type)]; }
    const UIController::PartRow& RowOf(Parts type) { return ui->PartRows[static_cast<size_t>(type)]; }
    static std::string Good(double amount) { return vantrel::Extensions::ToGoodString(amount, true); }

    testsupport::GameWorld game;
    // Built from the world and clock of game, so it must stay declared after it: members are
    // initialised in the order of their declaration.
    testsupport::Fingers fingers{game.world, game.clock};
    UIController* ui = nullptr;
    vantrel::StateController* registry = nullptr;
    vantrel::MoneyController* ledger = nullptr;
};

TEST_F(UpgradeRows, BuyingAPartThroughItsButtonSpendsItsCostAndRefreshesTheRow) {
    Open(testsupport::kCarParts);
    vantrel::Part& tires = PartOf(Parts::FrontTires);
    EXPECT_FALSE(RowOf(Parts::FrontSuspension).row->activeSelf()) << "shown once the front tyres are owned";
    // Kept before the purchase, since CurrentCost follows the level and gives the next level's
    // price as soon as the part is bought.
    const double cost = tires.CurrentCost();
    ledger->SetResearchPoints(cost);
    AwaitButtons();
    ASSERT_TRUE(RowOf(Parts::FrontTires).button->interactable());

    Press(RowOf(Parts::FrontTires).button);
    EXPECT_EQ(tires.Level(), 1);
    EXPECT_LT(ledger->researchPoints(), 1.0) << "the cost was spent; only a frame's yield is left";
    EXPECT_EQ(RowOf(Parts::FrontTires).lvlText->text, "Lvl 1");
    EXPECT_EQ(RowOf(Parts::FrontTires).costText->text, "Cost: " + Good(tires.CurrentCost()));
    EXPECT_EQ(RowOf(Parts::FrontTires).currentRPPSText->text, Good(tires.CurrentRPPS()) + " per sec");
    EXPECT_EQ(RowOf(Parts::FrontTires).addRPPSText->text, "+" + Good(tires.SingleRPPS()));
    EXPECT_TRUE(RowOf(Parts::FrontSuspension).row->activeSelf());
    // Exact equality holds because this part is the only source of income owned, so the ledger's
    // total is that part's rate alone.
    EXPECT_EQ(ledger->rpps, tires.CurrentRPPS()) << "the ledger recalculated its rate";
}

// The routine enables a button at exactly its cost, one pass after the balance changes; a tap on a
// disabled button buys nothing.
TEST_F(UpgradeRows, ButtonsAreEnabledFromExactlyTheCostAndDisabledOnesDoNothing) {
    Open(testsupport::kCarParts);
    const double cost = PartOf(Parts::FrontTires).CurrentCost();
    struct Case {
        double balance;
        bool enabled;
    };
    // The order matters: the affordable case sits between two that fall short, so the last one
    // also proves that an enabled button is switched off again. There the balance is only a
    // thousandth below the cost.
    for (const Case c : {Case{cost - 1.0, false}, Case{cost, true}, Case{cost - 0.001, false}}) {
        SCOPED_TRACE(c.balance);
        ledger->SetResearchPoints(c.balance);
        AwaitButtons();
        EXPECT_EQ(RowOf(Parts::FrontTires).button->interactable(), c.enabled);
        if (c.enabled) continue;
        Press(RowOf(Parts::FrontTires).button);
        EXPECT_EQ(PartOf(Parts::FrontTires).Level(), 0);
        // The balance can be compared exactly because no part has been bought and so no yield is
        // added while the frames pass.
        EXPECT_EQ(ledger->researchPoints(), c.balance);
    }
    // The garage's button, in the same building, follows its own cost.
    const UIController::BuildingRow& garage = ui->BuildingRows[0];
    ledger->SetResearchPoints(registry->Garage->CurrentCost() - 1.0);
    AwaitButtons();
    EXPECT_FALSE(garage.button->interactable());
    ledger->SetResearchPoints(registry->Garage->CurrentCost());
    AwaitButtons();
    EXPECT_TRUE(garage.button->interactable());
}

// The button stays enabled for up to a pass of the routine after the balance drops: the taps
// in between must buy nothing more.
TEST_F(UpgradeRows, ABurstOfTapsBuysExactlyWhatWasAffordable) {
    Open(testsupport::kCarParts);
    vantrel::Part& tires = PartOf(Parts::FrontTires);
    // The three prices are read by setting the level by hand, which spends nothing; the level goes
    // back to 0 before the taps.
    const double first = tires.CurrentCost();
    tires.SetLevel(1);
    const double second = tires.CurrentCost();
    tires.SetLevel(2);
    const double third = tires.CurrentCost();
    tires.SetLevel(0);
    // One point short of three levels. With prices of 10, 20 and 40 the balance would be 69: two
    // purchases leave 39, and the third, at 40, has to be refused however many taps follow.
    ledger->SetResearchPoints(first + second + third - 1.0);
    AwaitButtons();
    // Checked after every frame rather than once at the end, so that a brief dip below zero is
    // caught even if later income would cover it.
    fingers.afterFrame = [&] { ASSERT_GE(ledger->researchPoints(), 0.0); };
    for (int i = 0; i < 6; ++i) Press(RowOf(Parts::FrontTires).button);
    fingers.afterFrame = nullptr;
    EXPECT_EQ(tires.Level(), 2);
    EXPECT_LT(ledger->researchPoints(), third);
    // What is left starts at one below the third price. The levels just bought yield a little
    // during the remaining taps, so the test accepts a range of one point instead of an exact
    // value.
    EXPECT_GE(ledger->researchPoints(), third - 1.0);
}

TEST_F(UpgradeRows, ButtonsOfAnInactivePanelKeepTheirLastState) {
    ledger->SetResearchPoints(1e9);
    AwaitButtons();
    EXPECT_FALSE(ui->CarAndGaragePanel->activeSelf());
    EXPECT_TRUE(RowOf(Parts::FrontTires).button->interactable()) << "as the scene built it";
    Open(testsupport::kCarParts);
    ledger->SetResearchPoints(0.0);
    AwaitButtons();
    EXPECT_FALSE(RowOf(Parts::FrontTires).button->interactable());
    ui->CarAndGaragePanel->SetActive(false);
    // Now the balance would cover the cost, so a button that is still disabled can only mean that
    // the routine passes over panels that are not active.
    ledger->SetResearchPoints(1e9);
    AwaitButtons();
    EXPECT_FALSE(RowOf(Parts::FrontTires).button->interactable()) << "its panel is away";
    ui->CarAndGaragePanel->SetActive(true);
    // Showing the panel is not enough by itself; the button is checked only after the routine has
    // had time for another pass.
    AwaitButtons();
    EXPECT_TRUE(RowOf(Parts::FrontTires).button->interactable());
}

// Levels changed without events (as a reset does) reach the rows one part a frame, in order.
TEST_F(UpgradeRows, TheStaggeredRefreshTakesOnePartAFrame) {
    for (vantrel::Part* part : registry->AllCarParts) part->SetLevel(7);
    for (vantrel::Part* part : registry->AllCarParts) part->Reset();
    // Counts the rows that already show the level after the reset. The rows were brought to
    // another level first, so a stale row cannot be mistaken for a refreshed one.
    const auto refreshed = [&] {
        int count = 0;
        for (const UIController::PartRow& row : ui->PartRows) count += row.lvlText->text == "Lvl 0" ? 1 : 0;
        return count;
    };
    ASSERT_EQ(refreshed(), 0);
    ui->UpdateParts();
    // Allows the first part to be refreshed either within the call or on the next frame. The loop
    // then expects one more row each frame: starting from 1, frame 5 shows 6 rows and frame 18 all
    // 19, after which the count must stay there.
    const int first = refreshed();
    EXPECT_LE(first, 1);
    for (int frame = 1; frame <= 25; ++frame) {
        fingers.Frame();
        EXPECT_EQ(refreshed(), std::min(first + frame, 19)) << "frame " << frame;
    }
    EXPECT_EQ(RowOf(Parts::Diffuser).lvlText->text, "Lvl 0");
    // A restart begins again from the first part instead of running two refreshes at once.
    for (vantrel::Part* part : registry->AllCarParts) part->SetLevel(3);
    for (vantrel::Part* part : registry->AllCarParts) part->Reset();
    ui->UpdateParts();
    fingers.Frame();
    ui->UpdateParts();
    fingers.Frame();
    EXPECT_LE(refreshed(), 3);
}

// A second language beside English, which the game's controllers listen to from start-up.
class UpgradeRowsInTwoLanguages : public UpgradeRows {
protected:
    // Writes a language folder of its own, with the real English table and a small German one, and
    // puts it into the world before the start. The controllers then listen to this localization
    // from the beginning; swapped in later, it would be one they had never subscribed to.
    void BeforeStartUp() override {
        std::ifstream english(engine::AssetsFolder() / "lang" / "en.json");
        std::stringstream table;
        table << english.rdbuf();
        assets.Write("lang/en.json", table.str());
        // Each German text differs from the English where the test looks. The exclamation mark
        // after the added rate is there because that text otherwise holds only a plus sign and a
        // number.
        assets.Write("lang/de.json", R"({"UpgradePanels.Lvl": "Stufe {0}", "Ingame.Cost": "Preis: {0}",
            "UpgradePanels.CurrentPS": "{0} pro Sek.", "CarUpgradePanel.Diffuser": "Diffusor",
            "OfficeUpgradePanel.CurrentBonus": "Abwesend: {0}%", "UpgradePanels.Add": "+{0}!"})");
        game.world.SetLocalization(std::make_unique<engine::Localization>(assets.path()));
    }
    testsupport::TempFolder assets;
};

// Every text of every row changes with the language at once, the parts within their staggered frames.
TEST_F(UpgradeRowsInTwoLanguages, ALanguageChangeRewritesEveryRow) {
    engine::Localization& texts = game.world.localization();
    registry->Office->SetLevel(2);
    registry->S1->SetLevel(1);
    // No frame runs between this call and the checks down to the part's name, so those texts must
    // be rewritten within the call itself. Only the parts' remaining texts are given time.
    texts.SetLanguage("de");
    EXPECT_EQ(ui->BuildingRows[4].lvlText->text, "Stufe 2") << "buildings at once";
    // Only the words before the number are compared, ten characters here and seven for the price,
    // so the test does not depend on the bonus or the costs.
    EXPECT_EQ(ui->BuildingRows[4].currentText->text.substr(0, 10), "Abwesend: ");
    EXPECT_EQ(ui->S[0].costText->text, "Preis: " + Good(registry->S1->CurrentCost())) << "sponsors at once";
    EXPECT_EQ(ui->StaffRows[35].cost->text.substr(0, 7), "Preis: ") << "specialists at once";
    EXPECT_EQ(RowOf(Parts::Diffuser).nameText->text, "Diffusor");
    fingers.Idle(0.5f);
    for (const UIController::PartRow& row : ui->PartRows) {
        EXPECT_EQ(row.lvlText->text, "Stufe 0");
        EXPECT_EQ(row.costText->text.substr(0, 7), "Preis: ");
        EXPECT_EQ(row.addRPPSText->text.back(), '!');
    }
}

TEST_F(UpgradeRows, AnIconPreviewsTheNextModelAndChangesOnlyAtAThreshold) {
    fingers.Idle(2.0f);  // past the first hundred frames
    vantrel::Part& tires = PartOf(Parts::FrontTires);
    const auto icon = [&] { return RowOf(Parts::FrontTires).image->sprite; };
    // Fetches the picture from this world's resources by the path the row should have used. The
    // comparisons are between pointers, so they rely on the same path giving the same sprite
    // object.
    const auto model = [&](int n) {
        return engine::Resources::Of(game.world)
            .Get<engine::Sprite>("Textures/CarParts/Tire Model " + std::to_string(n));
    };
    // Without this guard a picture missing from the assets would make both sides null, and the
    // comparisons would pass without showing anything.
    ASSERT_NE(model(1), nullptr);
    EXPECT_EQ(icon(), model(1)) << "level 0: the next level is model 1";
    tires.SetLevel(8);
    EXPECT_EQ(icon(), model(1)) << "level 9 is no threshold";
    // The icon shows the model of the level to be bought next, so the change comes one level
    // early: at level 9 the next is 10, which brings model 2.
    tires.SetLevel(9);
    EXPECT_EQ(icon(), model(2)) << "level 10 brings model 2";
    tires.SetLevel(30);
    EXPECT_EQ(icon(), model(2)) << "a jump to a level before no threshold keeps the picture";
    // A missing picture keeps the one shown.
    tires.ResourcesName = "Missing Model";
    tires.SetLevel(49);
    EXPECT_EQ(icon(), model(2));
    EXPECT_NE(icon(), nullptr);

    // A painted part previews in the owned paint job.
    vantrel::Part& wing = PartOf(Parts::FrontWing);
    // Set directly, which by itself redraws no icon, so it has to come before SetLevel, whose
    // refresh then reads it. The 3 becomes the folder in the path below.
    registry->paintJobNumber = 3;
    wing.SetLevel(9);
    EXPECT_EQ(
        RowOf(Parts::FrontWing).image->sprite,
        engine::Resources::Of(game.world).Get<engine::Sprite>("Textures/CarParts/2016/3/Front Wing Model 2"));
}

TEST_F(UpgradeRows, ARowForAnItemTheRegistryLacksIsHidden) {
    registry->AllCarParts.pop_back();   // the diffuser
    registry->AllBuildings.pop_back();  // the office
    // Removing the first sponsor moves the others down one place. Its row must be hidden and not
    // taken over by the sponsor that now stands first in the list.
    registry->AllSponsors.erase(registry->AllSponsors.begin());
    registry->AllPeople.pop_back();
    // High levels for every part left, so that a row hidden below is hidden because its item is
    // gone and not because it is still locked.
    for (vantrel::Part* part : registry->AllCarParts) part->SetLevel(40);
    registry->AllBuildings[0]->SetLevel(1);
    ui->UpdateEverything();
    fingers.Idle(0.5f);
    EXPECT_FALSE(RowOf(Parts::Diffuser).row->activeSelf());
    EXPECT_TRUE(RowOf(Parts::Turbo).row->activeSelf());
    EXPECT_FALSE(ui->BuildingRows[4].row->activeSelf());
    EXPECT_FALSE(ui->S[0].row->activeSelf());
    EXPECT_FALSE(ui->StaffRows[35].row->activeSelf());
    // Must be ignored, as it lies far outside the 19 rows. There is no result to check: the test
    // passes by running on.
    ui->OnPartLevelChanged(static_cast<Parts>(42));  // a number no part has
    // Runs the buttons routine with the office's panel open while the office itself is missing
    // from the registry, the case in which it would look for a cost that is not there.
    Open(testsupport::kOffice);
    AwaitButtons();
}

TEST_F(UpgradeRows, ThePlaceholderShowsUntilTheFirstSpecialistIsOffered) {
    EXPECT_TRUE(ui->NoOneToShow->activeSelf());
    EXPECT_FALSE(ui->StaffRows[0].row->activeSelf());
    PartOf(Parts::FrontTires).SetLevel(4);
    EXPECT_TRUE(ui->NoOneToShow->activeSelf());
    PartOf(Parts::FrontTires).SetLevel(5);
    EXPECT_FALSE(ui->NoOneToShow->activeSelf());
    EXPECT_TRUE(ui->StaffRows[0].row->activeSelf()) << "the first front-tyre specialist";
    EXPECT_FALSE(ui->StaffRows[18].row->activeSelf()) << "the second one comes later";

    // Hired through the row's button, the specialist leaves the list and the placeholder returns.
    Open(testsupport::kHire);
    // Specialists are paid in money, unlike the car's parts, which cost research points.
    ledger->SetMoney(registry->FTires1Guy->CurrentCost());
    AwaitButtons();
    Press(ui->StaffRows[0].button);
    EXPECT_TRUE(registry->FTires1Guy->bought);
    EXPECT_FALSE(ui->StaffRows[0].row->activeSelf());
    EXPECT_TRUE(ui->NoOneToShow->activeSelf());
}

// The garage's amount per tap includes the paint garage's bonus, so buying one building has to
// rewrite the row of another. Comparing with the text from before shows that the row really
// changed.
TEST_F(UpgradeRows, BuyingThePaintGarageRefreshesTheGaragesPerTapRow) {
    registry->Garage->SetLevel(25);
    const std::string before = ui->BuildingRows[0].currentText->text;
    Open(testsupport::PanelToOpen{"paint-garage", &UIController::PaintPanel,
                                  &vantrel::AnimationController::TogglePaintGarageUpgradesPanel});
    ledger->SetMoney(registry->PaintGarage->CurrentCost());
    AwaitButtons();
    Press(ui->BuildingRows[1].button);
    ASSERT_EQ(registry->PaintGarage->Level(), 1);
    EXPECT_EQ(ui->BuildingRows[1].lvlText->text, "Lvl 1");
    EXPECT_EQ(ui->BuildingRows[1].currentText->text, "Bonus: +2.00% per tap");
    EXPECT_EQ(ui->BuildingRows[0].currentText->text, Good(registry->Garage->CurrentRPPT) + " per tap");
    EXPECT_NE(ui->BuildingRows[0].currentText->text, before);
}

TEST_F(UpgradeRows, TheResetBonusPreviewShowsFromExactlyOnePercent) {
    engine::GameObject& panel = game.world.scene().CreateObject("Prestige");
    engine::Text& text = panel.AddComponent<engine::Text>();
    // The test puts its own bare panel and text in place of the scene's, so that only the
    // preview's text is under test. The panel is active, and each frame run below brings the text
    // up to date.
    ui->PrestigePanel = &panel;
    ui->prestigeText = &text;
    PartOf(Parts::Chasis).SetLevel(1);  // a bonus of 1.1 before resets
    vantrel::GameController& gameController = *vantrel::GameController::Instance();
    gameController.noOfResetsInYear = 9;  // (1.1 − 1) / 10 + 1: 1.01 in float
    fingers.Frame();
    EXPECT_EQ(text.text, "Reset bonus: 101%");
    // The divisor is one more than the number of resets. Nine resets give 0.1 / 10, exactly one
    // percent; ten give 0.1 / 11, about 0.9 percent, which is too little to be offered.
    gameController.noOfResetsInYear = 10;
    fingers.Frame();
    EXPECT_EQ(text.text.substr(0, 12), "No reset bon");
}

TEST_F(UpgradeRows, EveryControlOfEveryPanelIsAThumbsSize) {
    testsupport::PlayForAWhile();
    // Each panel is put away at the end of its round, so the next is measured alone and nothing
    // left open can cover it or add controls to the result.
    for (const testsupport::PanelToOpen& panel :
         {testsupport::kCarParts, testsupport::kGarage, testsupport::kOffice, testsupport::kHire,
          testsupport::kSponsors, testsupport::kPaintJobs}) {
        SCOPED_TRACE(panel.name);
        Open(panel);
        // Compared with an empty list instead of asking whether it is empty, so that a failure
        // prints the controls that are too small.
        EXPECT_EQ(testsupport::SmallTouchTargets(game.world), std::vector<std::string>());
        (ui->*panel.building)->SetActive(false);
    }
}

}  // namespace

namespace {

TEST_F(UpgradeRows, APaintJobTriedOnAndAcceptedThroughItsButtonsRepaintsTheWingIcons) {
    registry->Garage->SetLevel(25);  // the second car: paint jobs can be tried on
    Open(testsupport::kPaintJobs);
    const double price = registry->GetPaintCost(1);
    ledger->SetMoney(price - 1.0);
    AwaitButtons();
    EXPECT_FALSE(ui->PaintCarButtons[1]->interactable());
    EXPECT_FALSE(ui->PaintCarButton->interactable()) << "nothing tried on yet";
    ledger->SetMoney(price);
    AwaitButtons();
    ASSERT_TRUE(ui->PaintCarButtons[1]->interactable());
    EXPECT_EQ(ui->PaintCarPriceTexts[1]->text, Good(price));

    // The first button only tries the paint job on, recorded in tempPaintJobNumber. The second one
    // accepts it, and it is enabled by the routine, hence the wait between the two presses.
    Press(ui->PaintCarButtons[1]);
    EXPECT_EQ(registry->tempPaintJobNumber, 1);
    AwaitButtons();
    ASSERT_TRUE(ui->PaintCarButton->interactable());
    Press(ui->PaintCarButton);
    EXPECT_EQ(registry->paintJobNumber, 1);
    EXPECT_LT(ledger->money(), 1.0);
    // The folder is the number of the new paint job. The wing is still at level 0, so the model
    // previewed is the first.
    EXPECT_EQ(
        RowOf(Parts::FrontWing).image->sprite,
        engine::Resources::Of(game.world).Get<engine::Sprite>("Textures/CarParts/2016/1/Front Wing Model 1"));
    EXPECT_FALSE(registry->paintingCar);
}

// Screens taller than 1:2 keep the counters' full width and lift the panels off the bottom edge,
// or off the sponsor banner's top edge while the banner shows (as it does a frame after the start).
TEST(UpgradeRowsLayout, ATallScreenMatchesTheWidthAndLiftsThePanels) {
    struct Case {
        int width, height;
        float match, margin;  // the canvas's match, the panels' lower edge above the foot in units
    };
    // The first screen is about 1.78 times as tall as wide and keeps the balanced match with no
    // margin. The second is about 2.22 times, past the limit of 2, so it matches the width alone
    // and lifts the panels by 25 units.
    for (const Case c : {Case{540, 960, 0.5f, 0.0f}, Case{1080, 2400, 0.0f, 25.0f}}) {
        SCOPED_TRACE(c.height);
        testsupport::GameWorld game;
        engine::Screen::Of(game.world).SetSize(c.width, c.height);
        game.Run(0.1);
        const UIController& ui = *UIController::Instance();
        EXPECT_EQ(ui.canvasScaler->matchWidthOrHeight, c.match);
        const engine::GameObject* banner = game.world.scene().Find(scene::kSponsorBanner);
        ASSERT_TRUE(banner != nullptr && banner->activeInHierarchy());
        const float foot = banner->GetComponent<engine::RectTransform>()->screenRect().yMax();
        // Pixels per canvas unit. The margin is given in units and the rectangles in pixels, so at
        // 2 pixels a unit a margin of 25 would be 50 pixels above the banner.
        const float unit = ui.canvasScaler->RootPlacement().toScreen.scale.y;
        EXPECT_FLOAT_EQ(ui.contentRectTransform->screenRect().yMin(), foot + c.margin * unit);
        EXPECT_FLOAT_EQ(ui.contentRectTransform->screenRect().yMax(), static_cast<float>(c.height));
    }
}

}  // namespace

namespace {

// The last part is out of sight below the list until a finger scrolls it up; then its button buys.
TEST_F(UpgradeRows, AFingerScrollsTheListToTheLastPartWhoseButtonThenBuys) {
    // A part's row can stay hidden until an earlier part is owned, so all are given a level to
    // make the list its full length.
    for (vantrel::Part* part : registry->AllCarParts) part->SetLevel(1);
    ledger->SetResearchPoints(1e40);
    Open(testsupport::kCarParts);
    AwaitButtons();
    const engine::Rect list =
        game.world.scene().Find(scene::kCarPartsList)->GetComponent<engine::RectTransform>()->screenRect();
    // A function and not a stored rectangle, because the button moves with every swipe.
    const auto diffuser = [&] {
        return RowOf(Parts::Diffuser)
            .button->gameObject()
            .GetComponent<engine::RectTransform>()
            ->screenRect();
    };
    ASSERT_LT(diffuser().yMax(), list.yMin()) << "below the list's visible part";

    // Each swipe runs upwards over six tenths of the list's height. The loop ends once the
    // button's lower edge has come into view, and the limit keeps a list that does not scroll from
    // looping for ever.
    for (int swipe = 0; swipe < 8 && diffuser().yMin() < list.yMin(); ++swipe) {
        fingers.Swipe(list.center() - engine::Vector2(0.0f, list.height * 0.3f),
                      list.center() + engine::Vector2(0.0f, list.height * 0.3f));
        // Gives the list time to come to rest, so the position read next is the one the finger
        // will meet.
        fingers.Idle(1.0f);
    }
    ASSERT_GE(diffuser().yMin(), list.yMin());
    // Together with the check above, this shows that the whole button is inside the visible list,
    // so the press on its middle lands on the button.
    ASSERT_LE(diffuser().yMax(), list.yMax());
    Press(RowOf(Parts::Diffuser).button);
    EXPECT_EQ(PartOf(Parts::Diffuser).Level(), 2);
}

}  // namespace

namespace {

// The other buy buttons, in research points and in money: a tap while short buys nothing, and a
// burst of taps buys exactly the levels the balance covered, never going below zero.
TEST_F(UpgradeRows, EveryKindOfBuyButtonIgnoresTapsItCannotPayFor) {
    // One kind of button, described by functions instead of values, since level and cost change
    // during the test and must be read afresh. inRP says which of the two balances pays.
    struct Case {
        const char* name;
        testsupport::PanelToOpen panel;
        std::function<const engine::Button*()> button;
        std::function<int()> level;
        std::function<void(int)> setLevel;
        std::function<double()> cost;
        bool inRP;
    };
    const Case cases[] = {
        {"garage", testsupport::kGarage, [&] { return ui->BuildingRows[0].button; },
         [&] { return registry->Garage->Level(); }, [&](int l) { registry->Garage->SetLevel(l); },
         [&] { return registry->Garage->CurrentCost(); }, true},
        {"first sponsor", testsupport::kSponsors, [&] { return ui->S[0].button; },
         [&] { return registry->S1->Level(); }, [&](int l) { registry->S1->SetLevel(l); },
         [&] { return registry->S1->CurrentCost(); }, true},
        {"wind tunnel",
         testsupport::PanelToOpen{"wind-tunnel", &UIController::AeroPanel,
                                  &vantrel::AnimationController::ToggleAeroUpgradesPanel},
         [&] { return ui->BuildingRows[3].button; }, [&] { return registry->WindTunnel->Level(); },
         [&](int l) { registry->WindTunnel->SetLevel(l); },
         [&] { return registry->WindTunnel->CurrentCost(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto balance = [&] { return c.inRP ? ledger->researchPoints() : ledger->money(); };
        const auto setBalance = [&](double v) {
            c.inRP ? ledger->SetResearchPoints(v) : ledger->SetMoney(v);
        };
        double costs[3];
        for (int level = 0; level < 3; ++level) {
            c.setLevel(level);
            costs[level] = c.cost();
        }
        c.setLevel(0);
        Open(c.panel);

        setBalance(costs[0] - 1.0);
        AwaitButtons();
        ASSERT_FALSE(c.button()->interactable());
        Press(c.button());
        EXPECT_EQ(c.level(), 0) << "a disabled button";

        setBalance(costs[0] + costs[1] + costs[2] - 1.0);
        AwaitButtons();
        ASSERT_TRUE(c.button()->interactable());
        // Refers to balance, which lives only for this round of the loop, so the hook has to be
        // cleared before the round ends.
        fingers.afterFrame = [&] { ASSERT_GE(balance(), 0.0); };
        for (int i = 0; i < 6; ++i) Press(c.button());
        fingers.afterFrame = nullptr;
        EXPECT_EQ(c.level(), 2);
        // Two levels were paid for out of a sum one short of three, so what remains must be less
        // than the third price.
        EXPECT_LT(balance(), costs[2]);
        (ui->*c.panel.building)->SetActive(false);
    }
}

}  // namespace
