// A frame of the game scene in which nothing moves: the world's frame and the fingerprint the
// window compares before it decides there is nothing to draw. This is what a still game pays a few
// times a second instead of drawing; the allocations per frame are counted beside it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchGame.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/PictureSignature.h"
#include "engine/render/Screen.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"
#include "tests/engine/alloc/CountingNew.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void BM_StillFrameNothingMoving(benchmark::State& state) {
    engine::World world;
    benchsupport::BuildGame(world, testsupport::StoreWithConsent(), 540, 960);  // a new game past its consent
    engine::PictureSignature signature;
    for (int i = 0; i < 120; ++i) world.Frame(kStep);  // start-up, the load, the first caches
    const auto first = signature.Of(world, 540, 960);
    std::uint64_t allocations = 0;
    long changed = 0;
    for (auto _ : state) {
        const auto before = testsupport::HeapAllocations();
        world.Frame(kStep);
        changed += signature.Of(world, 540, 960) != first ? 1 : 0;
        allocations += testsupport::HeapAllocations() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["changed"] =
        benchmark::Counter(static_cast<double>(changed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StillFrameNothingMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
