// The names of the compound's objects: the controllers find their scene objects by these (Scene::Find
// takes a name or a "Parent/Child" path), and tests look for the same ones.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace scene::names {

// The camera and the sun.
inline constexpr const char* kMainCamera = "Main Camera";
inline constexpr const char* kSun = "Sun";

// Each building's tappable object carries its box collider; its first model, its viewpoint and its
// shell objects (see-through while the camera is inside) are children of it.
inline constexpr const char* kGarage = "Garage";
inline constexpr const char* kPaintGarage = "Paint Garage";
inline constexpr const char* kDyno = "Dyno";
inline constexpr const char* kWindTunnel = "Wind Tunnel";
inline constexpr const char* kOffice = "Office";
// In the order of the Buildings enumeration: Garage, Paint, Dyno, Aero, Office.
inline constexpr std::array<const char*, 5> kBuildings = {kGarage, kPaintGarage, kDyno, kWindTunnel, kOffice};

// A building's children are named after it: "Garage Viewpoint", "Garage Model 1", "Garage Roof".
inline constexpr const char* kViewpointSuffix = " Viewpoint";
// The shell of each building's first model (its objectsToFade): "Garage Roof", "Garage Front Wall",
// "Garage Sign"; the office adds its windows.
inline constexpr std::array<const char*, 3> kShellSuffixes = {" Roof", " Front Wall", " Sign"};
inline constexpr const char* kOfficeWindows = "Office Windows";
// The first model of each building, in the order above (index = model number - 1 of the model arrays).
inline constexpr std::array<const char*, 5> kFirstModels = {
    "Garage Model 1", "Paint Garage Model 1", "Dyno Garage Model 1", "Wind Tunnel Model 1", "Office Model 1"};
// Models 2 … 6 carry the same name with their number ("Garage Model 2"); the shell of every model
// but the first built one is prefixed with the model's name ("Garage Model 2 Roof"). The paint
// garage and the dyno are a building plot in model 1, so their first built model is model 2.
inline constexpr int kModels = 6;
inline constexpr std::array<int, 5> kFirstBuiltModels = {1, 2, 2, 1, 1};
inline std::string ModelName(size_t building, int model) {
    const std::string first = kFirstModels[building];
    return first.substr(0, first.size() - 1) + std::to_string(model);
}
inline std::string ShellPrefix(size_t building, int model) {
    return model == kFirstBuiltModels[building] ? std::string(kBuildings[building]) : ModelName(building, model);
}
// The extra garage section for the second car, shown from garage model 2 on.
inline constexpr const char* kGarageLeft = "Garage Left";

// The cars: R is the car in play from the start (at the scene's root, standing in the garage), L the
// second one in the garage's left section. "Car R" carries the car's movement; "Car R Tap" (a
// child) alone takes taps on the car.
inline constexpr const char* kCarR = "Car R";
inline constexpr const char* kCarL = "Car L";
inline constexpr const char* kCarTap = "Car R Tap";
inline constexpr const char* kCarTapL = "Car L Tap";

// The car's part objects, each with the suffix R or L.
inline constexpr std::array<const char*, 13> kCarParts = {
    "BodyModel",
    "FrontWingModel",
    "RearWingModel",
    "FrontRightTiresModel",
    "FrontLeftTiresModel",
    "RearRightTiresModel",
    "RearLeftTiresModel",
    "FrontRightSuspensionModel",
    "FrontLeftSuspensionModel",
    "RearRightSuspensionModel",
    "RearLeftSuspensionModel",
    // The front wings on display on the garage's back wall, in the look of model 1 and model 6.
    "FWing1",
    "FWing6",
};
// Garage pieces painted in the current paint job (the car model controller's GarageParts). They and
// the display wings hang under "Garage" itself, so they stay when its model changes.
inline constexpr std::array<const char*, 2> kGarageParts = {"Garage Stripe", "Garage Tool Wall"};

// The dyno's rollers, which spin under the car.
inline constexpr std::array<const char*, 2> kDynoRollers = {"Dyno Roller Front", "Dyno Roller Rear"};

// Tappable scene objects other than buildings and the car.
inline constexpr const char* kDailyReward = "Daily Reward";  // inactive until a reward is due
inline constexpr const char* kCollectible = "Collectible";
inline constexpr const char* kSteam = "Steam";
inline constexpr std::array<const char*, 4> kHelpSpots = {"Help Spot Garage", "Help Spot Office",
                                                          "Help Spot Track", "Help Spot Wind Tunnel"};
// The sign the year hand points at, and the hand itself (inactive until the year reset is offered).
inline constexpr const char* kYearSign = "Year Sign";
inline constexpr const char* kYearHand = "Year Hand";

// The ground that catches touch particles; its layer is left out of tap ray casts.
inline constexpr const char* kTouchGround = "Touch Ground";
inline constexpr int kTouchGroundLayer = 8;

// The drives and races: the car's zones and path markers, the paint garage's turntable, the
// circuit, its starting lights, the ghost car.
inline constexpr const char* kAccelerationZones = "Acceleration Zones";
inline constexpr const char* kPathMarkers = "Path Markers";
inline constexpr const char* kPaintTurntable = "Paint Turntable";
inline constexpr const char* kRaceTrack = "Race Track";
inline constexpr const char* kRaceLights = "Race Lights";
inline constexpr const char* kGhostCar = "Ghost Car";

}  // namespace scene::names
