// A tap's ray cast into a scene of 200 box colliders: the cost of each touch that lands.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

void BM_Raycast200Colliders(benchmark::State& state) {
    engine::World world;
    world.random().Seed(7);
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& object = world.scene().CreateObject("box");
        object.transform().SetPosition({world.random().Range(-50.0f, 50.0f), world.random().Range(0.0f, 5.0f),
                                        world.random().Range(-50.0f, 50.0f)});
        object.transform().SetEulerAngles({0.0f, world.random().Range(0.0f, 360.0f), 0.0f});
        object.SetLayer(i % 4);
        object.AddComponent<engine::BoxCollider>().size = {4.0f, 3.0f, 6.0f};
    }
    // Down from a camera above the compound, towards a spot near the middle.
    const engine::Ray ray({0.0f, 60.0f, -60.0f}, {0.05f, -0.7f, 0.7f});
    int hits = 0;
    for (auto _ : state) {
        const auto hit = engine::Raycast(ray, 500.0f, 0b0111u);
        hits += hit ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast200Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace
