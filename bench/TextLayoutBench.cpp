// Texts laid out as glyph quads while they change: a plus text shrinking through every size as it
// flies, and a counter whose digits change every frame. After the first flight nothing is opened
// or rasterised; the counters show it (glyphs rasterised, allocations per text).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextRasterizer.h"
#include "tests/engine/alloc/CountingNew.h"

namespace {

void BM_TextAtManySizesAndContents(benchmark::State& state) {
    engine::sdl::FontLibrary fonts;
    if (!fonts.ready()) {
        state.SkipWithError("no fonts installed");
        return;
    }
    engine::sdl::TextRasterizer text(fonts);
    engine::sdl::TextBlock block;
    std::string label;
    label.reserve(32);
    long i = 0;
    const auto lay = [&] {
        label.assign("+").append(std::to_string(i * 7919 % 1000000)).append(" RP");
        const float size = 12.0f + static_cast<float>(i % 400) * 0.29f;
        text.Lay(engine::sdl::TextRequest{.text = label, .pixelSize = size, .outlinePixels = 2}, block);
        ++i;
    };
    for (int warm = 0; warm < 4000; ++warm) lay();  // ten flights: every digit at every size
    const long rasterised = text.glyphs().glyphsRasterised();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = testsupport::HeapAllocations();
        lay();
        allocations += testsupport::HeapAllocations() - before;
    }
    state.counters["glyphs_rasterised"] = static_cast<double>(text.glyphs().glyphsRasterised() - rasterised);
    state.counters["faces_opened"] = fonts.facesOpened();
    // std::to_string of a short number fits the small-string buffer: what remains is the layout's.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TextAtManySizesAndContents)->Unit(benchmark::kMicrosecond);

}  // namespace
