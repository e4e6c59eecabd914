#include "ui/GraphScale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrel {

namespace {

constexpr std::array<double, 3> MANTISSAS = {1.0, 2.0, 5.0};
constexpr int STEPS_A_DECADE = 3;
// 1e308: the next step, 2e308, is past what a double holds.
constexpr int HIGHEST_STEP = 308 * STEPS_A_DECADE;
// An axis this short (1 to 100, say) marks every step; a taller one the powers of ten.
constexpr int MOST_STEPS_MARKED = 6;

}  // namespace

double GraphScale::StepValue(int step) {
    return MANTISSAS[static_cast<size_t>(step % STEPS_A_DECADE)] * std::pow(10.0, step / STEPS_A_DECADE);
}

GraphScale::GraphScale(int lowStep, int highStep)
    : lowStep_(lowStep), highStep_(highStep), low_(StepValue(lowStep)), high_(StepValue(highStep)) {}

GraphScale GraphScale::Fitting(double lowest, double highest) {
    const auto clampValue = [](double value) {
        if (std::isnan(value)) return 1.0;
        return std::clamp(value, 1.0, 1e308);
    };
    const double low = std::min(clampValue(lowest), clampValue(highest));
    const double high = std::max(clampValue(lowest), clampValue(highest));
    // A first guess from the logarithm, put right where it rounded the wrong way.
    int lowStep = std::clamp(static_cast<int>(std::floor(std::log10(low))) * STEPS_A_DECADE, 0, HIGHEST_STEP);
    while (lowStep < HIGHEST_STEP && StepValue(lowStep + 1) <= low) ++lowStep;
    while (lowStep > 0 && StepValue(lowStep) > low) --lowStep;
    int highStep = lowStep;
    while (highStep < HIGHEST_STEP && StepValue(highStep) < high) ++highStep;
    if (highStep == lowStep) {
        if (highStep < HIGHEST_STEP)
            ++highStep;
        else
            --lowStep;
    }
    return GraphScale(lowStep, highStep);
}

double GraphScale::Fraction(double value) const {
    if (!(value > low_)) return 0.0;  // not a number, or at or below the bottom line
    const double bottom = std::log10(low_);
    const double fraction = (std::log10(value) - bottom) / (std::log10(high_) - bottom);
    return std::clamp(fraction, 0.0, 1.0);
}

std::vector<double> GraphScale::Ticks(int most) const {
    std::vector<int> steps;
    const bool everyStep = highStep_ - lowStep_ <= MOST_STEPS_MARKED;
    for (int step = lowStep_; step <= highStep_; ++step)
        if (everyStep || step == lowStep_ || step == highStep_ || step % STEPS_A_DECADE == 0) steps.push_back(step);
    std::vector<double> ticks;
    const int count = static_cast<int>(steps.size());
    most = std::max(most, 2);
    const int stride = count <= most ? 1 : (count - 1 + most - 2) / (most - 1);
    int lastKept = 0;
    for (int i = 0; i < count - 1; i += stride) {
        ticks.push_back(StepValue(steps[static_cast<size_t>(i)]));
        lastKept = i;
    }
    // The top end always shows; a mark just under it would crowd its label.
    if (stride > 1 && lastKept > 0 && 2 * (count - 1 - lastKept) < stride) ticks.pop_back();
    ticks.push_back(StepValue(steps.back()));
    return ticks;
}

}  // namespace vantrel
