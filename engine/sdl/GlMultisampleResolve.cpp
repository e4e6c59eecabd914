#include "engine/sdl/GlMultisampleResolve.h"

#include "engine/sdl/GlFullScreenTriangle.h"

namespace engine::sdl {

namespace {

// The sum of the samples times one over their count, the resolving blit's own arithmetic, so the
// picture is the same to the last bit.
const char* const kFragment = R"(#version 330 core
uniform sampler2DMS uColors;
uniform int uSamples;
out vec4 fragColor;
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < uSamples; ++i) sum += texelFetch(uColors, at, i);
    fragColor = sum * (1.0 / float(uSamples));
}
)";

// Apart from the lit shader's units (0 its texture, 1 the shadow map) and the scene cache's.
constexpr GLenum kUnit = GL_TEXTURE4;

}  // namespace

GlMultisampleResolve::~GlMultisampleResolve() { glDeleteVertexArrays(1, &vao_); }

bool GlMultisampleResolve::Init(std::string& error) {
    if (!shader_.Build(kFullScreenTriangleVertex, kFragment, error)) return false;
    glGenVertexArrays(1, &vao_);
    return true;
}

void GlMultisampleResolve::Draw(GLuint colors, int samples, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    shader_.Use();
    shader_.Set("uColors", static_cast<int>(kUnit - GL_TEXTURE0));
    shader_.Set("uSamples", samples);
    glActiveTexture(kUnit);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colors);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine::sdl
