// The upright axis of the statistics graphs: logarithmic, so that a line climbing from 1 to 1e30
// over a career reads as well as one moving within a few percent over the last hour.
#pragma once

#include <vector>

namespace vantrel {

// A value type. The axis runs between two round values of the 1-2-5 sequence (1, 2, 5, 10, 20,
// …), never below 1: smaller values, zero included, lie on its bottom line.
class GraphScale {
public:
    // The tightest such axis holding `lowest` to `highest`; at least one step of the sequence tall.
    static GraphScale Fitting(double lowest, double highest);

    double low() const { return low_; }
    double high() const { return high_; }
    // Where `value` lies, from 0 at the bottom to 1 at the top, clamped.
    double Fraction(double value) const;
    // The values to mark, bottom first: every step of the sequence on a short axis, the powers of
    // ten on a taller one, thinned to at most `most` of them (both ends always among them).
    std::vector<double> Ticks(int most) const;

private:
    GraphScale(int lowStep, int highStep);
    static double StepValue(int step);

    int lowStep_, highStep_;  // steps of the sequence: 0 is 1, 1 is 2, 2 is 5, 3 is 10, …
    double low_, high_;
};

}  // namespace vantrel
