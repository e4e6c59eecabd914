// The help controls of the game scene: the spots in the 3D scene and the buttons on the counters.
#pragma once

#include <array>
#include <utility>

#include "economy/Constants.h"

namespace engine {
class World;
}

namespace scene {

// Names of the counters' help buttons, under the HUD's top bar.
inline constexpr const char* kResearchPointsHelp = "HUD/TopBar/ResearchPointsHelp";
inline constexpr const char* kMoneyHelp = "HUD/TopBar/MoneyHelp";

// Which help each 3D spot opens (spots by their scene names).
extern const std::array<std::pair<const char*, vantrel::HelpUIs>, 5> kHelpSpotsHelp;

// Gives the compound's help spots and the year sign their help, and the RP and money counters a
// help button each. After the compound and the HUD are built.
void AddHelpControls(engine::World& world);

}  // namespace scene
