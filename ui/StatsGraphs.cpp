/*
 * Turns the played history into line pictures, redrawn only when their inputs differ. Each frame
 * Update asks Wanted for a snapshot of the range, sample counts and picture size, and compares it
 * with the one last drawn. On a difference Redraw places the samples once through Points and hands
 * them to DrawGraph for each plot present, which fits a scale, draws grid and lines on a canvas
 * and moves the pixels into the plot's texture. SetRange only restyles the buttons and labels; the
 * changed range_ makes the next Update redraw.
 */
#include "ui/StatsGraphs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "economy/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/StatsController.h"
#include "ui/GraphScale.h"

namespace vantrel {

namespace {

constexpr double HOUR_SECONDS = 3600.0;
constexpr double DAY_SECONDS = 86400.0;
// Textures past this many pixels a side gain nothing on any screen the game runs on.
constexpr int MAX_PIXELS = 2048;
constexpr int MIN_PIXELS = 16;

const StatsHistory* History() {
    const StatsController* stats = StatsController::Instance();
    return stats != nullptr ? &stats->Stats.history : nullptr;
}

// Lines a little thicker on a taller picture, so they read the same on a phone and a tall screen.
float LineThickness(int height) { return 1.5f + static_cast<float>(height) / 120.0f; }

}  // namespace

void StatsGraphs::SetRange(Range range) {
    range_ = range;
    ShowRange();
}

void StatsGraphs::ShowRange() {
    for (size_t i = 0; i < rangeButtons.size(); ++i) {
        engine::Image* button = rangeButtons[i];
        if (button == nullptr) continue;
        const bool chosen = static_cast<size_t>(range_) == i;
        button->color = chosen ? chosenColour : otherColour;
        for (engine::Transform* child : button->transform().children())
            if (auto* label = child->gameObject().GetComponent<engine::Text>())
                label->color = chosen ? chosenLabelColour : otherLabelColour;
    }
    for (size_t i = 0; i < rangeLabels.size(); ++i)
        for (engine::GameObject* label : rangeLabels[i])
            if (label != nullptr) label->SetActive(static_cast<size_t>(range_) == i);
}

std::vector<StatsGraphs::Point> StatsGraphs::Points(const StatsHistory& history, Range range) {
    const StatsHistory::Tier& tier = history.Of(range);
    const double now = history.Played();
    const double length = range == Range::Hour ? HOUR_SECONDS : range == Range::Day ? DAY_SECONDS : now;
    std::vector<Point> points;
    // Nothing played yet makes the career zero long; leaving here avoids dividing by it.
    if (!(length > 0)) return points;
    // Negative early in a game: after 600 s played the hour starts at -3000, so the samples fill
    // only the last sixth of the graph.
    const double start = now - length;
    const double pendingStart = now - tier.filled;
    const auto n = static_cast<double>(tier.samples.size());
    points.reserve(tier.samples.size() + 1);
    // Each sample sits at the middle of the stretch it covers.
    for (size_t i = 0; i < tier.samples.size(); ++i) {
        // Counts back from now, as samples carry no times of their own. With 60 s samples and 30 s
        // filled, the newest full one has its middle 60 s ago, at 3540/3600 = 0.983 on the hour
        // graph; the one being filled lies 15 s ago, at 0.996.
        const double middle = pendingStart - (n - static_cast<double>(i) - 0.5) * tier.span;
        if (middle >= start) points.push_back({(middle - start) / length, tier.samples[i]});
    }
    if (tier.filled > 0) points.push_back({(pendingStart + tier.filled * 0.5 - start) / length, tier.pending});
    return points;
}

// The amount in the sample being filled is left out of the snapshot, so its growth alone causes no
// redraw.
StatsGraphs::Drawn StatsGraphs::Wanted() const {
    Drawn wanted{range_, 0, 0, 0, 0, 0};
    if (const StatsHistory* history = History()) {
        const StatsHistory::Tier& tier = history->Of(range_);
        wanted.completed = tier.completed;
        wanted.samples = tier.samples.size();
        wanted.span = tier.span;
    }
    for (const Graph& graph : graphs) {
        if (graph.plot == nullptr) continue;
        const engine::Rect rect = graph.plot->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        // Clamped before the comparison: a plot with no width counts as 16 pixels, and growth
        // beyond 2048 causes no redraw. The snapshot holds one size, taken from the last plot
        // present, and every picture is drawn at it.
        wanted.width = std::clamp(static_cast<int>(std::lround(rect.width)), MIN_PIXELS, MAX_PIXELS);
        wanted.height = std::clamp(static_cast<int>(std::lround(rect.height)), MIN_PIXELS, MAX_PIXELS);
    }
    return wanted;
}

void StatsGraphs::Update() {
    const Drawn wanted = Wanted();
    // drawn_ forces the first draw: with neither history nor plots the snapshot could equal the
    // zeroed last_, and the empty note would not be set.
    if (drawn_ && wanted == last_) return;
    Redraw(wanted);
}

void StatsGraphs::Redraw(const Drawn& wanted) {
    drawn_ = true;
    last_ = wanted;
    ++redraws_;
    const StatsHistory* history = History();
    const std::vector<Point> points = history != nullptr ? Points(*history, range_) : std::vector<Point>();
    for (Graph& graph : graphs)
        if (graph.plot != nullptr) DrawGraph(graph, points, wanted.width, wanted.height);
    if (emptyNote != nullptr) emptyNote->SetActive(points.empty());
}

void StatsGraphs::DrawGraph(Graph& graph, const std::vector<Point>& points, int width, int height) {
    double lowest = std::numeric_limits<double>::max(), highest = 0;
    for (const Point& point : points)
        for (Series series : graph.series) {
            const double value = point.values[static_cast<size_t>(series)];
            // Values under 1 do not pull the scale's lower end down, as a rate still at zero
            // otherwise would.
            if (value >= 1) lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    const GraphScale scale = points.empty() ? GraphScale::Fitting(1, 10) : GraphScale::Fitting(lowest, highest);

    // The lines keep half their thickness inside the picture's edges.
    const float thickness = LineThickness(height);
    const float inset = thickness;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // Fraction 1 gives the smallest y and 0 the largest: in a picture 240 pixels high the inset is
    // 3.5, so y runs from 3.5 to 236.5.
    const auto yOf = [&](double fraction) { return inset + (1.0f - static_cast<float>(fraction)) * (h - 2 * inset); };

    engine::PixelCanvas canvas(width, height, background);
    const std::vector<double> ticks = scale.Ticks(static_cast<int>(graph.tickLabels.size()));
    for (size_t i = 0; i < graph.tickLabels.size(); ++i) {
        engine::Text* label = graph.tickLabels[i];
        if (label == nullptr) continue;
        if (i >= ticks.size()) {
            label->text.clear();
            continue;
        }
        const double fraction = scale.Fraction(ticks[i]);
        const float y = yOf(fraction);
        canvas.HorizontalLine(y, 1.0f, gridColour);
        label->text = Extensions::ToGoodString(ticks[i]);
        // Anchored at the mark's height on the picture's left edge, rows counted from the bottom.
        auto& rect = *label->gameObject().GetComponent<engine::RectTransform>();
        rect.anchorMin.y = rect.anchorMax.y = 1.0f - y / h;
    }
    std::vector<engine::Vector2> line;
    line.reserve(points.size());
    // Drawn after the grid so that the lines lie over it; where two cross, the later series is on
    // top.
    for (size_t s = 0; s < graph.series.size(); ++s) {
        line.clear();
        for (const Point& point : points)
            line.emplace_back(inset + static_cast<float>(point.x) * (w - 2 * inset),
                              yOf(scale.Fraction(point.values[static_cast<size_t>(graph.series[s])])));
        canvas.Polyline(line, thickness, graph.colours[s]);
    }

    engine::Image& plot = *graph.plot;
    // The texture is kept while its size matches and only its pixels are replaced; a new size
    // needs a new one, since the canvas has exactly width × height pixels.
    if (!plot.sprite || !plot.sprite->texture || plot.sprite->texture->width() != width ||
        plot.sprite->texture->height() != height) {
        plot.sprite = std::make_shared<engine::Sprite>();
        plot.sprite->name = "StatsGraph";
        plot.sprite->texture = std::make_shared<engine::Texture>(width, height);
        plot.sprite->texture->name = "StatsGraph";
        // Drawn at its own size in pixels, it is sampled pixel for pixel: when the layout puts it
        // between whole pixels (a scaled HUD over the sponsor banner), its lines stay sharp.
        plot.sprite->texture->smooth = false;
    }
    plot.sprite->texture->SetPixels(canvas.TakePixels());
}

}  // namespace vantrel
