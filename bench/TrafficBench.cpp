// A headless frame of the game scene with twenty ordinary cars on the road, beside the same frame
// with the road empty: what the ambient traffic adds to every frame (their moves and their triggers
// among the scene's colliders). Allocations per frame are counted beside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "driving/PublicCarMoveScript.h"
#include "driving/PublicCarPoolController.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/Screen.h"
#include "scene/GameScene.h"
#include "tests/engine/alloc/CountingNew.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void BM_HeadlessFrameWithTraffic(benchmark::State& state) {
    const int cars = static_cast<int>(state.range(0));
    engine::World world;
    benchsupport::BuildGame(world, std::make_unique<engine::MemoryPreferenceStore>(), 540, 960);
    auto& pool = *world.FindInstance<vantrel::PublicCarPoolController>();
    pool.poolSize = cars;
    // All of them out within a second, crawling so that none leaves the road while measured; the
    // same speed keeps them from slowing down for each other.
    pool.cooldownMin = pool.cooldownMax = 0.02f;
    pool.speedMin = pool.speedMax = 0.002f;
    for (int i = 0; i < 120; ++i) world.Frame(kStep);
    long onRoad = 0;
    for (const engine::Transform* car : world.scene().Find("Public Cars")->transform().children())
        onRoad += car->gameObject().activeSelf() ? 1 : 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = testsupport::HeapAllocations();
        world.Frame(kStep);
        allocations += testsupport::HeapAllocations() - before;
    }
    state.counters["onRoad"] = static_cast<double>(onRoad);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HeadlessFrameWithTraffic)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
