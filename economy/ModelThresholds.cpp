/*
 * Answers which 3D model a level shows by searching a small array of thresholds.
 */
#include "economy/ModelThresholds.h"

#include <algorithm>

namespace vantrel {

ModelThresholds WithThresholds(ModelThresholds current, std::span<const int> levels) {
    const size_t count = std::min(levels.size(), current.size());
    std::copy_n(levels.begin(), count, current.begin());
    return current;
}

int ModelNumberAt(const ModelThresholds& thresholds, int level) {
    // Searching from the highest model down lets the first match win: with thresholds 10, 25 and
    // the rest −1, level 30 skips the unset ones and stops at i = 1, model 3.
    for (int i = static_cast<int>(thresholds.size()) - 1; i >= 0; --i) {
        const int threshold = thresholds[static_cast<size_t>(i)];
        if (threshold > 0 && level >= threshold) return i + 2;
    }
    return 1;
}

bool IsThresholdLevel(const ModelThresholds& thresholds, int level) {
    return level == 0 || std::find(thresholds.begin(), thresholds.end(), level) != thresholds.end();
}

int LargestThreshold(const ModelThresholds& thresholds) {
    return *std::max_element(thresholds.begin(), thresholds.end());
}

}  // namespace vantrel
