// The statistics screen inside the dyno's panel: the career's graphs, then one row per figure of
// the player's career, in a list a finger scrolls.
#pragma once

namespace engine {
class RectTransform;
}

namespace vantrel {
class StatsController;
}

namespace scene {

inline constexpr const char* kStatsList = "HUD/DynoPanel/StatsPanel/Content/StatsList";

// Fills `panelContent` (the dyno's statistics panel) and hands the value texts and the rows shown
// only once their item exists to `stats`.
void BuildStatsScreen(engine::RectTransform& panelContent, vantrel::StatsController& stats);

}  // namespace scene
