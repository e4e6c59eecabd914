#include "engine/sdl/GlStreamBuffer.h"

#include <algorithm>

namespace engine::sdl {

namespace {
// The first store: a screen of UI quads fits, so a game seldom grows it at all.
constexpr std::size_t kFirstCapacity = 64 * 1024;
}  // namespace

GlStreamBuffer::~GlStreamBuffer() {
    if (id_ != 0) glDeleteBuffers(1, &id_);
}

void GlStreamBuffer::Create() {
    if (id_ == 0) glGenBuffers(1, &id_);
}

void GlStreamBuffer::Write(const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    if (bytes > capacity_) {
        // Half as much again as asked: a frame a little busier than the last grows it once.
        capacity_ = std::max(kFirstCapacity, bytes + bytes / 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace engine::sdl
