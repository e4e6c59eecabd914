// The one record that holds a whole game: what the save writes and the load reads back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/BulkBuyMode.h"
#include "economy/Constants.h"
#include "flow/Stats.h"
#include "quests/QuestData.h"
#include "quests/TutorialData.h"

namespace vantrel {

struct Vector3Record {
    float x = 0, y = 0, z = 0;

    bool IsZero() const { return x == 0 && y == 0 && z == 0; }
    template <class Self, class Visitor>
    static void Visit(Self& r, Visitor&& v) {
        v("x", r.x);
        v("y", r.y);
        v("z", r.z);
    }
};

// Plain data. Its JSON holds one member per field, named as the saved games name them, in this
// order; reading leaves absent members at the defaults of a new record.
struct SaveClass {
    double RP = 0;
    double Money = 0;
    double RPps = 0;
    double Moneyps = 0;
    int noOfDrives = 0;
    int noOfSuccessfulDrives = 0;
    int noOfResets = 0;
    int noOfResetsInYear = 0;
    double resetBonus = 0;
    double yearMultiplier = 0;
    int year = 0;
    bool clickedYear = false;
    std::string lastTimeAdShowed;
    std::array<int, Constants::PARTS_COUNT> partLevels{};             // by Parts value
    std::array<int, Constants::BUILDINGS_COUNT> buildingLevels{};     // by Buildings value
    std::array<bool, Constants::PEOPLE_COUNT> peopleBought{};         // by specialist ID
    std::array<int, Constants::SPONSORS_COUNT> sponsorLevels{};       // by sponsor ID
    int PaintJobNumber = 0;
    bool FoundSteam = false;
    std::string DateString;
    Stats stats;
    int noOfDaysInARow = 0;
    Vector3Record cameraPos;
    Vector3Record cameraRot;  // written for old versions' sake, never read back
    float trackRecord = 9999.999f;
    bool ratedGame = false;
    bool showTutorial = false;
    int tutorialStep = 37;
    bool tutorialUsedGarageReward = false;
    bool tutorialUsedOfficeReward = false;
    bool tutorialUsedTwoCarsReward = false;
    bool shadows = false;
    float music = 1;
    float sounds = 1;
    bool fps30 = true;
    bool snow = true;
    std::string currCulture;
    bool StartedWithVer2811Up = false;
    bool StartedWithVer2017011Up = false;
    bool StartedWithVer2017083Up = false;
    bool StartedWithVer20Up = false;
    bool StartedWithVer235Up = false;
    bool StartedWithVer236Up = false;
    bool StartedWithVer25Up = false;
    // Absent in a new record; a record read from text always has them (empty when not written).
    std::optional<QuestData> questData;
    std::optional<TutorialData> tutorialData;
    // --- Bulk buying ---
    // The upgrade buttons' count: x1 (the game's own way) unless the player chose another.
    BulkBuyMode bulkBuy = BulkBuyMode::One;
    // --- end of bulk buying ---

    static constexpr std::array<std::string_view, Constants::PARTS_COUNT> PART_LEVEL_NAMES = {
        "FTiresLvl",  "FSusLvl",   "SteeringLvl",     "ExhaustLvl", "RSusLvl",    "ElectronicsLvl", "RTiresLvl",
        "CoolingLvl", "ChasisLvl", "FWingLvl",        "FluidsLvl",  "BrakesLvl",  "GearboxLvl",     "RWingLvl",
        "ERSLvl",     "AerodynamicsLvl", "EngineLvl", "TurboLvl",   "DiffuserLvl"};
    static constexpr std::array<std::string_view, Constants::BUILDINGS_COUNT> BUILDING_LEVEL_NAMES = {
        "GarageLvl", "PaintGarageLvl", "DynoLvl", "WindTunnelLvl", "OfficeLvl"};
    // Specialist IDs 0-17 are each part's first specialist, 18-35 its second.
    static constexpr std::array<std::string_view, Constants::PEOPLE_COUNT / 2> PERSON_PART_NAMES = {
        "FTires", "FSus",  "Steering", "Exhaust", "RSus", "Electronics", "RTires",       "Cooling", "Chasis",
        "FWing",  "Fluids", "Brakes",  "Gearbox", "RWing", "ERS",        "Aerodynamics", "Engine",  "Turbo"};
    static constexpr std::array<std::string_view, Constants::SPONSORS_COUNT> SPONSOR_LEVEL_NAMES = {
        "S1Lvl",  "S2Lvl",  "S3Lvl",  "S4Lvl",  "S5Lvl",  "S6Lvl",  "S7Lvl",  "S8Lvl",  "S9Lvl",  "S10Lvl",
        "S11Lvl", "S12Lvl", "S13Lvl", "S14Lvl", "S15Lvl", "S16Lvl", "S17Lvl", "S18Lvl", "S19Lvl", "S20Lvl"};

