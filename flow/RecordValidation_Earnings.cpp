// The earnings check: the record's items built with the game's own classes, as the load builds
// them, and every yield they give over a day held against the largest double.
#include <algorithm>
#include <array>
#include <cmath>

#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "flow/RecordValidation.h"

namespace vantrel {

namespace {

// A day of `perSecond` is a number the game can still hold.
bool DayFits(double perSecond) { return std::isfinite(perSecond * RecordValidation::DAY_SECONDS); }

std::string Number(double value) { return record::Json(value).dump(); }

// One yield of the record's items and the level member it comes from.
struct Yield {
    std::string_view member;
    double amount;  // per second; the garage's per tap, the bonus buildings' multipliers
};
struct YieldGroup {
    std::vector<Yield> yields;
    bool summed = false;  // the ledger adds these up into one rate
};

std::array<YieldGroup, 3> Yields(const StateController& registry) {
    const auto building = [](Buildings type) {
        return SaveClass::BUILDING_LEVEL_NAMES[static_cast<size_t>(type)];
    };
    // The multipliers first: when one of them is beyond a double, its building is the cause.
    YieldGroup buildings{{{building(Buildings::Paint), registry.PaintGarage->multiplier()},
                          {building(Buildings::Aero), registry.WindTunnel->multiplier()},
                          {building(Buildings::Dyno), registry.Dyno->Multiplier()},
                          {building(Buildings::Garage), registry.Garage->CurrentRPPT}},
                         false};
    YieldGroup parts{{}, true};
    for (const Part* part : registry.AllCarParts)
        parts.yields.push_back(
            {SaveClass::PART_LEVEL_NAMES[static_cast<size_t>(part->Type)], part->CurrentRPPS()});
    YieldGroup sponsors{{}, true};
    for (const Sponsor* sponsor : registry.AllSponsors)
        sponsors.yields.push_back(
            {SaveClass::SPONSOR_LEVEL_NAMES[static_cast<size_t>(sponsor->ID)], sponsor->CurrentMPS()});
    return {std::move(buildings), std::move(parts), std::move(sponsors)};
}

// The member to blame when a day of the earnings does not fit: the first yield that does not fit
// alone, else the largest of a sum that does not.
std::optional<std::string_view> Unfit(const StateController& registry) {
    const auto groups = Yields(registry);
    for (const YieldGroup& group : groups)
        for (const Yield& yield : group.yields)
            if (!DayFits(yield.amount)) return yield.member;
    for (const YieldGroup& group : groups) {
        if (!group.summed || group.yields.empty()) continue;
        double sum = 0;
        for (const Yield& yield : group.yields) sum += yield.amount;
        const auto largest =
            std::max_element(group.yields.begin(), group.yields.end(),
                             [](const Yield& a, const Yield& b) { return a.amount < b.amount; });
        if (!DayFits(sum)) return largest->member;
    }
    return std::nullopt;
}

int LevelOf(const SaveClass& record, std::string_view member) {
    const auto find = [&](const auto& names, const auto& levels) -> std::optional<int> {
        const auto it = std::find(names.begin(), names.end(), member);
        if (it == names.end()) return std::nullopt;
        return levels[static_cast<size_t>(it - names.begin())];
    };
    if (auto level = find(SaveClass::PART_LEVEL_NAMES, record.partLevels)) return *level;
    if (auto level = find(SaveClass::BUILDING_LEVEL_NAMES, record.buildingLevels)) return *level;
    return find(SaveClass::SPONSOR_LEVEL_NAMES, record.sponsorLevels).value_or(0);
}

// While it lives, the items' static events reach no one and the parts' shared totals are the
// running game's again afterwards: what the check's own items do stays in its own world.
class QuietGame {
public:
    QuietGame()
        : parts_(Part::OnPartLevelChanged.Mute()),
          buildings_(Building::OnBuildingLevelChanged.Mute()),
          sponsors_(Sponsor::OnSponsorBought.Mute()),
          people_(Person::OnPersonBought.Mute()) {}
    QuietGame(const QuietGame&) = delete;
    QuietGame& operator=(const QuietGame&) = delete;
    ~QuietGame() {
        Part::totalWeight = totalWeight_;
        Part::onePartMultiplier = onePartMultiplier_;
        Part::totalSpeedBonus = totalSpeedBonus_;
    }

private:
    Part::OnPartLevelChangedEvent::Muted parts_;
    Building::OnBuildingLevelChangedEvent::Muted buildings_;
    Sponsor::OnSponsorBoughtEvent::Muted sponsors_;
    Person::OnPersonBoughtEvent::Muted people_;
    float totalWeight_ = Part::totalWeight;
    float onePartMultiplier_ = Part::onePartMultiplier;
    float totalSpeedBonus_ = Part::totalSpeedBonus;
};

}  // namespace

std::optional<RecordValidation::Problem> RecordValidation::CheckEarnings(const SaveClass& record) {
    // What the load credits for the time away: a day of the saved rates on top of the balances.
    const struct {
        std::string_view member;
        double rate, balance;
    } saved[] = {{"RPps", record.RPps, record.RP}, {"Moneyps", record.Moneyps, record.Money}};
    for (const auto& [member, rate, balance] : saved) {
        if (!std::isfinite(balance + rate * DAY_SECONDS)) {
            return Problem{std::string(member), std::string(member) + " is " + Number(rate) +
                                                    ": a day of it must stay a finite balance"};
        }
    }

    // The items as the load makes them (FillItems), in a world that has only what they read; a
    // running game (an import from the clipboard) neither hears them nor sees its totals change.
    const QuietGame quiet;
    engine::World world;
    engine::GameObject& object = world.scene().CreateObject("RecordEarnings");
    GameController& game = object.AddComponent<GameController>();
    object.AddComponent<MoneyController>();
    StateController& registry = object.AddComponent<StateController>();
    registry.CreateItems();
    for (int id = 0; id < Constants::PEOPLE_COUNT; ++id)
        registry.NamedPerson(id)->bought = record.peopleBought[static_cast<size_t>(id)];
    registry.CreateAllPeople();
    // Levels beyond the bound are refused before this; clamped here so that no call can hang.
    const auto level = [](int saved) { return std::clamp(saved, 0, MAX_LEVEL); };
    const auto building = [&](Buildings type) {
        return level(record.buildingLevels[static_cast<size_t>(type)]);
    };
    game.resetBonus = 1.0;
    registry.PaintGarage->SetLevel(building(Buildings::Paint));
    registry.WindTunnel->SetLevel(building(Buildings::Aero));
    registry.Dyno->SetLevel(building(Buildings::Dyno));
    registry.Office->SetLevel(building(Buildings::Office));
    registry.Garage->SetLevel(building(Buildings::Garage));
    for (int type = 0; type < Constants::PARTS_COUNT; ++type)
        registry.NamedPart(static_cast<Parts>(type))
            ->SetLevel(level(record.partLevels[static_cast<size_t>(type)]));
    for (int id = 0; id < Constants::SPONSORS_COUNT; ++id)
        registry.NamedSponsor(id)->SetLevel(level(record.sponsorLevels[static_cast<size_t>(id)]));
    registry.CreateAllSponsors();
    registry.CreateAllCarParts();
    registry.CreateAllBuildigns();

    // Without the reset bonus first, so that a level is blamed for what its level does.
    if (const auto member = Unfit(registry)) {
        return Problem{std::string(*member),
                       std::string(*member) + " is " + std::to_string(LevelOf(record, *member)) +
                           ": the earnings at this level pass the largest number the game can hold"};
    }
    game.resetBonus = std::max(record.resetBonus, 1.0);
    registry.Garage->RecalculateCurrencyEarnings();
    if (Unfit(registry)) {
        return Problem{"resetBonus",
                       "resetBonus is " + Number(record.resetBonus) +
                           ": the earnings it multiplies pass the largest number the game can hold"};
    }
    return std::nullopt;
}

}  // namespace vantrel
