/*
 * Turns level changes, purchases, finished drives and resets into lines of the world's analytics
 * log. Start subscribes to the item events; each handler looks the item up in the StateController,
 * builds an id for it and passes that to LogProgress, which drops an empty one. LateStart fills
 * hiredPeople, the set that OnPersonBought compares against to find which specialist is new. The
 * item handlers do nothing until LoadedEverything() holds.
 */
#include "services/PluginsController.h"

#include <fmt/format.h>

#include "economy/Building.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/services/AnalyticsLog.h"
#include "flow/GameController.h"
#include "flow/LoadedEverything.h"

namespace vantrel {

namespace {

constexpr int MILESTONE_STEP = 10;
constexpr int MILESTONE_LAST = 100;
constexpr int OFFICE_STEP = 5;
constexpr int GARAGE_SECOND_CAR = 20;

// The first level, then every tenth up to the hundredth.
bool IsMilestone(int level) {
    // The level > 0 test is needed because 0 % 10 is 0, and an item at level 0 would otherwise
    // count. Levels 1, 10, 20 and so on to 100 pass; 15 and 110 do not.
    return level == 1 || (level > 0 && level <= MILESTONE_LAST && level % MILESTONE_STEP == 0);
}

}  // namespace

std::string PluginsController::PartEvent(Parts part, int level) {
    if (!IsMilestone(level)) return {};
    return fmt::format("PART_{}_BOUGHT_LEVEL_{}", NameOf(part), level);
}

std::string PluginsController::BuildingEvent(Buildings building, int level) {
    switch (building) {
        case Buildings::Garage:
            return level == 1 || level == GARAGE_SECOND_CAR ? fmt::format("GARAGE_LEVEL_{}_BOUGHT", level)
                                                            : std::string();
        case Buildings::Aero:
            return IsMilestone(level) ? fmt::format("BOUGHT_WIND_TUNNEL_LEVEL_{}", level) : std::string();
        case Buildings::Dyno:
            return IsMilestone(level) ? std::string("DYNO_BOUGHT") : std::string();
        case Buildings::Paint:
            return IsMilestone(level) ? fmt::format("PAINT_GARAGE_BOUGHT_LEVEL_{}", level) : std::string();
        case Buildings::Office:
            // Offices report at 1, 5, 10, 15 and on without an upper limit, so 105 still yields an
            // id where the IsMilestone cases have stopped at 100.
            return level == 1 || (level > 0 && level % OFFICE_STEP == 0)
                       ? fmt::format("OFFICE_LEVEL_BOUGHT_{}", level)
                       : std::string();
    }
    return {};
}

std::string PluginsController::SponsorEvent(std::string_view name, int level) {
    return IsMilestone(level) ? fmt::format("BOUGHT_SPONSOR_{}_LEVEL_{}", name, level) : std::string();
}

void PluginsController::LogProgress(std::string_view id) {
    if (!id.empty()) engine::AnalyticsLog::Of(world()).Write("PROGRESS", id);
}

void PluginsController::RegisterRPValue(bool start, double rpValue, double moneyValue) {
    // Both amounts are rounded to whole numbers: start true with 1234.6 and 50.2 writes "start
    // rp=1235 money=50".
    engine::AnalyticsLog::Of(world()).Write(
        "RP_VALUE", fmt::format("{} rp={:.0f} money={:.0f}", start ? "start" : "save", rpValue, moneyValue));
}

void PluginsController::TagPlayer() { engine::AnalyticsLog::Of(world()).Write("TAG_PLAYER"); }

void PluginsController::RegisterReset() { engine::AnalyticsLog::Of(world()).Write("RESET"); }

void PluginsController::Start() {
    Listen(Part::OnPartLevelChanged, [this](Parts part) {
        const StateController* registry = StateController::Instance();
        const auto index = static_cast<size_t>(part);
        // The enum value is used as the index, so AllCarParts must stand in the order of Parts. A
        // negative value turns into a huge size_t and fails the same bound check as one past the
        // end.
        if (!LoadedEverything() || registry == nullptr || index >= registry->AllCarParts.size()) return;
        LogProgress(PartEvent(part, registry->AllCarParts[index]->Level()));
    });
    Listen(Building::OnBuildingLevelChanged, [this](Buildings building) {
        const StateController* registry = StateController::Instance();
        const auto index = static_cast<size_t>(building);
        if (!LoadedEverything() || registry == nullptr || index >= registry->AllBuildings.size()) return;
        LogProgress(BuildingEvent(building, registry->AllBuildings[index]->Level()));
    });
    Listen(Sponsor::OnSponsorBought, [this](int id) {
        const StateController* registry = StateController::Instance();
        if (!LoadedEverything() || registry == nullptr) return;
        // The event carries only the id, so the name and level come from the registry entry that
        // matches it.
        for (const Sponsor* sponsor : registry->AllSponsors)
            if (sponsor->ID == id) LogProgress(SponsorEvent(sponsor->Name, sponsor->Level()));
    });
    Listen(Person::OnPersonBought, [this](Parts part) { OnPersonBought(part); });
}

// The game controller is found here, after every object of the scene exists; the load has run, so
// the specialists hired in the saved game are known and never reported as new.
void PluginsController::LateStart() {
    if (GameController* game = GameController::Instance())
        Listen(game->OnDriveEnded,
               [this](bool success) { LogProgress(success ? "DRIVE_SUCCESSFUL" : "DRIVE_FAILED"); });
    if (const StateController* registry = StateController::Instance())
        for (const Person* person : registry->AllPeople)
            if (person->bought) hiredPeople.insert(person->ID);
}

// The event names the part only: the specialist is the one of that part hired and not yet reported.
// One a reset let go counts as new when hired again.
void PluginsController::OnPersonBought(Parts part) {
    const StateController* registry = StateController::Instance();
    if (!LoadedEverything() || registry == nullptr) return;
    for (const Person* person : registry->AllPeople) {
        if (!person->bought) hiredPeople.erase(person->ID);
        // Several specialists may serve one part. If 4 and 7 share it and 4 is already in the set,
        // hiring 7 skips 4 here and reports only BOUGHT_PERSON_7.
        if (person->PartToUpgrade != part || !person->bought || hiredPeople.contains(person->ID)) continue;
        hiredPeople.insert(person->ID);
        LogProgress("BOUGHT_PERSON_" + std::to_string(person->ID));
    }
}

}  // namespace vantrel
