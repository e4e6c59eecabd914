// One linked GLSL program and its uniforms by name.
#pragma once

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "engine/math/Math.h"

namespace engine::sdl {

// Needs a current GL context for its whole life.
class GlShader {
public:
    GlShader() = default;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;
    ~GlShader();

    // Compiles and links; on failure returns false and says why in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const { glUseProgram(program_); }

    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vector2 value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Vector4 value);
    void Set(const char* name, const Matrix4& value);
    void Set(const char* name, const glm::mat3& value);

private:
    GLint Location(const char* name);
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::sdl
