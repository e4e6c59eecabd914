// The autoplayer's use of bulk buying: how many levels of its pick one press should buy, and the
// toggle segment it taps for that.
#pragma once

#include <functional>

#include "economy/BulkBuy.h"

namespace engine {
class Button;
}

namespace vantrel {
class UIController;
}

namespace app {

// Stateless. A bulk purchase pays ever higher prices for levels that add little more each, so it
// is the better buy only while the levels it adds, taken together, still earn more for their
// price than the next best thing on offer would.
class BotBulkBuyer {
public:
    // A pick's quote in a mode, its gain in the shopper's measure (research points per second).
    using Quotes = std::function<vantrel::BulkQuote(vantrel::BulkBuyMode)>;

    // The largest of Max, x100 and x10 that is affordable, buys more than one level and earns at
    // least `runnerUpValue` (gain per cost) on average; x1 otherwise, and for a pick with no quotes.
    static vantrel::BulkBuyMode Choose(const Quotes& quotes, double runnerUpValue);

    // The segment of the toggle in the panel that holds `buyButton`, for `mode`; nullptr when the
    // panel has no toggle.
    static const engine::Button* Segment(const vantrel::UIController& ui, const engine::Button& buyButton,
                                         vantrel::BulkBuyMode mode);
};

}  // namespace app
