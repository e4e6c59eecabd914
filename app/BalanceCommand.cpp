/*
 * Turns the arguments of the balance subcommand into BalanceOptions and writes the sheet from
 * them. The small parsers check each option while CLI11 reads the command line; the subcommand's
 * final callback then turns the level range and the hire word into option fields, which Run hands
 * on to WriteBalanceSheet. That builds a world of its own, sets the chosen levels and hires, and
 * moves one levelled item at a time through the range, putting its level back before the next item
 * is listed.
 */
#include "app/BalanceCommand.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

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
#include "engine/core/World.h"
#include "flow/GameController.h"

namespace app {

namespace {

using namespace vantrel;

// from_chars skips no spaces and takes no plus sign, and it reports an empty text or a number too
// large for int as an error. Comparing the end pointer rejects trailing characters, so "12x" fails
// although 12 was read.
std::optional<int> ParseLevel(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// Splits at the first "..", so "0..100" gives 0 and 100. "1...5" fails because the second half is
// ".5", and "5..3" fails because the range runs backwards. Equal ends are a range of one level.
std::optional<std::pair<int, int>> ParseLevelRange(std::string_view text) {
    const size_t dots = text.find("..");
    if (dots == std::string_view::npos) return std::nullopt;
    const auto first = ParseLevel(text.substr(0, dots));
    const auto last = ParseLevel(text.substr(dots + 2));
    if (!first || !last || *first > *last) return std::nullopt;
    return std::pair(*first, *last);
}

// strtod stops quietly at the first character it can't use, so the end pointer must reach the end
// of the text. A number too large, such as 1e999, comes back as infinity and is turned down by
// isfinite, as is a typed "inf" or "nan".
std::optional<double> ParsePositive(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0.0)
        return std::nullopt;
    return value;
}

std::optional<HireChoice> ParseHire(std::string_view text) {
    if (text == "none") return HireChoice::None;
    if (text == "first") return HireChoice::First;
    if (text == "both") return HireChoice::Both;
    return std::nullopt;
}

// A CLI11 check from a parser: empty when the text parses, else the one line to show.
template <class Parser>
CLI::Validator Accepts(Parser parse, std::string what, std::string name) {
    // The lambda holds copies of the parser and the wording because CLI11 keeps the validator
    // after this function returns. The parsed value is dropped here: the check only accepts or
    // refuses the text.
    return CLI::Validator(
        [parse, what](std::string& text) -> std::string {
            return parse(text) ? std::string() : "needs " + what + ", not '" + text + "'";
        },
        std::move(name));
}

void Row(std::ostream& out, std::string_view item, int level, double cost, double current, double next) {
    char numbers[128];
    // Seventeen significant digits are enough to read back the same double. Each number takes at
    // most 24 characters, so three of them with two tabs fit the buffer.
    std::snprintf(numbers, sizeof numbers, "%.17g\t%.17g\t%.17g", cost, current, next);
    out << item << '\t' << level << '\t' << numbers << '\n';
}

void HireSpecialists(StateController& registry, HireChoice hire) {
    if (hire == HireChoice::None) return;
    // A part's first specialist is the one with the lower ID.
    std::set<Parts> seen;
    // Walking the IDs upwards makes the result independent of the order of AllPeople. If IDs 3 and
    // 7 share a part, 3 is inserted first and counts as its first specialist; 7 is then bought
    // only under Both, and under First its flag is set to false.
    for (int id = 0; id < Constants::PEOPLE_COUNT; ++id) {
        for (Person* person : registry.AllPeople) {
            if (person->ID != id) continue;
            const bool first = seen.insert(person->PartToUpgrade).second;
            person->bought = first || hire == HireChoice::Both;
        }
    }
}

// Reads the building as it stands, so the caller sets the level first. The unit differs by type:
// the garage gives its CurrentRPPT, the others a multiplier or a bonus.
double BuildingCurrent(const StateController& registry, Buildings type) {
    switch (type) {
        case Buildings::Garage:
            return registry.Garage->CurrentRPPT;
        case Buildings::Paint:
            return registry.PaintGarage->multiplier();
        case Buildings::Dyno:
            return registry.Dyno->Multiplier();
        case Buildings::Aero:
            return registry.WindTunnel->multiplier();
        case Buildings::Office:
            return registry.Office->CurrentBonus();
    }
    return 0.0;
}

double BuildingNext(const StateController& registry, Buildings type) {
    switch (type) {
        case Buildings::Garage:
            return registry.Garage->SingleRPPT();
        case Buildings::Paint:
            return registry.PaintGarage->NextMultiplier();
        case Buildings::Dyno:
            return registry.Dyno->NextMultiplier();
        case Buildings::Aero:
            return registry.WindTunnel->NextMultiplier();
        case Buildings::Office:
            return 1.0;  // one more percent a level
    }
    return 0.0;
}

// Every level of the chosen range, counted in 64 bits so that a range ending at the largest int
// still ends.
template <class Visit>
void ForEachLevel(const BalanceOptions& options, Visit visit) {
    for (long long level = options.firstLevel; level <= options.lastLevel; ++level)
        visit(static_cast<int>(level));
}

}  // namespace

int WriteBalanceSheet(const BalanceOptions& options, std::ostream& out) {
    // A world of its own with the three controllers the items read, filled as the load fills it.
    engine::World world;
    engine::GameObject& object = world.scene().CreateObject("Balance");
    GameController& game = object.AddComponent<GameController>();
    object.AddComponent<MoneyController>();
    StateController& registry = object.AddComponent<StateController>();
    // Without a year multiplier the controller keeps the year and factor it was created with.
    if (options.yearMultiplier) {
        game.year = 2017;
        game.yearMultiplier = *options.yearMultiplier;
    }
    game.resetBonus = options.resetBonus;
    registry.CreateItems();
    registry.CreateAllPeople();
    registry.CreateAllCarParts();
    registry.CreateAllBuildigns();
    registry.CreateAllSponsors();
    // The building pointers and the people exist only after the Create calls above. Setting levels
    // and hires before the first row means the whole sheet is computed with them in place.
    registry.WindTunnel->SetLevel(options.windTunnelLevel);
    registry.Dyno->SetLevel(options.dynoLevel);
    registry.PaintGarage->SetLevel(options.paintGarageLevel);
    HireSpecialists(registry, options.hire);

    out << "item\tlevel\tcost\tcurrent\tnext\n";
    for (Part* part : registry.AllCarParts) {
        ForEachLevel(options, [&](int level) {
            part->SetLevel(level);
            Row(out, NameOf(part->Type), level, part->CurrentCost(), part->CurrentRPPS(), part->SingleRPPS());
        });
        // Otherwise the part would keep the last level of the range while the items after it are
        // listed.
        part->SetLevel(0);
    }
    for (Building* building : registry.AllBuildings) {
        const int chosenLevel = building->Level();
        ForEachLevel(options, [&](int level) {
            building->SetLevel(level);
            Row(out, NameOf(building->Type), level, building->CurrentCost(),
                BuildingCurrent(registry, building->Type), BuildingNext(registry, building->Type));
        });
        // The paint garage, dyno and wind tunnel go back to the levels the options chose.
        building->SetLevel(chosenLevel);
    }
    for (Sponsor* sponsor : registry.AllSponsors) {
        // IDs count from 0 and the sheet's names from 1, so ID 0 is listed as S1.
        const std::string item = "S" + std::to_string(sponsor->ID + 1);
        ForEachLevel(options, [&](int level) {
            sponsor->SetLevel(level);
            Row(out, item, level, sponsor->CurrentCost(), sponsor->CurrentMPS(), sponsor->SingleMPS());
        });
        sponsor->SetLevel(0);
    }
    for (const Person* person : registry.AllPeople) {
        // People have no levels: each gets a single row at level 0 whatever the range, with the
        // same bonus as current and next.
        const double bonus = person->BonusToGet;
        Row(out, StateController::PersonFieldName(person->ID), 0, person->CurrentCost(), bonus, bonus);
    }
    return 0;
}

// CLI11 keeps references to the members bound here, and the callback keeps this, so the object
// must stay at its address until the command line has been parsed.
BalanceCommand::BalanceCommand(CLI::App& cli)
    : subcommand_(
          cli.add_subcommand("balance", "Print the cost and yield curves of every item (tab-separated)")) {
    CLI::App& sub = *subcommand_;
    sub.add_option("--levels", levels_, "Levels to list, as A..B (default 0..100)")
        ->check(Accepts(ParseLevelRange, "a range A..B of levels with 0 <= A <= B", "A..B"));
    sub.add_option("--year-multiplier", options_.yearMultiplier,
                   "Price factor of the second year; lists year 2017 (default: year 2016)")
        ->check(Accepts(ParsePositive, "a positive number", "X"));
    sub.add_option("--reset-bonus", options_.resetBonus, "Earnings factor of the resets (default 1)")
        ->check(Accepts(ParsePositive, "a positive number", "X"));
    const auto level = Accepts(ParseLevel, "a level, a whole number from 0", "L");
    sub.add_option("--wind-tunnel", options_.windTunnelLevel, "Wind tunnel level (default 0)")->check(level);
    sub.add_option("--dyno", options_.dynoLevel, "Dyno level (default 0)")->check(level);
    sub.add_option("--paint-garage", options_.paintGarageLevel, "Paint garage level (default 0)")
        ->check(level);
    sub.add_option("--hire", hire_, "Specialists hired for every part: none, first or both (default none)")
        ->check(Accepts(ParseHire, "none, first or both", "none|first|both"));
    // Checked texts only reach here, so the parses below cannot fail.
    sub.final_callback([this] {
        // An omitted option isn't checked, but the member defaults "0..100" and "none" parse as
        // well, giving levels 0 to 100 and no hires.
        const auto range = ParseLevelRange(levels_);
        options_.firstLevel = range->first;
        options_.lastLevel = range->second;
        options_.hire = *ParseHire(hire_);
    });
}

// Meaningful only after the command line has been parsed; until then the options also hold just
// their defaults.
bool BalanceCommand::chosen() const { return subcommand_->parsed(); }

}  // namespace app
