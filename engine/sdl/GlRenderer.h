// Draws one frame of a world with OpenGL 3.3: shadow map, lit meshes (the still batches, laid from
// the scene cache while the view holds; what moves; transparent ones back to front), billboard
// particles, the multisample resolve, the twirl post pass, then the UI.
#pragma once

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/ParticleVertices.h"
#include "engine/sdl/GlMultisampleResolve.h"
#include "engine/sdl/GlMultisampleTarget.h"
#include "engine/sdl/GlSceneCache.h"
#include "engine/sdl/GlShader.h"
#include "engine/sdl/GlStreamBuffer.h"
#include "engine/sdl/GlUiRenderer.h"

namespace engine {
class Camera;
struct GraphicsSettings;
class Light;
class Texture;
class World;
}  // namespace engine

namespace engine::sdl {

class TextRasterizer;

// Needs a current GL context for its whole life, and outlives nothing it drew from: the world's
// meshes and textures keep their GL buffers and must go while the context still exists.
class GlRenderer {
public:
    explicit GlRenderer(TextRasterizer& text) : ui_(text) {}
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    bool Init(std::string& error);
    // Draws into the default framebuffer of width x height pixels.
    void Render(World& world, int width, int height);

    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        bool shadows = false;
        int shadowPasses = 0;        // 0 when the shadow map of an earlier frame still held
        int samples = 1;             // a pixel of the scene had; more than 1 is anti-aliased
        bool sceneRestored = false;  // the batches came from the scene cache, not drawn again
        bool uiLayerCopied = false;  // a still dialog's pixels were copied, not drawn again
    };
    const Stats& stats() const { return stats_; }

    // What the last frame drew of the scene: its batches and the items that move.
    const DrawList& drawList() const { return drawList_; }
    // Whether the scene target (for the twirl or a reduced resolution) holds memory now.
    bool holdsSceneTarget() const { return sceneFbo_ != 0; }

    // The most samples a pixel of the scene may have: what the GPU offers, unless lowered here
    // (which is how a test sees a GPU that offers none).
    void LimitSamples(int most) { maxSamples_ = std::min(maxSamples_, most); }
    // The widest particle (pixels) drawn as a point sprite, lowered here; 0 draws every one as a
    // quad, the look the points must keep.
    void LimitPointSprites(float widest) { largestPoint_ = std::min(largestPoint_, widest); }
    // The anti-aliasing a game starts with on this GPU, given what it would have elsewhere: a
    // software renderer (Mesa's llvmpipe) shades every sample on the processor, and offers no
    // fewer than 4, so it starts with none.
    int StartingAntiAliasing(int wanted) const;
    // The same for a GPU of this name (GL_RENDERER).
    static int StartingAntiAliasing(std::string_view renderer, int wanted);

private:
    bool ShadowPass(const Camera& camera, const Light& light, float distance, Matrix4& lightViewProj);
    void ReleaseShadowMap();
    void DrawItems(std::span<const DrawItem> items);

    // The still batches, from the cache when it holds them; `target` is the frame's framebuffer,
    // with `samples` samples a pixel. Clears the target first when the cache does not cover it.
    void DrawBatches(const Camera& camera, const Matrix4& viewProj, GLuint target, int width, int height,
                     int samples);
    // `width` and `height` are the scene's in pixels, which size the point sprites.
    void DrawParticles(World& world, const Camera& camera, const Matrix4& viewProj, int width, int height);
    void EnsureSceneTarget(int width, int height);
    void ReleaseSceneTarget();
    int SceneSamples(const GraphicsSettings& settings, int width, int height);
    void TwirlPass(World& world, const Camera& camera, int width, int height);

    GlShader lit_, depth_, particle_, particlePoints_, twirl_;
    GlUiRenderer ui_;
    GlSceneCache sceneCache_;
    GLuint shadowFbo_ = 0, shadowMap_ = 0;
    bool shadowMapSized_ = false;  // the map has its full size (a single texel while shadows are off)
    int shadowSize_ = 2048;
    float shadowTexel_ = 1.0f;  // world units a shadow texel covers this frame
    bool shadowValid_ = false;
    std::uint64_t shadowCasters_ = 0;  // a fingerprint of what the shadow map was drawn from
    GLuint sceneFbo_ = 0, sceneColor_ = 0, sceneDepth_ = 0;
    int sceneWidth_ = 0, sceneHeight_ = 0;
    GlMultisampleTarget multisample_;
    GlMultisampleResolve resolve_;
    int maxSamples_ = 1;
    bool multisampleRefused_ = false;  // said once in the log; the scene is drawn with one sample
    bool software_ = false;            // the GPU is the processor
    int loggedSamples_ = 0;            // the scene's samples a pixel the log last gave
    GLuint emptyVao_ = 0, particleVao_ = 0, particlePointVao_ = 0;
    GlStreamBuffer particleVertexBuffer_, particlePointBuffer_;
    float largestPoint_ = 0.0f;  // pixels: the widest particle drawn as a point
    DrawList drawList_;
    // The light as the lit shader got it this frame: part of what a cached scene was drawn under.
    struct Lighting {
        Matrix4 lightViewProj;
        Vector3 ambient, direction, color;
        float shadowStrength, normalOffset;
        int shadows;
    } lighting_{};
    ParticleVertices particleVertices_;
    Stats stats_;
};

}  // namespace engine::sdl
