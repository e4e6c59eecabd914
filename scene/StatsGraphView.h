// The graphs at the head of the statistics screen: a choice of range, then the two rates and the
// two balances as line graphs.
#pragma once

namespace engine {
class RectTransform;
}

namespace scene {

// Canvas units the block takes, from the top of the statistics list.
inline constexpr float kStatsGraphsHeight = 996.0f;

// Fills `block` (kStatsGraphsHeight tall, the list's width) with the range buttons, the two graphs
// and their labels, and the behaviour that draws them.
void BuildStatsGraphs(engine::RectTransform& block);

}  // namespace scene
