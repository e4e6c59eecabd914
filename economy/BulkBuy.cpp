#include "economy/BulkBuy.h"

#include <algorithm>

#include "economy/Building.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "flow/RecordValidation.h"

namespace vantrel {

namespace {

// The price and affordability part of a quote; the gain is the caller's.
BulkQuote PricedQuote(BulkBuyMode mode, double balance, int level, const std::function<double(int)>& costAt) {
    BulkQuote quote;
    quote.levels = BulkBuy::LevelsFor(mode, balance, level, costAt);
    // Summed in level order, the order single purchases pay them in.
    for (int i = 0; i < quote.levels; ++i) quote.cost += costAt(level + i);
    quote.affordable = BulkBuy::AffordableLevels(balance, level, quote.levels, costAt) == quote.levels;
    return quote;
}

}  // namespace

int BulkBuy::LevelCap() { return RecordValidation::MAX_LEVEL; }

int BulkBuy::AffordableLevels(double balance, int level, int wanted,
                              const std::function<double(int)>& costAt) {
    const int limit = std::min(wanted, std::max(0, LevelCap() - level));
    int levels = 0;
    // Not the balance against the summed prices: subtracting one price at a time is what single
    // purchases do, and at large magnitudes the two can differ in the last digit.
    for (; levels < limit; ++levels) {
        const double cost = costAt(level + levels);
        if (!(balance >= cost)) break;
        balance = balance - cost;
    }
    return levels;
}

int BulkBuy::LevelsFor(BulkBuyMode mode, double balance, int level,
                       const std::function<double(int)>& costAt) {
    if (mode != BulkBuyMode::Max) return FixedLevelsOf(mode);
    return std::max(1, AffordableLevels(balance, level, LevelCap(), costAt));
}

BulkQuote BulkBuy::Quote(const Part& part, BulkBuyMode mode) {
    const auto costAt = [&part](int level) { return part.CostAt(level); };
    BulkQuote quote = PricedQuote(mode, MoneyController::Instance()->researchPoints(), part.Level(), costAt);
    for (int i = 0; i < quote.levels; ++i) quote.gain += part.YieldAt(part.Level() + i);
    return quote;
}

BulkQuote BulkBuy::Quote(const Sponsor& sponsor, BulkBuyMode mode) {
    const auto costAt = [&sponsor](int level) { return sponsor.CostAt(level); };
    BulkQuote quote =
        PricedQuote(mode, MoneyController::Instance()->researchPoints(), sponsor.Level(), costAt);
    for (int i = 0; i < quote.levels; ++i) quote.gain += sponsor.YieldAt(sponsor.Level() + i);
    return quote;
}

BulkQuote BulkBuy::Quote(const Building& building, BulkBuyMode mode) {
    const MoneyController& ledger = *MoneyController::Instance();
    const double balance = building.CostInRP ? ledger.researchPoints() : ledger.money();
    const auto costAt = [&building](int level) { return building.CostAt(level); };
    BulkQuote quote = PricedQuote(mode, balance, building.Level(), costAt);
    quote.gain = BuildingGain(building, quote.levels);
    return quote;
}

double BulkBuy::BuildingGain(const Building& building, int levels) {
    const int from = building.Level();
    switch (building.Type) {
        case Buildings::Garage: {
            // What each level adds per tap, summed: the figures the row shows one level at a time.
            const auto& garage = static_cast<const GarageBuilding&>(building);
            double gain = 0.0;
            double before = garage.CalculateCurrencyEarnings(from);
            for (int i = 1; i <= levels; ++i) {
                const double after = garage.CalculateCurrencyEarnings(from + i);
                gain += after - before;
                before = after;
            }
            return gain;
        }
        case Buildings::Paint:
        case Buildings::Dyno:
        case Buildings::Aero:
            // The bonus each multiplies its income by grows by this factor; 0.02 for one level,
            // the next-level figure the row shows.
            return Building::BonusMultiplier(from + levels) / Building::BonusMultiplier(from) - 1.0;
        case Buildings::Office:
            return static_cast<double>(OfficeBuilding::BonusAt(from + levels) -
                                       OfficeBuilding::BonusAt(from));
    }
    return 0.0;
}

}  // namespace vantrel
