// A static batch of the size of the compound's largest (2,000 boxes, 48,000 vertices) merged
// again and sent to the graphics card, as when something joins or leaves it: written straight
// into the mapped buffers (argument 0) or, where a driver will not map them, built in memory and
// copied up (1). The heap allocations of one merge and upload are counted.
// Needs a display (Xvfb with Mesa's software renderer in CI); skipped without one.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchWindow.h"
#include "engine/core/World.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/sdl/GlAssets.h"
#include "tests/engine/alloc/CountingNew.h"

namespace {

void* Refused(GLenum, GLintptr, GLsizeiptr, GLbitfield) { return nullptr; }

void BM_BatchMergeAndUpload(benchmark::State& state) {
    benchsupport::Drawing& drawing = benchsupport::Drawing::Get();
    if (!drawing.renderer) {
        state.SkipWithError(drawing.problem.c_str());
        return;
    }
    const engine::sdl::GlAssets::MapBuffer kept = engine::sdl::GlAssets::mapBuffer;
    if (state.range(0) == 1) engine::sdl::GlAssets::mapBuffer = Refused;
    engine::World world;
    auto material = std::make_shared<engine::Material>();
    const auto box = engine::MeshBuilder::Box(engine::Vector3(0.8f));
    std::vector<engine::MeshRenderer*> boxes;
    for (int i = 0; i < 2000; ++i) {
        auto& object = world.scene().CreateObject("Box");
        boxes.push_back(&object.AddComponent<engine::MeshRenderer>(box, material));
    }
    engine::StaticBatch batch({});
    std::uint64_t allocations = 0;
    long merges = 0;
    for (auto _ : state) {
        // Every other merge one box short: the members differ, so each End merges anew.
        batch.Begin();
        for (size_t i = merges % 2; i < boxes.size(); ++i)
            batch.Add(*boxes[i],
                      glm::translate(engine::Matrix4(1.0f), engine::Vector3(static_cast<float>(i % 50), 0.0f,
                                                                            static_cast<float>(i / 50))));
        const auto before = testsupport::HeapAllocations();
        batch.End();
        engine::sdl::GlAssets::BindMesh(batch.mesh());
        allocations += testsupport::HeapAllocations() - before;
        ++merges;
        glFinish();
    }
    glBindVertexArray(0);
    engine::sdl::GlAssets::mapBuffer = kept;
    state.counters["vertices"] = static_cast<double>(batch.vertexCount());
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BatchMergeAndUpload)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
