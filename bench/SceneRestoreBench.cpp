// Laying the cached still scene back into the window at 540x960: what every frame of a still
// overview pays before the traffic, the snow and the UI are drawn over it. "cpu" is the whole
// process's processor time per restore, the software renderer's threads included (on a shared
// machine the wall-clock time says more about the neighbours). Needs a display (Xvfb with Mesa's
// software renderer in CI); skipped without one.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>

#include "bench/BenchWindow.h"
#include "bench/ProcessCpu.h"
#include "engine/sdl/GlSceneCache.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

void BM_SceneRestoreWindow540x960(benchmark::State& state) {
    benchsupport::Drawing& drawing = benchsupport::Drawing::Get();
    if (!drawing.renderer) {
        state.SkipWithError(drawing.problem.c_str());
        return;
    }
    engine::sdl::GlSceneCache cache;
    std::string problem;
    if (!cache.Init(problem)) {
        state.SkipWithError(problem.c_str());
        return;
    }
    using Plan = engine::sdl::GlSceneCache::Plan;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    cache.Choose(1, kWidth, kHeight, 1, 0);
    if (cache.Choose(1, kWidth, kHeight, 1, 0) != Plan::Fill) {
        state.SkipWithError("the cache was not filled");
        return;
    }
    cache.BeginFill(engine::Color(0.3f, 0.5f, 0.8f, 1.0f));
    cache.Restore(0);
    glFinish();
    const double cpuBefore = benchsupport::ProcessCpuSeconds();
    for (auto _ : state) {
        cache.Choose(1, kWidth, kHeight, 1, 0);
        cache.Restore(0);
        glFinish();  // the restore is done only when the software renderer has copied it
    }
    state.counters["cpu"] = benchmark::Counter((benchsupport::ProcessCpuSeconds() - cpuBefore) * 1e3,
                                               benchmark::Counter::kAvgIterations);  // ms
    state.counters["turnedOver"] = cache.turnedOver() ? 1 : 0;
    state.SetLabel(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}
BENCHMARK(BM_SceneRestoreWindow540x960)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
