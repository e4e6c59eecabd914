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

struct GlTexture final : GpuData {
    GLuint id = 0;
    ~GlTexture() override { glDeleteTextures(1, &id); }
};

}  // namespace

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
        glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        gl->count = static_cast<GLsizei>(mesh.indices.size());
        gl->version = mesh.version();
        if (mesh.releaseAfterUpload) {
            // The flag's owner allows it: nothing reads these arrays back, the next change refills them.
            Mesh& owned = const_cast<Mesh&>(mesh);
            std::vector<Vertex>().swap(owned.vertices);
            std::vector<std::uint32_t>().swap(owned.indices);
        }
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
