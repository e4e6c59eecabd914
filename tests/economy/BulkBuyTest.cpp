#include "economy/BulkBuy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/StatsController.h"
#include "tests/economy/EconomyFixture.h"

namespace vantrel {
namespace {

// One item as the tests drive it: its level, its balance, one purchase, many, the quote, and the
// figure a row shows for the next single level (what it adds, or for the bonus buildings and the
// office the bonus itself, whose growth over the levels is the gain).
struct Item {
    std::function<int()> level;
    std::function<void(int)> setLevel;
    std::function<double()> nextCost;
    std::function<void()> buyOne;
    std::function<void(int)> buyLevels;
    std::function<BulkQuote(BulkBuyMode)> quote;
    std::function<double()> singleGain;  // summed over single purchases
    std::function<double()> bonus;       // compared before and after instead, when set
    bool inRP = true;
};

class BulkBuyTest : public testing::EconomyTest {
protected:
    BulkBuyTest() {
        StartUp();
        FinishLoading();
    }

    Item PartItem(Part& part) {
        return {[&] { return part.Level(); },
                [&](int l) { part.SetLevel(l); },
                [&] { return part.CurrentCost(); },
                [&] { part.Buy(); },
                [&](int n) { part.BuyLevels(n); },
                [&](BulkBuyMode m) { return BulkBuy::Quote(part, m); },
                [&] { return part.SingleRPPS(); },
                {},
                true};
    }
    Item SponsorItem(Sponsor& sponsor) {
        return {[&] { return sponsor.Level(); },
                [&](int l) { sponsor.SetLevel(l); },
                [&] { return sponsor.CurrentCost(); },
                [&] { sponsor.Buy(); },
                [&](int n) { sponsor.BuyLevels(n); },
                [&](BulkBuyMode m) { return BulkBuy::Quote(sponsor, m); },
                [&] { return sponsor.SingleMPS(); },
                {},
                true};
    }
    Item BuildingItem(Building& building, std::function<double()> singleGain, std::function<double()> bonus) {
        return {[&] { return building.Level(); },
                [&](int l) { building.SetLevel(l); },
                [&] { return building.CurrentCost(); },
                [&] { building.Buy(); },
                [&](int n) { building.BuyLevels(n); },
                [&](BulkBuyMode m) { return BulkBuy::Quote(building, m); },
                std::move(singleGain),
                std::move(bonus),
                building.CostInRP};
    }
    Item ItemNamed(const std::string& name) {
        if (name == "FTires") return PartItem(*registry.FTires);
        if (name == "Exhaust") return PartItem(*registry.Exhaust);
        if (name == "Diffuser") return PartItem(*registry.Diffuser);
        if (name == "S1") return SponsorItem(*registry.S1);
        if (name == "S20") return SponsorItem(*registry.S20);
        if (name == "Garage")
            return BuildingItem(*registry.Garage, [this] { return registry.Garage->SingleRPPT(); }, {});
        if (name == "Paint")
            return BuildingItem(*registry.PaintGarage, {},
                                [this] { return registry.PaintGarage->multiplier(); });
        if (name == "Dyno")
            return BuildingItem(*registry.Dyno, {}, [this] { return registry.Dyno->Multiplier(); });
        if (name == "Aero")
            return BuildingItem(*registry.WindTunnel, {},
                                [this] { return registry.WindTunnel->multiplier(); });
        return BuildingItem(*registry.Office, {},
                            [this] { return static_cast<double>(registry.Office->CurrentBonus()); });
    }

    double Balance(const Item& item) const { return item.inRP ? ledger.researchPoints() : ledger.money(); }
    void SetBalance(const Item& item, double value) {
        if (item.inRP)
            ledger.SetResearchPoints(value);
        else
            ledger.SetMoney(value);
    }

    // A balance, its statistics and the rates, as a purchase leaves them.
    struct After {
        int level;
        double balance, spent, rpps, rppt, mps;
    };
    After Snapshot(const Item& item) {
        const Stats& totals = stats.Stats;
        return {item.level(), Balance(item), item.inRP ? totals.totalRPSpent : totals.totalMoneySpent,
                ledger.rpps,  ledger.rppt,   ledger.mps};
    }

