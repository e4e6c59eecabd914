// The player's lifetime statistics: taps, currency earned and spent, records, and what each part
// and sponsor has produced. Saved inside the game's record.
#pragma once

#include <array>
#include <string_view>

#include "economy/Constants.h"
#include "flow/StatsHistory.h"

namespace vantrel {

// A plain record, copied in and out of the save; the statistics controller holds the live one.
struct Stats {
    int taps = 0;
    int tapsOnCar = 0;
    double totalRPEarned = 0;
    double totalRPSpent = 0;
    double maxRPs = 0;
    double RPEarnedFromTapping = 0;
    double RPEarnedFromAds = 0;
    double RPEarnedFromDriving = 0;
    double totalMoneyEarned = 0;
    double totalMoneySpent = 0;
    double maxMoney = 0;
    double moneySpentOnDriving = 0;
    int noOfGameStarts = 0;
    float timeSpentInGame = 0;  // seconds
    std::array<double, Constants::PARTS_COUNT> partTotalRP{};          // by Parts value
    std::array<double, Constants::SPONSORS_COUNT> sponsorTotalMoney{};  // by sponsor ID
    // The rates and balances over the career, for the graphs. Saves from before it have none:
    // their history starts empty.
    StatsHistory history;

    // The saved member names, in Parts order. The front suspension's name is as old saves spell it.
    static constexpr std::array<std::string_view, Constants::PARTS_COUNT> PART_TOTAL_NAMES = {
        "FTiresTotalRP",  "FSuspensionTotalRPn", "SteeringTotalRP",     "ExhaustTotalRP", "RSuspensionTotalRP",
        "ElectronicsTotalRP", "RTiresTotalRP",   "CoolingTotalRP",      "ChasisTotalRP",  "FWingTotalRP",
        "FluidsTotalRP",  "BrakesTotalRP",       "GearboxTotalRP",      "RWingTotalRP",   "ERSTotalRP",
        "AerodynamicsTotalRP", "EngineTotalRP",  "TurboTotalRP",        "DiffuserTotalRP"};
    static constexpr std::array<std::string_view, Constants::SPONSORS_COUNT> SPONSOR_TOTAL_NAMES = {
        "S1TotalMoney",  "S2TotalMoney",  "S3TotalMoney",  "S4TotalMoney",  "S5TotalMoney",
        "S6TotalMoney",  "S7TotalMoney",  "S8TotalMoney",  "S9TotalMoney",  "S10TotalMoney",
        "S11TotalMoney", "S12TotalMoney", "S13TotalMoney", "S14TotalMoney", "S15TotalMoney",
        "S16TotalMoney", "S17TotalMoney", "S18TotalMoney", "S19TotalMoney", "S20TotalMoney"};

    double& PartTotal(Parts part) { return partTotalRP[static_cast<size_t>(part)]; }

    template <class Self, class Visitor>
    static void Visit(Self& s, Visitor&& v) {
        v("taps", s.taps);
        v("tapsOnCar", s.tapsOnCar);
        v("totalRPEarned", s.totalRPEarned);
        v("totalRPSpent", s.totalRPSpent);
        v("maxRPs", s.maxRPs);
        v("RPEarnedFromTapping", s.RPEarnedFromTapping);
        v("RPEarnedFromAds", s.RPEarnedFromAds);
        v("RPEarnedFromDriving", s.RPEarnedFromDriving);
        v("totalMoneyEarned", s.totalMoneyEarned);
        v("totalMoneySpent", s.totalMoneySpent);
        v("maxMoney", s.maxMoney);
        v("moneySpentOnDriving", s.moneySpentOnDriving);
        v("noOfGameStarts", s.noOfGameStarts);
        v("timeSpentInGame", s.timeSpentInGame);
        for (size_t i = 0; i < PART_TOTAL_NAMES.size(); ++i) v(PART_TOTAL_NAMES[i], s.partTotalRP[i]);
        for (size_t i = 0; i < SPONSOR_TOTAL_NAMES.size(); ++i) v(SPONSOR_TOTAL_NAMES[i], s.sponsorTotalMoney[i]);
        v("history", s.history);
    }
};

}  // namespace vantrel
