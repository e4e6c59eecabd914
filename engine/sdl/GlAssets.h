// Uploads meshes and textures to the graphics card on first use, and again when they change.
#pragma once

#include <epoxy/gl.h>

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace engine::sdl {

class GlAssets {
public:
    // What glDrawElements needs of a bound mesh: its indices are 16-bit below 65,536 vertices.
    struct BoundMesh {
        GLsizei count = 0;
        GLenum indexType = GL_UNSIGNED_INT;
    };
    // Binds the mesh's vertex array (uploading it, packed, if needed).
    static BoundMesh BindMesh(const Mesh& mesh);
    // The texture's GL name, uploaded if needed.
    static GLuint TextureId(const Texture& texture);

    // How a written mesh's buffers are mapped for writing (glMapBufferRange; nullptr is a
    // refusal). A driver that refuses gets the arrays built in memory and copied up instead.
    using MapBuffer = void* (*)(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
    static MapBuffer mapBuffer;
};

}  // namespace engine::sdl