    StatsController& stats = object.AddComponent<StatsController>();
};

struct Case {
    const char* item;
    int level;
    int year;
};

// Every kind of item, from the first level, across a model threshold and late in the game, in
// both years (the second with a multiplier that makes rounded prices land on halves and unrounded
// ones carry fractions).
const Case kCases[] = {
    {"FTires", 0, 2016},   {"FTires", 9, 2017},     {"FTires", 400, 2016}, {"Exhaust", 45, 2017},
    {"Diffuser", 3, 2016}, {"Diffuser", 120, 2017}, {"S1", 0, 2016},       {"S1", 13, 2017},
    {"S20", 250, 2017},    {"Garage", 0, 2016},     {"Garage", 19, 2017},  {"Garage", 480, 2016},
    {"Paint", 0, 2017},    {"Paint", 40, 2016},     {"Dyno", 0, 2017},     {"Dyno", 77, 2017},
    {"Aero", 1, 2016},     {"Aero", 345, 2017},     {"Office", 0, 2016},   {"Office", 93, 2017},
};

// Ten or a hundred levels in one purchase cost, add and leave behind exactly what as many single
// purchases do: the same balance to the last bit, the same statistics, levels and rates.
TEST_F(BulkBuyTest, ABulkPurchaseMatchesBuyingOneLevelAtATime) {
    for (const Case& c : kCases)
        for (const BulkBuyMode mode : {BulkBuyMode::Ten, BulkBuyMode::Hundred}) {
            const int levels = FixedLevelsOf(mode);
            SCOPED_TRACE(std::string(c.item) + " from level " + std::to_string(c.level) + " in " +
                         std::to_string(c.year) + ", " + std::to_string(levels) + " levels");
            game.year = c.year;
            game.yearMultiplier = 1.7300000190734863;
            Item item = ItemNamed(c.item);
            item.setLevel(c.level);
            ledger.RecalculateEverything();

            const BulkQuote quote = item.quote(mode);
            ASSERT_EQ(quote.levels, levels);
            // A third over the price, with a fraction, so every subtraction rounds somewhere.
            const double start = quote.cost * 1.3333333333333333 + 0.37;
            SetBalance(item, start);
            stats.Stats = {};
            EXPECT_TRUE(item.quote(mode).affordable);

            double cost = 0.0;
            double gain = 0.0;
            const double bonusBefore = item.bonus ? item.bonus() : 0.0;
            for (int i = 0; i < levels; ++i) {
                cost += item.nextCost();
                if (item.singleGain) gain += item.singleGain();
                item.buyOne();
            }
            if (item.bonus) gain = item.bonus() / bonusBefore - 1.0;
            if (std::string(c.item) == "Office") gain = item.bonus() - bonusBefore;
            const After single = Snapshot(item);
            ASSERT_EQ(single.level, c.level + levels);
            EXPECT_EQ(quote.cost, cost);
            EXPECT_EQ(quote.gain, gain);

            item.setLevel(c.level);
            ledger.RecalculateEverything();
            SetBalance(item, start);
            stats.Stats = {};
            item.buyLevels(levels);
            const After bulk = Snapshot(item);
            EXPECT_EQ(bulk.level, single.level);
            EXPECT_EQ(bulk.balance, single.balance);
            EXPECT_EQ(bulk.spent, single.spent);
            EXPECT_EQ(bulk.rpps, single.rpps);
            EXPECT_EQ(bulk.rppt, single.rppt);
            EXPECT_EQ(bulk.mps, single.mps);
            item.setLevel(0);
        }
}

// One level in bulk is the row's own figures: the next level's price and what it adds.
TEST_F(BulkBuyTest, OneLevelQuotesWhatTheRowShowsForTheNextLevel) {
    registry.FTires->SetLevel(21);
    registry.WindTunnel->SetLevel(12);
    registry.Garage->SetLevel(19);
    const BulkQuote part = BulkBuy::Quote(*registry.FTires, BulkBuyMode::One);
    EXPECT_EQ(part.cost, registry.FTires->CurrentCost());
    EXPECT_EQ(part.gain, registry.FTires->SingleRPPS());
    EXPECT_EQ(BulkBuy::Quote(*registry.Garage, BulkBuyMode::One).gain, 70.0);  // 142 − 72 per tap
    EXPECT_EQ(BulkBuy::Quote(*registry.PaintGarage, BulkBuyMode::One).gain, Building::NEXT_BONUS_STEP);
    EXPECT_EQ(BulkBuy::Quote(*registry.Office, BulkBuyMode::One).gain, 1.0);
    registry.Office->SetLevel(95);  // at 100 % already: more levels add nothing
    EXPECT_EQ(BulkBuy::Quote(*registry.Office, BulkBuyMode::Ten).gain, 0.0);
}

// Max buys what single purchases from the same balance would: a balance of exactly n levels'
// prices buys n, one short buys n − 1; with not even one affordable it quotes the next level's
// price, not affordable, and a purchase of it does nothing.
TEST_F(BulkBuyTest, MaxBuysWhatTheBalancePaysForAtTheBoundary) {
    game.year = 2017;
    game.yearMultiplier = 1.7300000190734863;
    Part& tires = *registry.FTires;
    tires.SetLevel(37);
    double twelve = 0.0;
    for (int i = 0; i < 12; ++i) twelve += tires.CostAt(37 + i);

    struct Boundary {
        double balance;
        int levels;
        bool affordable;
    };
    const double first = tires.CostAt(37);
    for (const Boundary b : {Boundary{twelve, 12, true}, Boundary{twelve - 1.0, 11, true},
                             Boundary{first, 1, true}, Boundary{first - 1.0, 1, false}}) {
        SCOPED_TRACE(b.balance);
        ledger.SetResearchPoints(b.balance);
        const BulkQuote quote = BulkBuy::Quote(tires, BulkBuyMode::Max);
        EXPECT_EQ(quote.levels, b.levels);
        EXPECT_EQ(quote.affordable, b.affordable);
        double cost = 0.0;
        for (int i = 0; i < b.levels; ++i) cost += tires.CostAt(37 + i);
        EXPECT_EQ(quote.cost, cost);

        testing::EventCounter<Parts> raised(Part::OnPartLevelChanged);
        tires.BuyLevels(quote.levels);
        EXPECT_EQ(tires.Level(), b.affordable ? 37 + b.levels : 37);
        EXPECT_EQ(raised.count, b.affordable ? 1 : 0) << "the level is set once, whatever the count";
        EXPECT_EQ(ledger.researchPoints(), b.affordable ? b.balance - cost : b.balance);
        tires.SetLevel(37);
    }
    // Ten levels with a balance one short of their price buy none.
    double ten = 0.0;
    for (int i = 0; i < 10; ++i) ten += tires.CostAt(37 + i);
    ledger.SetResearchPoints(ten - 1.0);
    EXPECT_FALSE(BulkBuy::Quote(tires, BulkBuyMode::Ten).affordable);
    tires.BuyLevels(10);
    EXPECT_EQ(tires.Level(), 37);
    EXPECT_EQ(ledger.researchPoints(), ten - 1.0);
}

// Where prices carry fractions, a balance equal to their sum may not survive the subtractions:
// Max follows the subtractions, as single purchases do, whatever the sum says.
TEST_F(BulkBuyTest, MaxCountsTheLevelsSinglePurchasesWouldBuy) {
    game.year = 2017;
    game.yearMultiplier = 1.7300000190734863;
    for (Building* building :
         {static_cast<Building*>(registry.Garage.get()), static_cast<Building*>(registry.WindTunnel.get())}) {
        SCOPED_TRACE(building->ResourcesName);
        building->SetLevel(60);
        for (const double share : {1.0, 0.999999, 1.0000001, 3.5}) {
            double balance = 0.0;
            for (int i = 0; i < 25; ++i) balance += building->CostAt(60 + i);
            balance *= share;
            const auto set = [&](double value) {
                building->CostInRP ? ledger.SetResearchPoints(value) : ledger.SetMoney(value);
            };
            set(balance);
            const int quoted = BulkBuy::Quote(*building, BulkBuyMode::Max).levels;
            int single = 0;
            while (building->CanBeBought()) {
                building->Buy();
                ++single;
            }
            EXPECT_EQ(quoted, single) << "share " << share;
            building->SetLevel(60);
        }
    }
}

// Max never goes beyond a level the load would read back, however large the balance.
TEST_F(BulkBuyTest, NoPurchaseGoesBeyondTheHighestLevelASaveHolds) {
    const auto free = [](int) { return 0.0; };
    EXPECT_EQ(BulkBuy::AffordableLevels(1.0, BulkBuy::LevelCap() - 3, 100, free), 3);
    EXPECT_EQ(BulkBuy::AffordableLevels(1.0, BulkBuy::LevelCap(), 1, free), 0);
    EXPECT_EQ(BulkBuy::LevelsFor(BulkBuyMode::Max, 1.0, BulkBuy::LevelCap() - 3, free), 3);
}

}  // namespace
}  // namespace vantrel
