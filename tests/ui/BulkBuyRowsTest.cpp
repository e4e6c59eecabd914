// The bulk-buy toggles in the upgrade panels, pressed by a finger as a player presses them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/BulkBuy.h"
#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/SaveController.h"
#include "services/LanguageController.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/Fingers.h"
#include "engine/services/GameServices.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/GameWorld.h"
#include "tests/support/UpgradePanels.h"
#include "ui/UIController.h"

namespace {

using vantrel::BulkBuyMode;
using vantrel::Parts;
using vantrel::UIController;

class BulkBuyRows : public testing::Test {
protected:
    explicit BulkBuyRows(std::unique_ptr<engine::PreferenceStore> store = testsupport::StoreWithConsent())
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store)) {}

    void SetUp() override {
        engine::Screen::Of(game.world).SetSize(540, 960);
        // The local leaderboards keep their scores in the same store; these tests count the
        // game's own saves, so the scores go to a fake.
        engine::GameServices::Of(game.world).SetClient(std::make_unique<testsupport::FakeGameServices>());
        game.StartUp();
        const vantrel::LanguageController* language = vantrel::LanguageController::Instance();
        for (int frame = 0; frame < 600 && language->CurrentLanguageCode().empty(); ++frame) fingers.Frame();
        ASSERT_EQ(language->CurrentLanguageCode(), "en");
        ui = UIController::Instance();
        registry = vantrel::StateController::Instance();
        ledger = vantrel::MoneyController::Instance();
        // The car parts, the garage, the paint garage, dyno, wind tunnel, office and sponsors.
        ASSERT_EQ(ui->BulkBuyToggles.size(), 7u);
    }
    void Open(const testsupport::PanelToOpen& panel) {
        testsupport::OpenPanel(panel);
        fingers.Idle(1.0f);
    }
    void Press(const engine::Button* button) {
        fingers.Tap(button->gameObject().GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // A segment of the toggle of panel `panel` (0: car parts … 6: sponsors).
    void Choose(BulkBuyMode mode, size_t panel = 0) {
        Press(ui->BulkBuyToggles[panel][static_cast<size_t>(mode)]);
    }
    void AwaitButtons() { fingers.Idle(0.2f); }
    int Saves() { return static_cast<engine::MemoryPreferenceStore&>(game.world.prefs()).saveCount(); }
    static std::string Good(double amount) { return vantrel::Extensions::ToGoodString(amount, true); }
    const UIController::PartRow& Tires() { return ui->PartRows[static_cast<size_t>(Parts::FrontTires)]; }

    testsupport::GameWorld game;
    testsupport::Fingers fingers{game.world, game.clock};
    UIController* ui = nullptr;
    vantrel::StateController* registry = nullptr;
    vantrel::MoneyController* ledger = nullptr;
};

// Ten levels for the summed price in one press: one level event (one refresh of the row), one
// save. Back at x1 a press buys one level and saves nothing, as the game always did.
TEST_F(BulkBuyRows, APressBuysTheChosenCountWithOneRefreshAndOneSave) {
    Open(testsupport::kCarParts);
    vantrel::Part& tires = *registry->FTires;
    EXPECT_EQ(ui->bulkBuyMode, BulkBuyMode::One) << "x1 until the player chooses";
    Choose(BulkBuyMode::Ten);
    ASSERT_EQ(ui->bulkBuyMode, BulkBuyMode::Ten);
    const vantrel::BulkQuote quote = vantrel::BulkBuy::Quote(tires, BulkBuyMode::Ten);
    EXPECT_EQ(Tires().lvlText->text, "Lvl 0");
    EXPECT_EQ(Tires().costText->text, "\u00D710: " + Good(quote.cost));
    EXPECT_EQ(Tires().addRPPSText->text, "+" + Good(quote.gain));

    ledger->SetResearchPoints(quote.cost - 1.0);
    AwaitButtons();
    EXPECT_FALSE(Tires().button->interactable()) << "ten levels, not one, must be affordable";
    ledger->SetResearchPoints(quote.cost);
    AwaitButtons();
    ASSERT_TRUE(Tires().button->interactable());

    const int saves = Saves();
    vantrel::testing::EventCounter<Parts> raised(vantrel::Part::OnPartLevelChanged);
    Press(Tires().button);
    EXPECT_EQ(tires.Level(), 10);
    EXPECT_EQ(raised.count, 1);
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_LT(ledger->researchPoints(), 1.0) << "the summed price was spent; only a frame's yield is left";
    EXPECT_EQ(Tires().lvlText->text, "Lvl 10");
    EXPECT_EQ(Tires().costText->text,
              "\u00D710: " + Good(vantrel::BulkBuy::Quote(tires, BulkBuyMode::Ten).cost));
    EXPECT_EQ(ledger->rpps, tires.CurrentRPPS());

    Choose(BulkBuyMode::One);
    EXPECT_EQ(Tires().lvlText->text, "Lvl 10");
    EXPECT_EQ(Tires().costText->text, "Cost: " + Good(tires.CurrentCost()));
    ledger->SetResearchPoints(tires.CurrentCost());
    AwaitButtons();
    Press(Tires().button);
    EXPECT_EQ(tires.Level(), 11);
    EXPECT_EQ(Saves(), saves + 1);
}

// Max shows the next level's price, greyed, while not even one is affordable, then follows the
// balance as it grows, without a level event.
TEST_F(BulkBuyRows, MaxShowsOneLevelGreyedUntilTheBalanceGrows) {
    Open(testsupport::kCarParts);
    vantrel::Part& tires = *registry->FTires;
    Choose(BulkBuyMode::Max);
    ledger->SetResearchPoints(tires.CurrentCost() - 1.0);
    AwaitButtons();
    EXPECT_EQ(Tires().costText->text, "\u00D71: " + Good(tires.CurrentCost()));
    EXPECT_FALSE(Tires().button->interactable());

    ledger->SetResearchPoints(tires.CostAt(0) + tires.CostAt(1) + tires.CostAt(2));
    AwaitButtons();
    EXPECT_EQ(Tires().costText->text,
              "\u00D73: " + Good(tires.CostAt(0) + tires.CostAt(1) + tires.CostAt(2)));
    ASSERT_TRUE(Tires().button->interactable());
    Press(Tires().button);
    EXPECT_EQ(tires.Level(), 3);
}

// The chosen count is one choice for every panel: the sponsors' and the office's toggles show
// it, and their buttons buy that many.
TEST_F(BulkBuyRows, EveryPanelSharesTheChoiceAndBuysThatMany) {
    testsupport::PlayForAWhile();
    Open(testsupport::kSponsors);
    Choose(BulkBuyMode::Hundred, 6);
    for (const UIController::BulkBuyToggle& toggle : ui->BulkBuyToggles)
        EXPECT_EQ(toggle[static_cast<size_t>(BulkBuyMode::Hundred)]
                      ->gameObject()
                      .GetComponent<engine::Image>()
                      ->color,
                  ui->BulkBuyToggles[6][static_cast<size_t>(BulkBuyMode::Hundred)]
                      ->gameObject()
                      .GetComponent<engine::Image>()
                      ->color);
    vantrel::Sponsor& sponsor = *registry->S2;
    ledger->SetResearchPoints(vantrel::BulkBuy::Quote(sponsor, BulkBuyMode::Hundred).cost);
    AwaitButtons();
    const int saves = Saves();
    Press(ui->S[1].button);
    EXPECT_EQ(sponsor.Level(), 112);
    EXPECT_EQ(Saves(), saves + 1);

    ui->OfficePanel->SetActive(false);
    Open(testsupport::kOffice);
    vantrel::OfficeBuilding& office = *registry->Office;
    Choose(BulkBuyMode::Ten, 5);
    EXPECT_EQ(ui->BuildingRows[4].nextText->text, "Next 10 levels: +10%");
    ledger->SetResearchPoints(vantrel::BulkBuy::Quote(office, BulkBuyMode::Ten).cost);
    AwaitButtons();
    Press(ui->BuildingRows[4].button);
    EXPECT_EQ(office.Level(), 16);
}

// The choice is kept with the options: a restart finds it and the toggles show it.
TEST(BulkBuyChoice, SurvivesARestart) {
    engine::PreferenceStore::Values values;
    engine::PreferenceStore::Orders orders;
    {
        testsupport::GameWorld game;
        game.StartUp();
        UIController::Instance()->SetBulkBuyMode(BulkBuyMode::Max);
        vantrel::SaveController::Instance()->Save(false, false);
        const auto& store = static_cast<engine::MemoryPreferenceStore&>(game.world.prefs());
        values = store.savedValues();
        orders = store.savedOrders();
    }
    testsupport::GameWorld game(*engine::DateTime::FromParts(2026, 12, 23, 10),
                                std::make_unique<engine::MemoryPreferenceStore>(values, orders));
    game.StartUp();
    const UIController& ui = *UIController::Instance();
    EXPECT_EQ(ui.bulkBuyMode, BulkBuyMode::Max);
    const auto fill = [&](BulkBuyMode mode) {
        return ui.BulkBuyToggles[0][static_cast<size_t>(mode)]
            ->gameObject()
            .GetComponent<engine::Image>()
            ->color;
    };
    EXPECT_NE(fill(BulkBuyMode::Max), fill(BulkBuyMode::One)) << "the chosen segment stands out";
}

}  // namespace
