/*
 * Builds a GLSL program from a vertex and a fragment source and sets its uniforms by name. Build
 * compiles both stages through Compile, links them and leaves the program in program_, on which
 * the Set overloads depend. Each Set gets its uniform's place from Location, which asks the driver
 * once per name and then answers from a map. The glUniform calls write to the program in use, so
 * Use has to come before Set.
 */
#include "engine/sdl/GlShader.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine::sdl {

namespace {

GLuint Compile(GLenum kind, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The length counts the closing null and is 0 when the driver has no log; one zeroed byte then
    // still gives an empty string to append.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlShader::~GlShader() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool GlShader::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vs == 0) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fs == 0) {
        // Compile has already deleted the stage that failed, but the vertex shader belongs to no
        // program yet and would leak.
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // A shader still attached outlives its deletion, and with it whatever the driver keeps of its
    // compiled source; the linked program needs neither.
    glDetachShader(program_, vs);
    glDetachShader(program_, fs);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    return false;
}

GLint GlShader::Location(const char* name) {
    auto it = locations_.find(name);
    // A name that is no active uniform gives -1, which is kept like any other place; glUniform
    // silently ignores -1, so such a Set does nothing.
    if (it == locations_.end()) it = locations_.emplace(name, glGetUniformLocation(program_, name)).first;
    return it->second;
}

void GlShader::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void GlShader::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GlShader::Set(const char* name, Vector2 value) {
    glUniform2fv(Location(name), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* name, Vector3 value) {
    glUniform3fv(Location(name), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* name, Vector4 value) {
    glUniform4fv(Location(name), 1, glm::value_ptr(value));
}
void GlShader::Set(const char* name, const Matrix4& value) {
    // No transpose: glm stores matrices column by column, as GL reads them.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void GlShader::Set(const char* name, const glm::mat3& value) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::sdl
