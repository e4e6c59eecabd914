// The central game controller. So far it holds what the economy reads: the racing year, the
// second year's price factor and the permanent earnings bonus built up by resets.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace vantrel {

// Samples of a race: elapsed race time in seconds and the distance covered within the lap, in
// recording order (the lap ends at the last entry, so the order is kept).
using GhostLap = std::vector<std::pair<float, float>>;

// One behaviour in the game scene, reached through Instance().
class GameController final : public engine::Behaviour {
public:
    static GameController* Instance() { return engine::Instance<GameController>(); }

    int year = 2016;              // 2016 in the first year, 2017 after the year reset
    double yearMultiplier = 1.0;  // price factor of the second year
    double resetBonus = 1.0;      // earnings factor built up by bonus resets
    int noOfResetsInYear = 0;     // bonus resets made in the current year
    int noOfResets = 0;           // bonus resets ever made
    int noOfDrives = 0;           // drives finished, successful or not
    int noOfSuccessfulDrives = 0; // drives that met their goal since the last reset
    int noOfDaysInARow = 1;       // daily-reward streak
    bool ratedGame = false;       // the player accepted the rating offer
    float trackRecord = 999.0f;   // best race time in seconds; 999 means no record yet
    std::optional<GhostLap> ghostCarPositions;  // the record race, replaced when a record is beaten

    bool showEveryDayReward = false;  // the last save was made on the previous calendar day
    double everyDayBonusReward = 0;   // today's daily reward in RP, before the reset bonus
    double StartRPReward = 0;         // RP earned while away, offered in the welcome dialog
    double StartMoneyReward = 0;      // money earned while away
    bool AdFromStart = false;         // a rewarded video is being watched to double the welcome earnings

    // The player has tapped the year sign.
    bool ClickedYear() const { return _clickedYear; }

    // What every price is multiplied by: 1 in the first year whatever yearMultiplier holds.
    double YearMultiplier() const { return year == 2016 ? 1.0 : yearMultiplier; }
    // The factor resetBonus would grow by with a bonus reset now: set by the highest of nine car
    // parts owned, shrinking with every bonus reset already made this year.
    float CurrentSingleResetBonus() const;

    // The load runs in this controller's LateStart, which must come before every other controller's
    // LateStart: they read what the load restores.
    int ExecutionOrder() const override { return -100; }

protected:
    void LateStart() override;

private:
    bool _clickedYear = false;
};

}  // namespace vantrel
