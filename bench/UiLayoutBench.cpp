// The headless half of the UI: laying out and hit-testing a large widget tree, as every frame
// does before it draws and before the event system reads touches; and a long list scrolled by a
// finger, frame by frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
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

// A staff list: 40 rounded rows, each a button with an icon, a name, a level and a buy button.
engine::ScrollView& BuildStaffList(engine::World& world) {
    engine::Screen::Of(world).SetSize(540, 960);
    auto& canvas = engine::UiFactory::CreateCanvas(world, "Canvas", 0.5f);
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    engine::ScrollView& list = engine::UiFactory::CreateRowList(root, "Staff", 180.0f, 12.0f);
    list.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, -100.0f},
                                                                   {1000.0f, 1400.0f});
    for (int i = 0; i < 40; ++i) {
        engine::Button& row = engine::UiFactory::CreateButton(*list.content, "Row " + std::to_string(i), "");
        engine::UiFactory::MakeRounded(*row.gameObject().GetComponent<engine::Image>(), 24.0f);
        auto& rowRect = *row.gameObject().GetComponent<engine::RectTransform>();
        engine::UiFactory::CreateImage(rowRect, "Icon", engine::colors::kWhite)
            .gameObject()
            .GetComponent<engine::RectTransform>()
            ->Place({0.0f, 0.5f}, {20.0f, 0.0f}, {140.0f, 140.0f});
        engine::UiFactory::CreateText(rowRect, "Name", "Mechanic " + std::to_string(i), 40.0f);
        engine::UiFactory::CreateText(rowRect, "Level", "Lv 12", 36.0f);
        engine::UiFactory::CreateButton(rowRect, "Buy", "Buy")
            .gameObject()
            .GetComponent<engine::RectTransform>()
            ->Place({1.0f, 0.5f}, {-20.0f, 0.0f}, {220.0f, 120.0f});
    }
    return list;
}

// One frame of a finger on the list, repeating: down, 12 frames dragging up 25 px a frame, up,
// then 35 frames of glide. Each frame the event system hit-tests the finger, the list moves and
// lays out its rows, and the whole tree is laid out again as drawing does.
void BM_UiScrollList40RowsDragAndFling(benchmark::State& state) {
    engine::World world;
    engine::ScrollView& list = BuildStaffList(world);
    engine::Input& input = engine::Input::Of(world);
    std::vector<engine::UiNode> nodes;
    world.Frame(1.0f / 60.0f);
    const engine::Vector2 start{270.0f, 300.0f};
    int frame = 0;
    engine::Vector2 finger = start;
    for (auto _ : state) {
        const int phase = frame++ % 49;
        input.BeginFrame();
        if (phase == 0) {
            // Back to the top for the next fling, as a player scrolling back would.
            list.SetVerticalNormalizedPosition(1.0f);
            finger = start;
            input.FingerDown(0, finger);
        } else if (phase <= 12) {
            input.FingerMove(0, finger += engine::Vector2(0.0f, 25.0f));
        } else if (phase == 13) {
            input.FingerUp(0, finger);
        }
        world.Frame(1.0f / 60.0f);
        engine::UiLayout::Build(world, nodes);
        benchmark::DoNotOptimize(engine::UiLayout::Raycast(nodes, finger));
    }
    state.counters["widgets"] = static_cast<double>(nodes.size());
}
BENCHMARK(BM_UiScrollList40RowsDragAndFling)->Unit(benchmark::kMicrosecond);

}  // namespace
