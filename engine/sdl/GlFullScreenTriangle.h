// The vertex shader of every full-screen pass: one triangle that covers the screen, made from the
// vertex index alone (no buffer), with the screen's 0..1 coordinates for the passes that sample
// a picture by them.
#pragma once

namespace engine::sdl {

inline constexpr const char* kFullScreenTriangleVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

}  // namespace engine::sdl
