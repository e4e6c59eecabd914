#include "engine/sdl/GlAssets.h"

#include <cstddef>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::sdl {

namespace {

struct GlMesh final : GpuData {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    ~GlMesh() override {
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ibo);
        glDeleteVertexArrays(1, &vao);
    }
};

void* MapWithGl(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access) {
    return glMapBufferRange(target, offset, length, access);
}

// Gives the buffer bound to `target` a new store of `bytes` and maps it for writing; nullptr
// where the driver refuses.
void* MapNewStore(GLenum target, size_t bytes) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_STATIC_DRAW);
    if (bytes == 0) return nullptr;
    return GlAssets::mapBuffer(target, 0, static_cast<GLsizeiptr>(bytes),
                               GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
}

// The writer's arrays written straight into the bound buffers. Where the driver will not map
// them, or a store was lost while mapped (its contents are then undefined), they are built in
// memory and copied up, as a mesh that holds its own arrays is.
void UploadWritten(const MeshWriter& writer) {
    const size_t vertexCount = writer.vertexCount(), indexCount = writer.indexCount();
    void* vertices = MapNewStore(GL_ARRAY_BUFFER, vertexCount * sizeof(Vertex));
    void* indices =
        vertices ? MapNewStore(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(std::uint32_t)) : nullptr;
    if (indices != nullptr) {
        writer.Write(static_cast<Vertex*>(vertices), static_cast<std::uint32_t*>(indices));
        const bool verticesKept = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
        if (glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER) == GL_TRUE && verticesKept) return;
    } else if (vertices != nullptr) {
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    std::vector<Vertex> builtVertices(vertexCount);
    std::vector<std::uint32_t> builtIndices(indexCount);
    writer.Write(builtVertices.data(), builtIndices.data());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)), builtVertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)),
                 builtIndices.data(), GL_STATIC_DRAW);
}

struct GlTexture final : GpuData {
    GLuint id = 0;
    ~GlTexture() override { glDeleteTextures(1, &id); }
};

}  // namespace

GlAssets::MapBuffer GlAssets::mapBuffer = MapWithGl;

GLsizei GlAssets::BindMesh(const Mesh& mesh) {
    auto* gl = dynamic_cast<GlMesh*>(mesh.gpu.get());
    if (gl == nullptr) {
        auto made = std::make_unique<GlMesh>();
        glGenVertexArrays(1, &made->vao);
        glGenBuffers(1, &made->vbo);
        glGenBuffers(1, &made->ibo);
        glBindVertexArray(made->vao);
        glBindBuffer(GL_ARRAY_BUFFER, made->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made->ibo);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(Vertex, color)));
        gl = made.get();
        mesh.gpu = std::move(made);
    }
    glBindVertexArray(gl->vao);
    if (gl->version != mesh.version()) {
        glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);  // the element buffer is the vertex array's
        if (mesh.writer != nullptr) {
            UploadWritten(*mesh.writer);
            gl->count = static_cast<GLsizei>(mesh.writer->indexCount());
        } else {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                         mesh.vertices.data(), GL_STATIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                         mesh.indices.data(), GL_STATIC_DRAW);
            gl->count = static_cast<GLsizei>(mesh.indices.size());
        }
        gl->version = mesh.version();
    }
    return gl->count;
}

GLuint GlAssets::TextureId(const Texture& texture) {
    auto* gl = dynamic_cast<GlTexture*>(texture.gpu.get());
    if (gl == nullptr) {
        auto made = std::make_unique<GlTexture>();
        glGenTextures(1, &made->id);
        gl = made.get();
        texture.gpu = std::move(made);
    }
    glBindTexture(GL_TEXTURE_2D, gl->id);
    if (gl->version != texture.version()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.pixels().data());
        const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl->version = texture.version();
        // The flag's owner allows it: nothing reads the pixels back.
        if (texture.releaseAfterUpload) const_cast<Texture&>(texture).ReleasePixels();
    }
    return gl->id;
}

}  // namespace engine::sdl
