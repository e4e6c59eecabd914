/*
 * Keeps the two balances and the three earning rates, and adds income to the balances every frame.
 * The rates are derived from the levels and multipliers of the parts, the sponsors and the garage,
 * so they go stale until a Recalculate method runs. LateStart fills them once and then listens for
 * building level changes, while Update only multiplies the cached values by the frame time.
 * Balance changes here pass through the two setters, which feed the statistics; Reset is the
 * exception.
 */
#include "economy/MoneyController.h"

#include <algorithm>

#include "economy/Building.h"
#include "economy/GarageBuilding.h"
#include "economy/Part.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "engine/core/World.h"
#include "flow/GameController.h"
#include "flow/LoadedEverything.h"
#include "flow/StatsController.h"

namespace vantrel {

namespace {

// The statistics see every change of a balance once the load is complete; restoring the saved
// balance while loading is neither earning nor spending.
void CountChange(double old, double value, double& earned, double& spent, double& highest) {
    if (value > old)
        earned += value - old;
    else if (value < old)
        spent += old - value;
    if (value > highest) highest = value;
}

// Null means "do not count": the load is still running or there is no statistics controller. The
// setters then just store the balance.
Stats* CountedStats() {
    if (!LoadedEverything()) return nullptr;
    StatsController* stats = StatsController::Instance();
    return stats != nullptr ? &stats->Stats : nullptr;
}

}  // namespace

void MoneyController::SetResearchPoints(double value) {
    // The old balance is still in the field here, so counting has to come before the assignment.
    if (Stats* stats = CountedStats())
        CountChange(_researchPoints, value, stats->totalRPEarned, stats->totalRPSpent, stats->maxRPs);
    _researchPoints = value;
}

void MoneyController::SetMoney(double value) {
    if (Stats* stats = CountedStats())
        CountChange(_money, value, stats->totalMoneyEarned, stats->totalMoneySpent, stats->maxMoney);
    _money = value;
}

void MoneyController::AddTapPoints(double ammount, bool rp) {
    if (rp) {
        SetResearchPoints(researchPoints() + (ammount == -1.0 ? rppt : ammount));
    } else {
        SetMoney(money() + ammount);
    }
}

void MoneyController::RecalculateRPPT() {
    GarageBuilding* garage = StateController::Instance()->Garage.get();
    if (garage == nullptr) {  // nothing loaded yet: taps earn nothing
        rppt = 0.0;
        return;
    }
    // The garage refreshes its cache first; copying CurrentRPPT before that would keep the old tap
    // rate.
    garage->RecalculateCurrencyEarnings();
    rppt = garage->CurrentRPPT;
}

void MoneyController::RecalculateRPPS() {
    double sum = 0.0;
    for (const Part* part : StateController::Instance()->AllCarParts) sum += part->CurrentRPPS();
    rpps = sum;
}

void MoneyController::RecalculateMPS() {
    double sum = 0.0;
    for (const Sponsor* sponsor : StateController::Instance()->AllSponsors) sum += sponsor->CurrentMPS();
    mps = sum;
}

void MoneyController::RecalculateEverything() {
    RecalculateRPPS();
    RecalculateRPPT();
    RecalculateMPS();
}

double MoneyController::CalculateIncome(engine::DateTime old, double ps, float percent) const {
    return IncomeOver((world().clock().Now() - old).TotalSeconds(), ps, percent);
}

double MoneyController::IncomeOver(double seconds, double ps, float percent) {
    // Two days away at 10 per second and 5 percent count as 86400 seconds and give about 43200.
    const double capped = std::min(seconds, MAX_OFFLINE_SECONDS);
    // The share is a float: 5 % takes part as 0.05000000074505806.
    const float share = std::min(percent, 100.0f) / 100.0f;
    return capped * ps * static_cast<double>(share);
}

void MoneyController::Reset() {
    // Direct writes bypass the setters and so the statistics. The rates are then rebuilt from the
    // levels as they stand, so items have to be reset before this call for their income to
    // disappear.
    _researchPoints = 0.0;
    _money = 0.0;
    RecalculateEverything();
}

void MoneyController::OnBuildingLevelChanged1(Buildings /*building*/) {
    RecalculateRPPT();
    RecalculateRPPS();
    RecalculateMPS();
}

void MoneyController::LateStart() {
    RecalculateRPPT();
    RecalculateRPPS();
    RecalculateMPS();
    // The load has just decided whether today is the day after the last save; the reward reads
    // the RP per second computed above.
    GameController* game = GameController::Instance();
    if (game != nullptr && game->showEveryDayReward) game->SetEveryDayReward();
    Listen(Building::OnBuildingLevelChanged,
           [this](Buildings building) { OnBuildingLevelChanged1(building); });
}

void MoneyController::Update() {
    const double frameSeconds = world().time().deltaTime;
    // A rate of 60 with a frame of 0.05 seconds adds 3.
    SetResearchPoints(researchPoints() + rpps * frameSeconds);
    SetMoney(money() + mps * frameSeconds);
}

}  // namespace vantrel
