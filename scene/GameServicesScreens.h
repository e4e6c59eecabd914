// The game-services controller, and the desktop client's achievements and leaderboards screens
// opened from the options panel's two buttons.
#pragma once

namespace engine {
class World;
}

namespace scene {

class SceneValues;

// Names of the screens' objects, for tests and screenshots.
inline constexpr const char* kServicesCanvas = "GameServices";
inline constexpr const char* kAchievementsScreen = "GameServices/Achievements";
inline constexpr const char* kLeaderboardsScreen = "GameServices/Leaderboards";
inline constexpr const char* kAchievementsButton = "Options/Panel/Box/Services/Achievements";
inline constexpr const char* kLeaderboardsButton = "Options/Panel/Box/Services/Leaderboards";

// Builds after the options panel: the controller with the account's ids from the assets, both
// screens closed on a canvas above the options panel, and the panel's buttons shown and wired.
void BuildGameServicesScreens(engine::World& world, const SceneValues& values);

}  // namespace scene
