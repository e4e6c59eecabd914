// The autoplayer as a player from the first screen: it accepts the consent, buys in the building
// panels through their buttons what adds the most per research point, and answers every dialog
// the game puts up with a touch on the right button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "flow/GameController.h"
#include "interaction/CameraMoveController.h"
#include "scene/ConsentPanel.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Tutorial.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

using testsupport::GameWorld;
using vantrel::Buildings;

// A game with the bot's finger on it; `check` runs after every frame.
struct BotGame {
    explicit BotGame(std::uint32_t seed,
                     std::unique_ptr<engine::PreferenceStore> store = testsupport::StoreWithConsent())
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store)), bot(seed) {
        game.StartUp();
        // The shopper's own choices: while the tutorial is on, the bot buys only what its quest asks.
        testsupport::EndTutorial(game.world);
    }
    void Run(double seconds) {
        auto& input = engine::Input::Of(game.world);
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) {
            input.BeginFrame();
            bot.Drive(game.world, GameWorld::kStep);
            game.clock->Advance(GameWorld::kStep);
            game.world.Frame(GameWorld::kStep);
            if (check) check();
        }
    }
    GameWorld game;
    app::Bot bot;
    std::function<void()> check;
};

// What the levels owned now cost to buy one by one from level 0.
double CostOfLevels(const std::function<void(int)>& setLevel, const std::function<double()>& cost,
                    int levels) {
    double sum = 0.0;
    for (int level = 0; level < levels; ++level) {
        setLevel(level);
        sum += cost();
    }
    setLevel(levels);
    return sum;
}

// Four game minutes from the consent on: every level the bot owns came from a click on its row's
// button, the balance never went below zero, and the summary adds up to the levels and their costs.
// The seed sets the bot's tapping pace, which tips a near tie between a fifth part level and a
// third garage level (each split earns about the same): every seed's four minutes buy four or
// five part levels and two or three garage levels, so the bounds below leave that tie alone and
// still fail a shopper that skips either row.
class BotShoppingSeeds : public testing::TestWithParam<std::uint32_t> {};

TEST_P(BotShoppingSeeds, FromANewGameItBuysPartsAndTheGarageThroughTheirButtons) {
    BotGame play(GetParam(), std::make_unique<engine::MemoryPreferenceStore>());
    auto& ui = *vantrel::UIController::Instance();
    auto& registry = *vantrel::StateController::Instance();
    auto& ledger = *vantrel::MoneyController::Instance();
    ASSERT_TRUE(play.game.world.scene().Find(scene::kConsentPanel)->activeSelf());
    int partClicks = 0, garageClicks = 0;
    for (const auto& row : ui.PartRows) row.button->onClick.AddListener([&] { ++partClicks; });
    ui.BuildingRows[0].button->onClick.AddListener([&] { ++garageClicks; });
    double lowest = 0.0;
    play.check = [&] { lowest = std::min({lowest, ledger.researchPoints(), ledger.money()}); };

    play.Run(240.0);
    EXPECT_FALSE(play.game.world.scene().Find(scene::kConsentPanel)->activeSelf()) << "accepted";
    EXPECT_GE(play.bot.dialogs().answers(), 1);
    EXPECT_GE(lowest, 0.0);
    int partLevels = 0;
    for (const vantrel::Part* part : registry.AllCarParts) partLevels += part->Level();
    const int garageLevels = registry.Garage->Level();
    EXPECT_GE(partLevels, 3) << play.bot.Summary(play.game.world);
    EXPECT_GE(garageLevels, 1) << play.bot.Summary(play.game.world);
    EXPECT_EQ(partClicks, partLevels) << "one click on an enabled button per level";
    EXPECT_EQ(garageClicks, garageLevels);
    const app::BotPurchases& purchases = play.bot.purchases();
    EXPECT_EQ(purchases.bought(app::BotPurchases::Parts), partLevels);
    EXPECT_EQ(purchases.bought(app::BotPurchases::BuildingLevels), garageLevels);
    EXPECT_EQ(purchases.boughtTotal(), partLevels + garageLevels);
    // Read before the levels are set again below, which the tally would count.
    const double rpSpent = purchases.rpSpent();
    const std::string summary = play.bot.Summary(play.game.world);

    double spent = CostOfLevels([&](int l) { registry.Garage->SetLevel(l); },
                                [&] { return registry.Garage->CurrentCost(); }, garageLevels);
    for (vantrel::Part* part : registry.AllCarParts)
        spent += CostOfLevels([part](int l) { part->SetLevel(l); }, [part] { return part->CurrentCost(); },
                              part->Level());
    EXPECT_DOUBLE_EQ(rpSpent, spent);
    EXPECT_NE(summary.find("bought " + std::to_string(partLevels) + " parts"), std::string::npos) << summary;
    EXPECT_NE(summary.find("garage " + std::to_string(garageLevels) + ","), std::string::npos) << summary;
}

