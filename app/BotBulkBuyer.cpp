/*
 * Picks how many levels the bot buys at once and finds the toggle button that selects that amount.
 * Choose works on quotes alone, while Segment searches the UI for the toggle belonging to a given
 * buy button.
 */
#include "app/BotBulkBuyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "ui/UIController.h"

namespace app {

using vantrel::BulkBuyMode;

BulkBuyMode BotBulkBuyer::Choose(const Quotes& quotes, double runnerUpValue) {
    if (!quotes) return BulkBuyMode::One;
    for (const BulkBuyMode mode : {BulkBuyMode::Max, BulkBuyMode::Hundred, BulkBuyMode::Ten}) {
        // Larger modes are tried first. A gain of 30 for a cost of 10 is worth 3 and wins against
        // a runner-up of 2.5; at a cost of 20 it is worth 1.5, and the next smaller mode is tried.
        const vantrel::BulkQuote quote = quotes(mode);
        if (quote.affordable && quote.levels > 1 && quote.cost > 0.0 &&
            quote.gain / quote.cost >= runnerUpValue)
            return mode;
    }
    return BulkBuyMode::One;
}

const engine::Button* BotBulkBuyer::Segment(const vantrel::UIController& ui, const engine::Button& buyButton,
                                            BulkBuyMode mode) {
    for (const vantrel::UIController::BulkBuyToggle& toggle : ui.BulkBuyToggles) {
        // The mode's enum value is the index into the toggle.
        const engine::Button* segment = toggle[static_cast<size_t>(mode)];
        // The toggle stands in the panel's content area, beside the list that holds the row.
        const engine::Transform* strip =
            segment != nullptr ? segment->gameObject().transform().parent() : nullptr;
        const engine::Transform* content = strip != nullptr ? strip->parent() : nullptr;
        // Climbs from the buy button until it meets the toggle's content area; a missing segment
        // or parent skips to the next toggle.
        for (const engine::Transform* t = &buyButton.gameObject().transform();
             t != nullptr && content != nullptr; t = t->parent())
            if (t == content) return segment;
    }
    return nullptr;
}

}  // namespace app
