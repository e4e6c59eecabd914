// The levels at which a car part or a building switches to its next 3D model (models 2 to 6), and
// the questions the models and the UI ask about them.
#pragma once

#include <array>
#include <span>

namespace vantrel {

// Thresholds of models 2 … 6 in that order; −1 means not set.
using ModelThresholds = std::array<int, 5>;
inline constexpr ModelThresholds UNSET_THRESHOLDS = {-1, -1, -1, -1, -1};

// `current` with its first entries replaced by up to five given levels; the rest are kept.
ModelThresholds WithThresholds(ModelThresholds current, std::span<const int> levels);

// 1 … 6: the highest model whose threshold (ignored when ≤ 0) the level has reached.
int ModelNumberAt(const ModelThresholds& thresholds, int level);

// Level 0 shows the first model, so it counts as a threshold too.
bool IsThresholdLevel(const ModelThresholds& thresholds, int level);

int LargestThreshold(const ModelThresholds& thresholds);

}  // namespace vantrel