// Seed 5 taps the slowest and buys the fewest levels; 1 takes the third garage level, 8 the fifth
// part level.
INSTANTIATE_TEST_SUITE_P(Seeds, BotShoppingSeeds, testing::Values(1u, 5u, 8u));

// The suspension at level 5 is the cheapest row on offer, the steering at level 0 adds the most
// per research point: the bot's first purchase is the steering.
TEST(BotShopping, ItBuysTheRowThatAddsTheMostPerResearchPoint) {
    BotGame play(3);
    auto& registry = *vantrel::StateController::Instance();
    auto& ui = *vantrel::UIController::Instance();
    vantrel::Part& suspension = *registry.NamedPart(vantrel::Parts::FrontSuspension);
    vantrel::Part& steering = *registry.NamedPart(vantrel::Parts::Steering);
    registry.NamedPart(vantrel::Parts::FrontTires)->SetLevel(40);
    suspension.SetLevel(5);
    registry.Garage->SetLevel(60);  // out of reach
    ASSERT_LT(suspension.CurrentCost(), steering.CurrentCost());
    ASSERT_GT(steering.SingleRPPS() / steering.CurrentCost(),
              suspension.SingleRPPS() / suspension.CurrentCost());
    vantrel::MoneyController::Instance()->SetResearchPoints(steering.CurrentCost() + 1.0);
    ASSERT_FALSE(registry.Garage->CanBeBought());
    std::vector<int> clicked;
    for (int part = 0; part < 3; ++part)
        ui.PartRows[static_cast<size_t>(part)].button->onClick.AddListener(
            [&clicked, part] { clicked.push_back(part); });
    play.Run(20.0);
    ASSERT_FALSE(clicked.empty());
    EXPECT_EQ(clicked.front(), static_cast<int>(vantrel::Parts::Steering));
    EXPECT_GE(steering.Level(), 1);
}

// Each dialog the game can put up, answered with the button a player would choose.
TEST(BotShopping, ItAnswersEveryDialogWithATouch) {
    struct Case {
        const char* name;
        std::function<void()> ask;
        std::function<void()> expect;
    };
    auto money = [] { return vantrel::MoneyController::Instance(); };
    auto paint = [] { return vantrel::StateController::Instance()->PaintGarage.get(); };
    const Case cases[] = {
        {"earnings while away, taken",
         [] { vantrel::UIController::Instance()->ShowEarnedPoints(0.0, 750.0, false, false); },
         [&] { EXPECT_GE(money()->money(), 750.0); }},
        {"rating offer, closed without rating", [] { vantrel::UIController::Instance()->ShowRateOffer(); },
         [] { EXPECT_FALSE(vantrel::GameController::Instance()->ratedGame); }},
        {"paint garage offered with the money for it, bought",
         [&] {
             money()->SetMoney(paint()->CurrentCost());
             vantrel::UIController::Instance()->SlideOutUIForBuilding(Buildings::Paint);
         },
         [&] { EXPECT_EQ(paint()->Level(), 1); }},
        {"paint garage offered without the money, declined",
         [&] {
             money()->SetMoney(paint()->CurrentCost() - 1.0);
             vantrel::UIController::Instance()->SlideOutUIForBuilding(Buildings::Paint);
         },
         [&] { EXPECT_EQ(paint()->Level(), 0); }},
        {"a notice",
         [] {
             vantrel::ModalPanelController::Instance()->Choice(
                 ":(", "Broke down", nullptr, [] {}, [] {});
         },
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotGame play(11);
        play.Run(1.5);  // the language is chosen
        c.ask();
        ASSERT_TRUE(vantrel::ModalPanelController::Instance()->IsShowing());
        const int before = play.bot.dialogs().answers();
        play.Run(3.0);
        EXPECT_FALSE(vantrel::ModalPanelController::Instance()->IsShowing());
        EXPECT_EQ(play.bot.dialogs().answers(), before + 1) << "one touch answered it";
        c.expect();
    }
}

}  // namespace
