// What a building's model costs the frame it is first shown: its meshes (walls, shell, roof, what
// stands round it, its interior) are made then, not when the scene is made. The top model of each
// building (argument: garage, paint, dyno, aero, office), the most it makes; a frame at 60 fps has
// 16.7 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"

namespace {

void Collect(engine::GameObject& object, std::vector<engine::MeshRenderer*>& found) {
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) found.push_back(renderer);
    for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), found);
}

void BM_BuildingModelMadeOnFirstShow(benchmark::State& state) {
    const auto building = static_cast<size_t>(state.range(0));
    size_t triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        benchsupport::BuildGame(*world, std::make_unique<engine::MemoryPreferenceStore>());
        std::vector<engine::MeshRenderer*> renderers;
        Collect(*world->scene().Find(scene::names::ModelName(building, scene::names::kModels)), renderers);
        state.ResumeTiming();
        for (engine::MeshRenderer* renderer : renderers)
            if (const auto& mesh = renderer->EnsureMesh()) triangles += mesh->triangleCount();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["triangles"] =
        benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildingModelMadeOnFirstShow)->DenseRange(0, 4)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
