/*
 * Keeps running counts and costs of purchases by listening to the economy's events. The
 * constructor subscribes, but the handlers drop every event until Notice has found the game loaded
 * and recorded who is already hired. After that each handler looks the item up in the
 * StateController, prices the levels with CostBelow and books them through Add, which Summary
 * later prints.
 */
#include "app/BotPurchases.h"

#include <cstdio>

#include "economy/Building.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "flow/LoadedEverything.h"

namespace app {

namespace {

// What the `levels` levels below `level` cost, the prices taken as the purchase paid them. The
// level change counts the top level bought; the extra levels that follow it lie below that one.
template <class Item>
double CostBelow(const Item& item, int level, int levels) {
    // A single purchase from level 4 to 5 adds CostAt(4). Ten levels from 4 raise both events at
    // level 14: the level change adds CostAt(13), and the nine extra levels, counted below 13, add
    // CostAt(4) to CostAt(12), so each price is taken once.
    double cost = 0.0;
    for (int k = level - levels; k < level; ++k) cost += item.CostAt(k);
    return cost;
}

}  // namespace

// A purchase raises one level change for all its levels; a bulk one follows it with the levels
// beyond the first. At both the item already stands at its new level.
BotPurchases::BotPurchases() {
    using vantrel::Building;
    using vantrel::Part;
    using vantrel::Sponsor;
    // The callbacks capture this, so the object must stay at one address while subscribed; the
    // deleted copy operations ensure that.
    subscriptions_.push_back(
        Part::OnPartLevelChanged.Subscribe([this](vantrel::Parts type) { OnPartLevels(type, 1, false); }));
    subscriptions_.push_back(Part::OnExtraLevelsBought.Subscribe(
        [this](vantrel::Parts type, int extra) { OnPartLevels(type, extra, true); }));
    subscriptions_.push_back(
        Sponsor::OnSponsorBought.Subscribe([this](int id) { OnSponsorLevels(id, 1, false); }));
    subscriptions_.push_back(Sponsor::OnExtraLevelsBought.Subscribe(
        [this](int id, int extra) { OnSponsorLevels(id, extra, true); }));
    subscriptions_.push_back(Building::OnBuildingLevelChanged.Subscribe(
        [this](vantrel::Buildings type) { OnBuildingLevels(type, 1, false); }));
    subscriptions_.push_back(Building::OnExtraLevelsBought.Subscribe(
        [this](vantrel::Buildings type, int extra) { OnBuildingLevels(type, extra, true); }));
    subscriptions_.push_back(
        vantrel::Person::OnPersonBought.Subscribe([this](vantrel::Parts part) { OnHired(part); }));
}

void BotPurchases::Notice() {
    // Safe to call every frame: it does its work once, and keeps trying until both the load and
    // the registry are there.
    if (counting_ || !vantrel::LoadedEverything()) return;
    const vantrel::StateController* registry = vantrel::StateController::Instance();
    if (registry == nullptr) return;
    // The snapshot lets OnHired tell a new specialist from those hired before the tally. IDs serve
    // as indices, so they must not be negative, but they may come in any order because the list
    // grows as needed.
    for (const vantrel::Person* person : registry->AllPeople) {
        if (hired_.size() <= static_cast<size_t>(person->ID))
            hired_.resize(static_cast<size_t>(person->ID) + 1);
        hired_[static_cast<size_t>(person->ID)] = person->bought;
    }
    counting_ = true;
}

// The kind must be below KINDS, as it indexes bought_ directly. The flag picks which of the two
// currency totals grows.
void BotPurchases::Add(int kind, int levels, double cost, bool inRP) {
    bought_[static_cast<size_t>(kind)] += levels;
    (inRP ? rpSpent_ : moneySpent_) += cost;
}

void BotPurchases::OnPartLevels(vantrel::Parts type, int levels, bool extra) {
    const vantrel::StateController* registry = vantrel::StateController::Instance();
    const vantrel::Part* part = counting_ && registry != nullptr ? registry->NamedPart(type) : nullptr;
    if (part == nullptr) return;
    // For the extra levels the count starts one level lower, because the top level was already
    // booked by the level change.
    Add(Parts, levels, CostBelow(*part, part->Level() - (extra ? 1 : 0), levels), true);
}

void BotPurchases::OnSponsorLevels(int id, int levels, bool extra) {
    const vantrel::StateController* registry = vantrel::StateController::Instance();
    const vantrel::Sponsor* sponsor = counting_ && registry != nullptr ? registry->NamedSponsor(id) : nullptr;
    if (sponsor == nullptr) return;
    Add(Sponsors, levels, CostBelow(*sponsor, sponsor->Level() - (extra ? 1 : 0), levels), true);
}

void BotPurchases::OnBuildingLevels(vantrel::Buildings type, int levels, bool extra) {
    const vantrel::StateController* registry = vantrel::StateController::Instance();
    if (!counting_ || registry == nullptr) return;
    for (const vantrel::Building* building : registry->AllBuildings)
        if (building->Type == type)
            Add(BuildingLevels + static_cast<int>(type), levels,
                CostBelow(*building, building->Level() - (extra ? 1 : 0), levels), building->CostInRP);
}

void BotPurchases::OnHired(vantrel::Parts part) {
    const vantrel::StateController* registry = vantrel::StateController::Instance();
    if (!counting_ || registry == nullptr) return;
    // The event names the part, not the specialist: the one of its specialists newly hired.
    for (const vantrel::Person* person : registry->AllPeople) {
        const auto id = static_cast<size_t>(person->ID);
        // An ID beyond the end of hired_ counts as not yet hired, and the size test must come
        // first to keep the index in range. With two specialists on a part, one of them hired
        // earlier, only the other passes.
        if (person->PartToUpgrade != part || !person->bought || (id < hired_.size() && hired_[id])) continue;
        if (hired_.size() <= id) hired_.resize(id + 1);
        // Marked at once, so that a later event for the same part does not book this specialist
        // again.
        hired_[id] = true;
        Add(Specialists, 1, person->CurrentCost(), false);
    }
}

// Adds levels and hires alike, one for each, whatever they cost.
int BotPurchases::boughtTotal() const {
    int total = 0;
    for (const int count : bought_) total += count;
    return total;
}

std::string BotPurchases::Summary() const {
    char line[240];
    // The building names follow the order of the type values, so a change in that enum must be
    // matched here. Large sums are written out digit by digit, and snprintf cuts the text at 239
    // characters rather than overrunning the buffer.
    std::snprintf(line, sizeof line,
                  "bought %d parts, %d specialists, %d sponsor levels and building levels garage %d, paint "
                  "garage %d, dyno %d, wind tunnel %d, office %d for %.0f RP and %.0f money",
                  bought(Parts), bought(Specialists), bought(Sponsors), bought(BuildingLevels),
                  bought(BuildingLevels + 1), bought(BuildingLevels + 2), bought(BuildingLevels + 3),
                  bought(BuildingLevels + 4), rpSpent_, moneySpent_);
    return line;
}

}  // namespace app
