// The numbers and names the whole game shares: growth multipliers of every cost and yield curve, the
// drive economy's constants, resource names and folders, paint job prices, and the enumerations
// whose integer values are saved.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vantrel {

// A static holder with no behaviour; nothing in it changes at run time. The growth multipliers are
// single precision on purpose: every curve widens the float to double before it meets a double,
// and "a multiplier minus one" is taken in float first, so 1.02 takes part as 1.0199999809265137.
struct Constants {
    static constexpr float RP_COST_MULTIPLIER = 1.25f;
    static constexpr float RPPS_MULTIPLIER = 1.02f;
    static constexpr float COST_PER_TAP_MULTIPLIER = 1.15f;
    static constexpr float RPPT_MULTIPLIER = 1.12f;
    static constexpr float MPS_MULTIPLIER = 1.03f;
    static constexpr float COST_OFFICE_MULTIPLIER = 3.0f;
    static constexpr float BONUS_COST_MULTIPLIER = 1.2f;
    static constexpr float BONUS_MULTIPLIER = 1.02f;
    static constexpr float MAX_PARTS_MULTIPLIER = 1.87572f;
    static constexpr float DRIVE_GOAL_MULTIPLIER = 1.88f;
    static constexpr float DRIVE_COST_MILTIPLIER = 2.0f;
    static constexpr float DRIVE_PRIZE_MULTIPLIER = 1.82f;
    static constexpr float FIRST_DRIVE_GOAL = 15000.0f;
    static constexpr float FIRST_DRIVE_COST = 800.0f;
    static constexpr double FIRST_DRIVE_PRIZE = 200000.0;

    static constexpr std::string_view BODY_NAME = "Body Model";
    static constexpr std::string_view FRONT_SUSPENSION_NAME = "Front Suspension Model";
    static constexpr std::string_view REAR_SUSPENSION_NAME = "Rear Suspension Model";
    static constexpr std::string_view TIRE_NAME = "Tire Model";
    static constexpr std::string_view STEERING_NAME = "Steering Model";
    static constexpr std::string_view EXHAUST_NAME = "Exhaust Model";
    static constexpr std::string_view ELECTRONICS_NAME = "Electronics Model";
    static constexpr std::string_view COOLING_NAME = "Cooling Model";
    static constexpr std::string_view CHASIS_NAME = "Chasis Model";
    static constexpr std::string_view FRONT_WING_NAME = "Front Wing Model";
    static constexpr std::string_view REAR_WING_NAME = "Rear Wing Model";
    static constexpr std::string_view FLUIDS_NAME = "Fluids Model";
    static constexpr std::string_view BRAKES_NAME = "Brakes Model";
    static constexpr std::string_view GEARBOX_NAME = "Gearbox Model";
    static constexpr std::string_view ERS_NAME = "ERS Model";
    static constexpr std::string_view ENGINE_NAME = "Engine Model";
    static constexpr std::string_view TURBO_NAME = "Turbo Model";
    static constexpr std::string_view DIFFUSER_NAME = "Diffuser Model";
    static constexpr std::string_view GARAGE_NAME = "Garage Model";
    static constexpr std::string_view PAINT_GARAGE_NAME = "Paint Garage Model";
    static constexpr std::string_view DYNO_GARAGE_NAME = "Dyno Garage Model";
    static constexpr std::string_view WIND_TUNNEL_NAME = "Wind Tunnel Model";
    static constexpr std::string_view OFFICE_NAME = "Office Model";

    static constexpr std::string_view ZORVA_MODELS_PATH = "Models/Zorva/";
    static constexpr std::string_view BUILDINGS_MODELS_PATH = "Models/Buildings/";
    static constexpr std::string_view GARAGE_PATH = "Garage/";
    static constexpr std::string_view MATERIALS_PATH = "Materials/";
    static constexpr std::string_view MATERIAL_NAME = "Material";
    static constexpr std::string_view TEXTURES_PATH = "Textures/";
    static constexpr std::string_view CARPARTS_TEXTURES_PATH = "CarParts/";
    static constexpr std::string_view BUILDINGS_TEXTURES_PATH = "Buildings/";

    // Money price of each paint job before the year multiplier, indexed by paint job number.
    static constexpr std::array<double, 10> PAINT_CAR_PRICES = {
        1000000.0,   1000000.0,        1000000.0,        500000000.0,      500000000.0,
        500000000.0, 10000000000000.0, 10000000000000.0, 10000000000000.0, 10000000000000.0};

    // How many of each item the registry holds; the tables of the game are checked against these.
    static constexpr int PARTS_COUNT = 19;
    static constexpr int BUILDINGS_COUNT = 5;
    static constexpr int PEOPLE_COUNT = 36;
    static constexpr int SPONSORS_COUNT = 20;
};

