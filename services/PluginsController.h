// The one place the game reports its progress events through: a local analytics log, and the
// rating page.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. The hooks
// write one line each to the world's AnalyticsLog, a file in the player's data folder; nothing is
// sent anywhere. Purchases are heard through the items' events once the game is loaded, so the
// load's levels and a reset's return to zero report nothing.
class PluginsController final : public engine::Behaviour {
public:
    static PluginsController* Instance() { return engine::Instance<PluginsController>(); }

    void LogProgress(std::string_view id);
    // Total RP and money ever earned: at the load (start true) and at every save that is not automatic.
    void RegisterRPValue(bool start, double rpValue, double moneyValue);
    // A player whose game began with a recent version.
    void TagPlayer();
    void RegisterReset();

    // The progress event of a level change, or "" when that level reports nothing.
    static std::string PartEvent(Parts part, int level);
    static std::string BuildingEvent(Buildings building, int level);
    static std::string SponsorEvent(std::string_view name, int level);

protected:
    void Start() override;
    void LateStart() override;

private:
    void OnPersonBought(Parts part);

    std::set<int> hiredPeople;  // specialists already reported, so a part's second hire names only its own
};

}  // namespace vantrel
