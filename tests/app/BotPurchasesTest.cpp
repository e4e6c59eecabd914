// The autoplayer's tally of purchases: every level a purchase bought, a bulk one's included, with
// what it cost, and nothing the game set before the bot began.
#include "app/BotPurchases.h"

#include <gtest/gtest.h>

#include "economy/Building.h"
#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "tests/support/GameWorld.h"

namespace {

// What the next `levels` levels of `item` cost one after another.
template <class Item>
double NextLevelsCost(const Item& item, int levels) {
    double cost = 0.0;
    for (int k = item.Level(); k < item.Level() + levels; ++k) cost += item.CostAt(k);
    return cost;
}

TEST(BotPurchases, CountsEveryLevelOfEachPurchaseWithItsCostFromTheFirstFrameAfterTheLoad) {
    testsupport::GameWorld game;
    game.StartUp();
    auto& registry = *vantrel::StateController::Instance();
    auto& ledger = *vantrel::MoneyController::Instance();
    ledger.SetResearchPoints(1e15);
    ledger.SetMoney(1e15);
    app::BotPurchases purchases;
    registry.FTires->SetLevel(5);  // before the bot plays: no purchase of its
    purchases.Notice();
    ASSERT_TRUE(purchases.counting());

    double rp = 0.0, money = 0.0;
    // One level, a bulk of ten, a bulk of two (one level beyond the first).
    for (const int levels : {1, 10, 2}) {
        rp += NextLevelsCost(*registry.FTires, levels);
        registry.FTires->BuyLevels(levels);
    }
    vantrel::Sponsor& sponsor = *registry.NamedSponsor(0);
    rp += NextLevelsCost(sponsor, 10);
    sponsor.BuyLevels(10);
    vantrel::Building& dyno = *registry.Dyno;
    (dyno.CostInRP ? rp : money) += NextLevelsCost(dyno, 3);
    dyno.BuyLevels(3);
    money += registry.FTires1Guy->CurrentCost();
    registry.FTires1Guy->Buy();
    registry.FTires1Guy->Buy();  // hired already: buys nothing

    EXPECT_EQ(registry.FTires->Level(), 5 + 13);
    EXPECT_EQ(purchases.bought(app::BotPurchases::Parts), 13);
    EXPECT_EQ(purchases.bought(app::BotPurchases::Sponsors), 10);
    EXPECT_EQ(
        purchases.bought(app::BotPurchases::BuildingLevels + static_cast<int>(vantrel::Buildings::Dyno)), 3);
    EXPECT_EQ(purchases.bought(app::BotPurchases::Specialists), 1);
    EXPECT_EQ(purchases.boughtTotal(), 13 + 10 + 3 + 1);
    EXPECT_DOUBLE_EQ(purchases.rpSpent(), rp);
    EXPECT_DOUBLE_EQ(purchases.moneySpent(), money);
    EXPECT_NE(purchases.Summary().find("bought 13 parts, 1 specialists, 10 sponsor levels"),
              std::string::npos)
        << purchases.Summary();
    EXPECT_NE(purchases.Summary().find("dyno 3,"), std::string::npos) << purchases.Summary();
}

}  // namespace
