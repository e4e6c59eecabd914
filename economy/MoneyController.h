// The ledger: the single owner of the two currencies, research points (RP) and money, and of the
// three earning rates.
#pragma once

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/World.h"

namespace vantrel {

// One behaviour in the game scene, reached through Instance(). Balances are not clamped: every
// buying operation checks affordability before it subtracts. The rates are caches, correct once
// the matching Recalculate has run; everything that changes a level or a multiplier triggers it.
class MoneyController final : public engine::Behaviour {
public:
    static MoneyController* Instance() { return engine::Instance<MoneyController>(); }

    double _researchPoints = 0.0;
    double rpps = 0.0;  // the sum of every car part's current RP per second
    double rppt = 0.0;  // the garage's current RP per tap
    double _money = 0.0;
    double mps = 0.0;  // the sum of every sponsor's current money per second

    // Every change of a balance goes through these, so that the running statistics can count it.
    double researchPoints() const { return _researchPoints; }
    void SetResearchPoints(double value);
    double money() const { return _money; }
    void SetMoney(double value);

    // Credits a tap or a reward when its floating text lands. An RP amount of exactly −1 means
    // "the current RP per tap"; for money −1 is just −1.
    void AddTapPoints(double ammount, bool rp);

    void RecalculateRPPT();
    void RecalculateRPPS();
    void RecalculateMPS();
    void RecalculateEverything();

    // What rate `ps` earned since `old`, at most one day of it, scaled by `percent` (at most 100).
    // Credits nothing itself.
    double CalculateIncome(engine::DateTime old, double ps, float percent) const;
    // The same rule over an absence of `seconds`, for those who look ahead rather than back.
    static double IncomeOver(double seconds, double ps, float percent);
    // Income for time away stops after one day.
    static constexpr double MAX_OFFLINE_SECONDS = 86400.0;

    // Both balances to 0 without counting the loss as spending, then every rate afresh.
    void Reset();

    // Any building level changes some rate; recalculating all three is cheap and never wrong.
    void OnBuildingLevelChanged1(Buildings building);

protected:
    // After the load has created the items: the rates read them.
    void LateStart() override;
    // Per-second income accrues every frame, drives and open panels included.
    void Update() override;
};

}  // namespace vantrel
