// The autoplayer's tally of what the team bought while it played: levels of car parts, sponsors
// and buildings and the specialists hired, with what they cost, read from the economy's level
// events, so that every purchase counts, the tutorial guide's included, and a bulk purchase
// counts every level it bought.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/Constants.h"
#include "engine/core/Event.h"

namespace app {

// Owned by the Bot. It listens from the first frame the bot plays after the load: the load's own
// level changes, and whatever set the levels before the bot began, are no purchases.
class BotPurchases {
public:
    enum Kind { Parts, Specialists, Sponsors, BuildingLevels };
    static constexpr int KINDS = BuildingLevels + vantrel::Constants::BUILDINGS_COUNT;

    BotPurchases();
    BotPurchases(const BotPurchases&) = delete;
    BotPurchases& operator=(const BotPurchases&) = delete;

    // Called at the start of every frame the bot plays: begins the tally once the game is loaded.
    void Notice();
    bool counting() const { return counting_; }

    int bought(int kind) const { return bought_[static_cast<size_t>(kind)]; }
    int boughtTotal() const;
    double rpSpent() const { return rpSpent_; }
    double moneySpent() const { return moneySpent_; }
    // "bought 11 parts, 0 specialists, 0 sponsor levels and building levels garage 2 ... for 1234 RP
    // and 0 money"
    std::string Summary() const;

private:
    void Add(int kind, int levels, double cost, bool inRP);
    // `extra`: the levels a bulk purchase bought beyond the one its level change stood for.
    void OnPartLevels(vantrel::Parts type, int levels, bool extra);
    void OnSponsorLevels(int id, int levels, bool extra);
    void OnBuildingLevels(vantrel::Buildings type, int levels, bool extra);
    void OnHired(vantrel::Parts part);

    bool counting_ = false;
    std::vector<bool> hired_;  // by specialist ID, as they stood when the tally began
    std::array<int, KINDS> bought_{};
    double rpSpent_ = 0.0;
    double moneySpent_ = 0.0;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app
