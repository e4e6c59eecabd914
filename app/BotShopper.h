// The autoplayer's shopping: inside a building it opens the upgrade panels with their tabs, reads
// the rows on offer, and buys the one that adds the most research points per second for what it
// costs, with a touch on the row's buy button. What was bought is BotPurchases' to count.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/BulkBuy.h"
#include "economy/Constants.h"

namespace engine {
class Button;
class GameObject;
class Input;
class World;
}  // namespace engine

namespace app {

class BotFinger;

// Lives as long as the Bot. The economy is read only to weigh the rows (what a level adds, what
// it costs); every purchase is a touch on a button the bot can see, so a row that is hidden,
// disabled or scrolled out of sight is bought only once a finger has brought it into view.
class BotShopper {
public:
    // One thing a row sells, as the bot weighs it.
    struct Offer {
        vantrel::Buildings building;  // whose panel holds the row
        int shelf = 0;                // which of the building's tabs
        const engine::Button* button = nullptr;
        double cost = 0.0;
        bool inRP = true;            // false: paid in money
        double gain = 0.0;           // research points per second it adds; money per second counts the same
        // What a press buys in each bulk mode, its gain in the measure above; none for a hire.
        std::function<vantrel::BulkQuote(vantrel::BulkBuyMode)> quote;
        double Value() const { return gain / cost; }
    };
    // What can be bought now with the balances in hand, in the panels that would open: rows shown,
    // the paint garage's and the dyno's once owned. `tapsPerSecond` weighs a level of research
    // points per tap.
    static std::vector<Offer> Affordable(engine::World& world, double tapsPerSecond);
    // The building to visit next: where the best purchase in money waits, else the best one in
    // research points; the garage when nothing is affordable.
    static vantrel::Buildings Destination(engine::World& world, double tapsPerSecond);

    // Starts shopping in the building the camera is in; Step does the rest.
    void Begin(vantrel::Buildings building, double time);
    bool Shopping() const { return phase_ != Phase::Idle; }
    // One frame of shopping: at most one touch. False once the panels are closed again.
    bool Step(engine::World& world, engine::Input& input, BotFinger& finger, double time,
              double tapsPerSecond);

private:
    enum class Phase { Idle, Choose, Opening, Aiming, Pressing, Checking, Closing };

    void Choose(engine::World& world, engine::Input& input, BotFinger& finger, double time,
                double tapsPerSecond);
    void Aim(engine::Input& input, BotFinger& finger, double time);
    void Close(engine::World& world, engine::Input& input, BotFinger& finger, double time);
    void Wait(double time, double seconds) { until_ = time + seconds; }
    // Bulk buying: the count for the pick, and one tap on its panel's toggle when it shows another.
    void ChooseBulkMode(const std::vector<Offer>& offers);
    bool ShowBulkMode(engine::World& world, engine::Input& input, BotFinger& finger, double time);

    Phase phase_ = Phase::Idle;
    vantrel::Buildings building_ = vantrel::Buildings::Garage;
    std::optional<Offer> chosen_;
    vantrel::BulkBuyMode bulkMode_ = vantrel::BulkBuyMode::One;  // what the pick's press buys
    int purchasesLeft_ = 0;
    int swipesLeft_ = 0;
    double until_ = 0.0;
    double pressDeadline_ = 0.0;
};

}  // namespace app