// The nineteen car parts in upgrade order.
enum class Parts : std::int32_t {
    FrontTires = 0,
    FrontSuspension = 1,
    Steering = 2,
    Exhaust = 3,
    RearSuspension = 4,
    Electronics = 5,
    RearTires = 6,
    Cooling = 7,
    Chasis = 8,
    FrontWing = 9,
    Fluids = 10,
    Brakes = 11,
    Gearbox = 12,
    RearWing = 13,
    ERS = 14,
    Aerodynamics = 15,
    Engine = 16,
    Turbo = 17,
    Diffuser = 18,
};

enum class Buildings : std::int32_t { Garage = 0, Paint = 1, Dyno = 2, Aero = 3, Office = 4 };

enum class GameState : std::int32_t {
    None = 0,
    DriveToRace = 1,
    CountdownToRace = 2,
    Race = 3,
    DriveFromRace = 4,
    DriveToPaint = 5,
    DriveFromPaint = 6,
    DriveToDyno = 7,
    DriveFromDyno = 8,
};

enum class ActivePath : std::int32_t {
    None = 0,
    DriveToRacetrackPath = 1,
    RacePath = 2,
    DriveFromRacePath = 3,
    DriveToPaintPath = 4,
    DriveFromPaintPath = 5,
    DriveToDynoPath = 6,
    DriveFromDynoPath = 7,
};

enum class AccelerationState : std::int32_t { Accelerate = 0, ConstantSpeed = 1, Decelerate = 2, Stop = 3 };

enum class Lanes : std::int32_t { TopRight = 0, BottomRight = 1, TopLeft = 2, BottomLeft = 3 };

// 8 is not used; saved quests keep these values.
enum class QuestGoalType : std::int32_t {
    TapCar = 0,
    Part = 1,
    Building = 2,
    Sponsor = 3,
    DriveCar = 4,
    BeatLapRecord = 5,
    Hire = 6,
    Ads = 7,
    WaitingForQuest = 9,
};

enum class NewTutorialSteps : std::int32_t {
    Greetings = 0,
    FollowFirstQuest = 1,
    FirstQuestCompleted = 2,
    LetsUpgradeFirstPart = 3,
    FrontTiresUpgradedToLevel1 = 4,
    FrontTiresUpgradedToLevel10 = 5,
    UpgradedGarageToLevel20 = 6,
    UpgradedFirstSponsor = 7,
    LetsDrive = 8,
    PrepareToRace = 9,
    UpgradeAero = 10,
    BuildDyno = 11,
    BuildPaintGarage = 12,
    TutorialEnded = 13,
};

enum class HelpUIs : std::int32_t {
    RP = 0,
    Money = 1,
    Garage = 2,
    WindTunnel = 3,
    Office = 4,
    Drive = 5,
    FTires = 6,
    FSus = 7,
    Steering = 8,
    Exhaust = 9,
    RSus = 10,
    Electronics = 11,
    RTies = 12,
    Cooling = 13,
    Chassis = 14,
    FWing = 15,
    Fluids = 16,
    Brakes = 17,
    Gearbox = 18,
    RWing = 19,
    ERS = 20,
    Aerodynamics = 21,
    Engine = 22,
    Turbo = 23,
    Diffuser = 24,
    Year = 25,
};

enum class ScrollablePanels : std::int32_t { Car = 0, Hire = 1, Sponsors = 2 };

enum class AchievementType : std::int32_t { Click = 0, Score = 1 };

// The member names as written, for progress-event names and the designer's balance sheet.
inline constexpr std::array<std::string_view, Constants::PARTS_COUNT> PARTS_NAMES = {
    "FrontTires", "FrontSuspension", "Steering",  "Exhaust", "RearSuspension", "Electronics", "RearTires",
    "Cooling",    "Chasis",          "FrontWing", "Fluids",  "Brakes",         "Gearbox",     "RearWing",
    "ERS",        "Aerodynamics",    "Engine",    "Turbo",   "Diffuser"};
inline constexpr std::array<std::string_view, Constants::BUILDINGS_COUNT> BUILDINGS_NAMES = {
    "Garage", "Paint", "Dyno", "Aero", "Office"};
static_assert(static_cast<int>(Parts::Diffuser) + 1 == Constants::PARTS_COUNT,
              "PARTS_COUNT must follow the last member of Parts");
static_assert(static_cast<int>(Buildings::Office) + 1 == Constants::BUILDINGS_COUNT,
              "BUILDINGS_COUNT must follow the last member of Buildings");

// "" for a value outside the enumeration (a saved number from a newer version, say).
constexpr std::string_view NameOf(Parts part) {
    const auto index = static_cast<std::size_t>(part);
    return index < PARTS_NAMES.size() ? PARTS_NAMES[index] : std::string_view();
}
constexpr std::string_view NameOf(Buildings building) {
    const auto index = static_cast<std::size_t>(building);
    return index < BUILDINGS_NAMES.size() ? BUILDINGS_NAMES[index] : std::string_view();
}

}  // namespace vantrel
