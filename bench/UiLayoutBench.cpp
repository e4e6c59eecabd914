// The headless half of the UI: laying out and hit-testing a large widget tree, as every frame
// does before it draws and before the event system reads touches.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayout.h"

namespace {

// 1,000 widgets: 20 panels of 49 rows each (an image with a label), like the upgrade lists.
void BuildWidgets(engine::World& world, int count) {
    engine::Screen::Of(world).SetSize(540, 960);
    auto& canvas = engine::UiFactory::CreateCanvas(world, "Canvas", 0.5f);
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    int made = 0;
    for (int panel = 0; made < count; ++panel) {
        auto& frame =
            *engine::UiFactory::CreateImage(root, "Panel " + std::to_string(panel), engine::colors::kWhite)
                 .gameObject()
                 .GetComponent<engine::RectTransform>();
        frame.Stretch();
        ++made;
        for (int row = 0; row < 24 && made < count; ++row) {
            auto& line = *engine::UiFactory::CreateImage(frame, "Row", engine::colors::kBlack)
                              .gameObject()
                              .GetComponent<engine::RectTransform>();
            line.anchorMin = {0.0f, 1.0f - static_cast<float>(row + 1) / 24.0f};
            line.anchorMax = {1.0f, 1.0f - static_cast<float>(row) / 24.0f};
            line.sizeDelta = {-20.0f, -4.0f};
            ++made;
            if (made < count) {
                engine::UiFactory::CreateText(line, "Label", "Front Tires  Lv 12", 36.0f)
                    .gameObject()
                    .GetComponent<engine::RectTransform>()
                    ->Stretch();
                ++made;
            }
        }
    }
}

void BM_UiLayout1000Widgets(benchmark::State& state) {
    engine::World world;
    BuildWidgets(world, 1000);
    std::vector<engine::UiNode> nodes;
    for (auto _ : state) {
        engine::UiLayout::Build(world, nodes);
        benchmark::DoNotOptimize(nodes.data());
    }
    state.counters["widgets"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_UiLayout1000Widgets)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast1000Widgets(benchmark::State& state) {
    engine::World world;
    BuildWidgets(world, 1000);
    std::vector<engine::UiNode> nodes;
    engine::UiLayout::Build(world, nodes);
    for (auto _ : state) benchmark::DoNotOptimize(engine::UiLayout::Raycast(nodes, {270.0f, 480.0f}));
}
BENCHMARK(BM_UiRaycast1000Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
