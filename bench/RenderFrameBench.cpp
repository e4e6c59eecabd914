// One drawn frame at 540x960 as the game will draw it: about 3,000 triangles under a sun with
// shadows, and 300 widgets of which 100 are texts (two of them counters that change every frame),
// with the anti-aliasing of the argument: a new game's four samples, the two a software renderer
// starts with, and none.
// Needs a display (Xvfb with Mesa's software renderer in CI); skipped without one.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/BenchWindow.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/sdl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/alloc/CountingNew.h"

namespace {

using engine::Vector2;
using engine::Vector3;

void BuildScene(engine::World& world, engine::Text*& counterA, engine::Text*& counterB) {
    engine::Screen::Of(world).SetSize(540, 960);
    engine::GraphicsSettings::Of(world).shadowDistance = 60.0f;
    auto& camera = world.scene().CreateObject("Camera");
    camera.transform().SetPosition({0.0f, 12.0f, -18.0f});
    camera.transform().LookAt(Vector3(0.0f, 0.0f, 4.0f));
    camera.AddComponent<engine::Camera>();
    auto& sun = world.scene().CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    auto material = std::make_shared<engine::Material>();
    material->color = engine::ColorFromHex(0xB0B8C0);
    world.scene().CreateObject("Ground").AddComponent<engine::MeshRenderer>(
        engine::MeshBuilder::Plane(60, 60), material);
    // 249 boxes of 12 triangles and the 2 of the ground: 2,990 triangles.
    const auto box = engine::MeshBuilder::Box(Vector3(0.8f));
    for (int i = 0; i < 249; ++i) {
        auto& object = world.scene().CreateObject("Box");
        object.transform().SetPosition({static_cast<float>(i % 15) * 1.4f - 10.0f,
                                        0.4f + static_cast<float>(i / 150),
                                        static_cast<float>((i / 15) % 10) * 1.6f - 2.0f});
        object.AddComponent<engine::MeshRenderer>(box, material);
    }

    auto& canvas = engine::UiFactory::CreateCanvas(world, "Canvas", 0.5f);
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    // 200 images and 100 texts in rows of panels.
    for (int i = 0; i < 100; ++i) {
        auto& row = engine::UiFactory::CreateImage(root, "Row", engine::Color(0.1f, 0.1f, 0.2f, 0.6f));
        auto& rect = *row.gameObject().GetComponent<engine::RectTransform>();
        rect.Place({0.0f, 1.0f}, {static_cast<float>(i % 4) * 270.0f, -static_cast<float>(i / 4) * 76.0f},
                   {260.0f, 70.0f});
        rect.pivot = {0.0f, 1.0f};
        auto& icon = engine::UiFactory::CreateImage(rect, "Icon", engine::ColorFromHex(0xF2C94C));
        icon.gameObject().GetComponent<engine::RectTransform>()->Place({0.0f, 0.5f}, {10.0f, 0.0f},
                                                                       {50.0f, 50.0f});
        auto& label =
            engine::UiFactory::CreateText(rect, "Label", "Part " + std::to_string(i) + " Lv 3", 30.0f);
        label.gameObject().GetComponent<engine::RectTransform>()->Stretch();
        label.outline = i % 10 == 0;
        if (i == 0) counterA = &label;
        if (i == 1) counterB = &label;
    }
}

void BM_RenderFrame540x960(benchmark::State& state) {
    benchsupport::Drawing& drawing = benchsupport::Drawing::Get();
    if (!drawing.renderer) {
        state.SkipWithError(drawing.problem.c_str());
        return;
    }
    engine::sdl::GlRenderer& renderer = *drawing.renderer;
    engine::World world;
    engine::Text* counterA = nullptr;
    engine::Text* counterB = nullptr;
    BuildScene(world, counterA, counterB);
    engine::GraphicsSettings::Of(world).antiAliasing = static_cast<int>(state.range(0));
    world.Frame(1.0f / 60.0f);
    renderer.Render(world, 540, 960);  // uploads and text caches
    glFinish();
    long frame = 0;
    std::string a, b;
    a.reserve(32), b.reserve(32);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The counters change as a game's do, in place (making the strings is not the renderer's).
        a.assign(std::to_string(++frame)).append(" RP");
        b.assign(std::to_string(frame * 3)).append(" $");
        counterA->text.assign(a);
        counterB->text.assign(b);
        const auto before = testsupport::HeapAllocations();
        renderer.Render(world, 540, 960);
        allocations += testsupport::HeapAllocations() - before;
        glFinish();  // the frame is done only when the software renderer has drawn it
    }
    state.counters["triangles"] = renderer.stats().triangles;
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["shadows"] = renderer.stats().shadows ? 1 : 0;
    state.counters["samples"] = renderer.stats().samples;
    // The boxes keep still: after the first frames they are laid from the scene cache.
    state.counters["restored"] = renderer.stats().sceneRestored ? 1 : 0;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_RenderFrame540x960)->Arg(4)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
