// Bulk buying: what n more levels of a car part, sponsor or building cost and add, and how many
// levels a balance pays for. Every figure is the one buying a level at a time would give: the
// same per-level prices, paid in the same order from the same balance.
#pragma once

#include <functional>

#include "economy/BulkBuyMode.h"

namespace vantrel {

class Building;
class Part;
class Sponsor;

// What a press of an upgrade button would buy in a mode: `levels` levels for `cost` (their
// prices summed from the current level up), adding `gain`, and whether the balance pays for all
// of them now. Max quotes as many levels as the balance pays for, but never fewer than one: with
// not even one affordable it quotes the next level, not affordable.
struct BulkQuote {
    int levels = 1;
    double cost = 0.0;
    // Parts: research points per second; sponsors: money per second; the garage: research points
    // per tap; the paint garage, dyno and wind tunnel: the factor by which their bonus grows,
    // minus one (0.02 for one level); the office: percentage points of income while away.
    double gain = 0.0;
    bool affordable = false;
};

// Stateless; reads the items and the ledger of the current world.
class BulkBuy {
public:
    // Levels above this are never bought, so the load can always read a level back.
    static int LevelCap();

    // How many of the `wanted` levels after `level` a balance pays for when bought one at a time:
    // each price checked against what is left, then taken off it. `costAt(l)` is the price of
    // the level after l. Stops at the first one it cannot pay and at LevelCap.
    static int AffordableLevels(double balance, int level, int wanted,
                                const std::function<double(int)>& costAt);

    static BulkQuote Quote(const Part& part, BulkBuyMode mode);
    static BulkQuote Quote(const Sponsor& sponsor, BulkBuyMode mode);
    static BulkQuote Quote(const Building& building, BulkBuyMode mode);

    // The levels a press buys in `mode` for an item whose next prices are `costAt`: the fixed
    // count, or for Max what the balance pays for (at least one).
    static int LevelsFor(BulkBuyMode mode, double balance, int level,
                         const std::function<double(int)>& costAt);

    // The gain of `levels` more levels of a building from its current level, as BulkQuote says.
    static double BuildingGain(const Building& building, int levels);
};

}  // namespace vantrel