    // Never holds a number that is not finite: such a field is written as its default.
    std::string ToJson() const;
    // nullopt when the text is not a JSON object (or too large or deep to be a record). Members the
    // game cannot use are read as their defaults (RecordValidation::Repair); each is described in
    // `repaired` when given.
    static std::optional<SaveClass> FromJson(std::string_view text, std::vector<std::string>* repaired = nullptr);

    template <class Self, class Visitor>
    static void Visit(Self& s, Visitor&& v);
};

template <class Self, class Visitor>
void SaveClass::Visit(Self& s, Visitor&& v) {
    v("RP", s.RP);
    v("Money", s.Money);
    v("RPps", s.RPps);
    v("Moneyps", s.Moneyps);
    v("noOfDrives", s.noOfDrives);
    v("noOfSuccessfulDrives", s.noOfSuccessfulDrives);
    v("noOfResets", s.noOfResets);
    v("noOfResetsInYear", s.noOfResetsInYear);
    v("resetBonus", s.resetBonus);
    v("yearMultiplier", s.yearMultiplier);
    v("year", s.year);
    v("clickedYear", s.clickedYear);
    v("lastTimeAdShowed", s.lastTimeAdShowed);
    for (size_t i = 0; i < PART_LEVEL_NAMES.size(); ++i) v(PART_LEVEL_NAMES[i], s.partLevels[i]);
    for (size_t i = 0; i < BUILDING_LEVEL_NAMES.size(); ++i) v(BUILDING_LEVEL_NAMES[i], s.buildingLevels[i]);
    for (size_t man = 0; man < 2; ++man) {
        for (size_t i = 0; i < PERSON_PART_NAMES.size(); ++i) {
            const std::string name = std::string(PERSON_PART_NAMES[i]) + (man == 0 ? "1" : "2") + "ManBought";
            v(name, s.peopleBought[man * PERSON_PART_NAMES.size() + i]);
        }
    }
    for (size_t i = 0; i < SPONSOR_LEVEL_NAMES.size(); ++i) v(SPONSOR_LEVEL_NAMES[i], s.sponsorLevels[i]);
    v("PaintJobNumber", s.PaintJobNumber);
    v("FoundSteam", s.FoundSteam);
    v("DateString", s.DateString);
    v("Stats", s.stats);
    v("noOfDaysInARow", s.noOfDaysInARow);
    v("cameraPos", s.cameraPos);
    v("cameraRot", s.cameraRot);
    v("trackRecord", s.trackRecord);
    v("ratedGame", s.ratedGame);
    v("showTutorial", s.showTutorial);
    v("tutorialStep", s.tutorialStep);
    v("tutorialUsedGarageReward", s.tutorialUsedGarageReward);
    v("tutorialUsedOfficeReward", s.tutorialUsedOfficeReward);
    v("tutorialUsedTwoCarsReward", s.tutorialUsedTwoCarsReward);
    v("shadows", s.shadows);
    v("music", s.music);
    v("sounds", s.sounds);
    v("fps30", s.fps30);
    v("snow", s.snow);
    v("currCulture", s.currCulture);
    v("StartedWithVer2811Up", s.StartedWithVer2811Up);
    v("StartedWithVer2017011Up", s.StartedWithVer2017011Up);
    v("StartedWithVer2017083Up", s.StartedWithVer2017083Up);
    v("StartedWithVer20Up", s.StartedWithVer20Up);
    v("StartedWithVer235Up", s.StartedWithVer235Up);
    v("StartedWithVer236Up", s.StartedWithVer236Up);
    v("StartedWithVer25Up", s.StartedWithVer25Up);
    v("questData", s.questData);
    v("tutorialData", s.tutorialData);
    v("bulkBuy", s.bulkBuy);  // bulk buying
}

}  // namespace vantrel
