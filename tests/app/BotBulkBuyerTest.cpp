// The autoplayer's bulk buying: the count it picks for what it buys, and a whole purchase of
// several levels with one press after a tap on the panel's toggle.
#include "app/BotBulkBuyer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Bot.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/Button.h"
#include "tests/support/GameWorld.h"
#include "ui/UIController.h"

namespace {

using vantrel::BulkBuyMode;
using vantrel::BulkQuote;

TEST(BotBulkBuyer, PicksTheLargestBulkThatStillBeatsTheNextBestBuy) {
    // Value (gain per cost) falls with the count: 1 for a level, 0.5 for ten, 0.2 for a hundred;
    // Max would buy 40 levels at 0.3.
    const std::map<BulkBuyMode, BulkQuote> quotes = {{BulkBuyMode::One, {1, 10.0, 10.0, true}},
                                                     {BulkBuyMode::Ten, {10, 100.0, 50.0, true}},
                                                     {BulkBuyMode::Hundred, {100, 1000.0, 200.0, false}},
                                                     {BulkBuyMode::Max, {40, 400.0, 120.0, true}}};
    const auto quote = [&](BulkBuyMode mode) { return quotes.at(mode); };
    struct Case {
        double runnerUp;
        BulkBuyMode expected;
    };
    for (const Case c :
         {Case{0.0, BulkBuyMode::Max}, Case{0.3, BulkBuyMode::Max}, Case{0.31, BulkBuyMode::Ten},
          Case{0.5, BulkBuyMode::Ten}, Case{0.51, BulkBuyMode::One}}) {
        SCOPED_TRACE(c.runnerUp);
        EXPECT_EQ(app::BotBulkBuyer::Choose(quote, c.runnerUp), c.expected);
    }
    // Max that affords a single level is no bulk; a hire has no quotes.
    const auto single = [](BulkBuyMode mode) {
        return mode == BulkBuyMode::Max ? BulkQuote{1, 10.0, 10.0, true} : BulkQuote{10, 100.0, 50.0, false};
    };
    EXPECT_EQ(app::BotBulkBuyer::Choose(single, 0.0), BulkBuyMode::One);
    EXPECT_EQ(app::BotBulkBuyer::Choose({}, 0.0), BulkBuyMode::One);
}

// Nothing else affordable in the garage: the bot taps Max on the car parts' toggle and buys all
// the levels the research points pay for with one press of the tyres' button.
TEST(BotBulkBuyer, ABotAloneWithOneAffordableRowBuysItsLevelsInOnePress) {
    testsupport::GameWorld game(*engine::DateTime::FromParts(2026, 12, 23, 10),
                                testsupport::StoreWithConsent());
    game.StartUp();
    app::Bot bot(5);
    auto& registry = *vantrel::StateController::Instance();
    auto& ui = *vantrel::UIController::Instance();
    vantrel::Part& tires = *registry.FTires;
    registry.Garage->SetLevel(60);  // out of reach
    double eight = 0.0;
    for (int level = 0; level < 8; ++level) eight += tires.CostAt(level);
    vantrel::MoneyController::Instance()->SetResearchPoints(eight);
    int presses = 0;
    ui.PartRows[0].button->onClick.AddListener([&] { ++presses; });

    auto& input = engine::Input::Of(game.world);
    // Until the purchase, then half a second for the bot to see what it bought.
    int after = 30;
    for (int frame = 0; frame < 60 * 30 && after > 0; ++frame) {
        input.BeginFrame();
        bot.Drive(game.world, testsupport::GameWorld::kStep);
        game.clock->Advance(testsupport::GameWorld::kStep);
        game.world.Frame(testsupport::GameWorld::kStep);
        if (tires.Level() > 0) --after;
    }
    EXPECT_GE(tires.Level(), 8) << "every level the balance paid for, and what taps added meanwhile";
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(ui.bulkBuyMode, BulkBuyMode::Max);
    EXPECT_EQ(bot.purchases().bought(app::BotPurchases::Parts), tires.Level()) << "every level of the press";
    EXPECT_NE(bot.Summary(game.world).find("bought " + std::to_string(tires.Level()) + " parts"),
              std::string::npos)
        << bot.Summary(game.world);
}

}  // namespace
