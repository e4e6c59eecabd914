#include "engine/sdl/GlAssets.h"

#include <cstddef>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/PackedVertex.h"
#include "engine/render/Texture.h"

namespace engine::sdl {

namespace {

struct GlMesh final : GpuData {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei count = 0;
    GLenum indexType = GL_UNSIGNED_INT;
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

// `write(vertices, indices)` fills the bound buffers with vertexCount packed vertices and
// indexCount indices of type Index, written straight into them. Where the driver will not map
// them, or a store was lost while mapped (its contents are then undefined), they are built in
// memory and copied up.
template <typename Index, typename Write>
void Upload(size_t vertexCount, size_t indexCount, const Write& write) {
    const size_t vertexBytes = vertexCount * sizeof(PackedVertex), indexBytes = indexCount * sizeof(Index);
    void* vertices = MapNewStore(GL_ARRAY_BUFFER, vertexBytes);
    void* indices = vertices ? MapNewStore(GL_ELEMENT_ARRAY_BUFFER, indexBytes) : nullptr;
    if (indices != nullptr) {
        write(static_cast<PackedVertex*>(vertices), static_cast<Index*>(indices));
        const bool verticesKept = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
        if (glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER) == GL_TRUE && verticesKept) return;
    } else if (vertices != nullptr) {
        glUnmapBuffer(GL_ARRAY_BUFFER);
    }
    std::vector<PackedVertex> builtVertices(vertexCount);
    std::vector<Index> builtIndices(indexCount);
    write(builtVertices.data(), builtIndices.data());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), builtVertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), builtIndices.data(),
                 GL_STATIC_DRAW);
}

// The mesh's arrays (its own or its writer's) packed into the bound buffers, the indices of type Index.
template <typename Index>
void UploadAs(const Mesh& mesh, size_t vertexCount, size_t indexCount) {
    if (mesh.writer != nullptr) {
        Upload<Index>(vertexCount, indexCount,
                      [&](PackedVertex* vertices, Index* indices) { mesh.writer->Write(vertices, indices); });
        return;
    }
    Upload<Index>(vertexCount, indexCount, [&](PackedVertex* vertices, Index* indices) {
        for (const Vertex& v : mesh.vertices) *vertices++ = PackedVertex::Of(v);
        for (std::uint32_t index : mesh.indices) *indices++ = static_cast<Index>(index);
    });
}

GLenum UploadMesh(const Mesh& mesh, size_t vertexCount, size_t indexCount) {
    if (UsesShortIndices(vertexCount)) {
        UploadAs<std::uint16_t>(mesh, vertexCount, indexCount);
        return GL_UNSIGNED_SHORT;
    }
    UploadAs<std::uint32_t>(mesh, vertexCount, indexCount);
    return GL_UNSIGNED_INT;
}

// The packed layout, read by the shaders as the floats they declare: the normal's and the
// colour's integers normalised back to [-1, 1] and [0, 1].
void DeclareLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_HALF_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, color)));
}

struct GlTexture final : GpuData {
    GLuint id = 0;
    ~GlTexture() override { glDeleteTextures(1, &id); }
};

}  // namespace

GlAssets::MapBuffer GlAssets::mapBuffer = MapWithGl;

GlAssets::BoundMesh GlAssets::BindMesh(const Mesh& mesh) {
    auto* gl = dynamic_cast<GlMesh*>(mesh.gpu.get());
    if (gl == nullptr) {
        auto made = std::make_unique<GlMesh>();
        glGenVertexArrays(1, &made->vao);
        glGenBuffers(1, &made->vbo);
        glGenBuffers(1, &made->ibo);
        glBindVertexArray(made->vao);
        glBindBuffer(GL_ARRAY_BUFFER, made->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made->ibo);
        DeclareLayout();
        gl = made.get();
        mesh.gpu = std::move(made);
    }
    glBindVertexArray(gl->vao);
    if (gl->version != mesh.version()) {
        glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);  // the element buffer is the vertex array's
        const size_t vertexCount = mesh.writer ? mesh.writer->vertexCount() : mesh.vertices.size();
        const size_t indexCount = mesh.writer ? mesh.writer->indexCount() : mesh.indices.size();
        gl->indexType = UploadMesh(mesh, vertexCount, indexCount);
        gl->count = static_cast<GLsizei>(indexCount);
        gl->version = mesh.version();
    }
    return {gl->count, gl->indexType};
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
