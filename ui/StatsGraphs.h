// The line graphs of the statistics screen: the two rates and the two balances over the last
// hour, the last day or the whole career, drawn from the statistics' history.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "flow/StatsHistory.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vantrel {

// One behaviour on the graphs' block of the statistics screen, which the scene builds. Each graph
// is a picture drawn on the processor into a texture, and only when what it shows changes: a
// sample completed in the range shown, another range chosen, the picture's size on screen
// changed. Other frames cost a comparison.
class StatsGraphs final : public engine::Behaviour {
public:
    static StatsGraphs* Instance() { return engine::Instance<StatsGraphs>(); }

    using Range = StatsHistory::Range;
    using Series = StatsHistory::Series;

    struct Graph {
        engine::Image* plot = nullptr;  // the picture; its rectangle sets the texture's size
        std::array<Series, 2> series{};
        std::array<engine::Color, 2> colours{};
        // The value marks' labels beside the picture, each anchored to it; unused ones are empty.
        std::vector<engine::Text*> tickLabels;
    };
    // All set by the scene.
    std::array<Graph, 2> graphs;
    std::array<engine::Image*, StatsHistory::RANGE_COUNT> rangeButtons{};  // by Range
    engine::Color chosenColour, otherColour, chosenLabelColour, otherLabelColour;
    engine::Color background, gridColour;
    // Labels shown only while their range is chosen (where each graph starts), by Range.
    std::array<std::vector<engine::GameObject*>, StatsHistory::RANGE_COUNT> rangeLabels;
    engine::GameObject* emptyNote = nullptr;  // shown while the range has no sample yet

    Range range() const { return range_; }
    void SetRange(Range range);
    int redraws() const { return redraws_; }

    // Where each sample of `history` in `range` lies on the graph, from 0 (the range's start) to
    // 1 (now), with its values; the sample being filled comes last. Samples before the start of
    // the range are left out.
    struct Point {
        double x;
        StatsHistory::Values values;
    };
    static std::vector<Point> Points(const StatsHistory& history, Range range);

protected:
    void Update() override;

private:
    // What the pictures were last drawn from.
    struct Drawn {
        Range range;
        std::uint64_t completed;
        size_t samples;
        double span;
        int width, height;
        bool operator==(const Drawn&) const = default;
    };
    Drawn Wanted() const;
    void Redraw(const Drawn& wanted);
    void DrawGraph(Graph& graph, const std::vector<Point>& points, int width, int height);
    void ShowRange();

    Range range_ = Range::Hour;
    bool drawn_ = false;
    Drawn last_{};
    int redraws_ = 0;
};

}  // namespace vantrel
