// A vertex buffer rewritten every frame (the UI's quads, the particles): one store kept at the
// largest size a frame has needed, the frame's vertices written into its start. A new store for
// every frame of a new size would have the driver allocate and free one each time; on a software
// renderer that memory comes from the process's own heap, which keeps the freed blocks.
#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace engine::sdl {

// Needs a current GL context for its whole life.
class GlStreamBuffer {
public:
    GlStreamBuffer() = default;
    GlStreamBuffer(const GlStreamBuffer&) = delete;
    GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;
    ~GlStreamBuffer();

    void Create();
    GLuint id() const { return id_; }
    // Binds the buffer to GL_ARRAY_BUFFER and writes `bytes` of `data` at its start, growing the
    // store first when they do not fit.
    void Write(const void* data, std::size_t bytes);
    // The bytes the store holds: the most one Write has needed, rounded up.
    std::size_t capacity() const { return capacity_; }

private:
    GLuint id_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace engine::sdl
