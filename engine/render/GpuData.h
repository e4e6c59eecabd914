// What a drawing backend keeps on the graphics card for a mesh or a texture. Headless there is
// none; the GL backend hangs its buffers here so that they go when the asset goes.
#pragma once

#include <cstdint>

namespace engine {

struct GpuData {
    virtual ~GpuData() = default;
    std::uint64_t version = 0;  // the asset version these buffers were made from
};

}  // namespace engine
