#include "engine/sdl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/ObjectsByRole.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleVertices.h"
#include "engine/render/Texture.h"
#include "engine/render/TwirlEffect.h"
#include "engine/sdl/GlAssets.h"
#include "engine/sdl/GlFullScreenTriangle.h"

namespace engine::sdl {

namespace {

// Shadows are cast by what stands up to this high over the ground (the office's roof and what
// stands on it), and from this far towards the light.
constexpr float kShadowCasterHeight = 80.0f;
constexpr float kShadowCasterReach = 400.0f;
// 16 bits a texel: depths a few centimetres apart over the map's whole depth, finer than the
// offsets that keep surfaces from shadowing themselves, at half the memory of 24 bits (which
// a software renderer keeps in 32).
constexpr GLint kShadowFormat = GL_DEPTH_COMPONENT16;
// Pixels: the widest particle drawn as a point sprite rather than a quad.
constexpr float kLargestPoint = 64.0f;

// Names GL_RENDERER gives Mesa's software renderers, which shade each sample on the processor.
constexpr std::string_view kSoftwareRenderers[] = {"llvmpipe", "softpipe"};

bool IsSoftwareRenderer(std::string_view name) {
    for (const std::string_view software : kSoftwareRenderers)
        if (name.find(software) != std::string_view::npos) return true;
    return false;
}

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalOffset;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vLightSpace;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    // Looked up a little off the surface, along its normal: a surface never shadows itself,
    // whatever its slope to the light.
    vLightSpace = uLightViewProj * vec4(world.xyz + normalize(vNormal) * uNormalOffset, 1.0);
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLightSpace;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uUnlit;
uniform int uTextured;
uniform int uShadows;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
out vec4 fragColor;
float Lit() {
    if (uShadows == 0) return 1.0;
    vec3 p = vLightSpace.xyz / vLightSpace.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Four lookups a texel and a half apart, each already a bilinear average of four texels:
    // soft edges instead of stairs, for a quarter of what a full 4x4 filter costs.
    float z = p.z - 0.0005;
    vec2 o = uShadowTexel * 0.75;
    return 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-o.x, -o.y), z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y), z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y), z)) +
                   texture(uShadowMap, vec3(p.xy + vec2(o.x, o.y), z)));
}
void main() {
    // Sampling costs a software renderer dearly: untextured materials skip it.
    vec4 base = uColor * vColor;
    if (uTextured == 1) base *= texture(uTexture, vUv);
    if (uUnlit == 1) { fragColor = base; return; }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    float shade = mix(1.0, Lit(), uShadowStrength);
    fragColor = vec4(base.rgb * (uAmbient + uLightColor * diffuse * shade), base.a);
}
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = length(vUv * 2.0 - 1.0);
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, d)));
}
)";

// The same disc on a point sprite, sized in the vertex shader from the particle's world size over
// its distance. Drivers place a point's square and its coordinates half a pixel apart from one
// another, so the disc is measured from the window position of its centre instead, and the square
// drawn a pixel wider than the disc: it covers the pixels the quad lit, at the same shades.
const char* const kParticlePointVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in float aSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uPixelsPerUnit;
uniform vec2 uViewport;
flat out vec4 vColor;
flat out vec2 vCentre;
flat out float vRadius;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
    float pixels = aSize * uPixelsPerUnit / gl_Position.w;
    gl_PointSize = pixels + 1.0;
    vCentre = (gl_Position.xy / gl_Position.w * 0.5 + 0.5) * uViewport;
    vRadius = pixels * 0.5;
}
)";

const char* const kParticlePointFragment = R"(#version 330 core
flat in vec4 vColor;
flat in vec2 vCentre;
flat in float vRadius;
out vec4 fragColor;
void main() {
    float d = length(gl_FragCoord.xy - vCentre) / vRadius;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, d)));
}
)";

const char* const kTwirlFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uCenter;
uniform vec2 uRadius;
uniform float uAngle;
out vec4 fragColor;
void main() {
    vec2 offset = (vUv - uCenter) / uRadius;
    float d = length(offset);
    float turn = uAngle * max(0.0, 1.0 - d);
    float s = sin(turn), c = cos(turn);
    vec2 turned = vec2(c * offset.x - s * offset.y, s * offset.x + c * offset.y);
    fragColor = texture(uScene, d < 1.0 ? uCenter + turned * uRadius : vUv);
}
)";

}  // namespace

GlRenderer::~GlRenderer() {
    glDeleteFramebuffers(1, &shadowFbo_);
    glDeleteTextures(1, &shadowMap_);
    glDeleteFramebuffers(1, &sceneFbo_);
    glDeleteTextures(1, &sceneColor_);
    glDeleteRenderbuffers(1, &sceneDepth_);
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteVertexArrays(1, &particlePointVao_);
}

bool GlRenderer::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment, error) || !depth_.Build(kDepthVertex, kDepthFragment, error) ||
        !particle_.Build(kParticleVertex, kParticleFragment, error) ||
        !particlePoints_.Build(kParticlePointVertex, kParticlePointFragment, error) ||
        !twirl_.Build(kFullScreenTriangleVertex, kTwirlFragment, error) || !ui_.Init(error) ||
        !sceneCache_.Init(error) || !resolve_.Init(error))
        return false;
    glGenTextures(1, &shadowMap_);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    // A texel for now: the full map (8 MB on a software renderer) waits for the first frame
    // that draws shadows, and a game played with them off never holds it.
    glTexImage2D(GL_TEXTURE_2D, 0, kShadowFormat, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        error = "the shadow map framebuffer is incomplete";
        return false;
    }

    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    software_ = name != nullptr && IsSoftwareRenderer(name);

    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &particleVao_);
    particleVertexBuffer_.Create();
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVertexBuffer_.id());
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));

    glGenVertexArrays(1, &particlePointVao_);
    particlePointBuffer_.Create();
    glBindVertexArray(particlePointVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particlePointBuffer_.id());
    const GLsizei pointStride = ParticleVertices::kPointFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, pointStride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, pointStride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, pointStride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    GLfloat pointSizes[2] = {1.0f, 1.0f};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, pointSizes);
    // Big points are where drivers differ (some draw them as a few tiles, some clamp them): the
    // few big particles (dust, the nearest flakes on a tall window) stay quads.
    largestPoint_ = std::min(pointSizes[1], kLargestPoint);
    return true;
}

namespace {

// The ground the camera sees, as far as shadows reach: where its frustum's edges meet the ground
// and a plane over the tallest buildings, with the near corners. A camera looking at the sky sees
// no ground there, and the far corners stop at `distance`. Twelve points (each corner's near one
// and its two meetings) on the stack: a frame with shadows allocates nothing here.
std::array<Vector3, 12> VisibleGround(const Camera& camera, float distance) {
    std::array<Vector3, 12> points;
    size_t at = 0;
    const Vector3 eye = camera.transform().position();
    const float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
    for (const Vector2 corner : {Vector2(0, 0), Vector2(w, 0), Vector2(0, h), Vector2(w, h)}) {
        const Ray ray = camera.ScreenPointToRay(corner);
        points[at++] = ray.origin;
        float reach = distance;
        for (const float height : {0.0f, kShadowCasterHeight}) {
            if (ray.direction.y < -1e-4f && eye.y > height)
                reach = std::min(reach, (height - eye.y) / ray.direction.y);
            points[at++] = ray.origin + ray.direction * std::min(reach, distance);
        }
    }
    return points;
}

}  // namespace

bool GlRenderer::ShadowPass(const Camera& camera, const Light& light, float distance,
                            Matrix4& lightViewProj) {
    const Vector3 direction = glm::normalize(light.transform().forward());
    const Vector3 up = std::fabs(direction.y) > 0.99f ? kForward : kUp;
    // The map covers just what the camera sees, so its texels stay small at every zoom.
    const Matrix4 lightView = glm::lookAtLH(Vector3(0.0f), direction, up);
    Vector3 low(1e30f), high(-1e30f);
    for (const Vector3& point : VisibleGround(camera, distance)) {
        const Vector3 p(lightView * Vector4(point, 1.0f));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // Whole texels, so that panning slides the map under the scene instead of making its edges
    // crawl; square, so that texels are square.
    const float size = std::max(high.x - low.x, high.y - low.y) + 1.0f;
    const float texel = size / static_cast<float>(shadowSize_);
    const Vector2 centre = glm::floor(Vector2(low.x + high.x, low.y + high.y) * 0.5f / texel) * texel;
    // Casters stand between the light and the ground it sees: reach back towards the light.
    const Matrix4 lightProj = glm::orthoLH_NO(centre.x - size / 2, centre.x + size / 2, centre.y - size / 2,
                                              centre.y + size / 2, low.z - kShadowCasterReach, high.z + 1.0f);
    lightViewProj = lightProj * lightView;
    shadowTexel_ = texel;

    // The map only changes when something that casts moves (or the view it covers does).
    std::uint64_t casters = 14695981039346656037ull;
    const auto add = [&casters](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) casters = (casters ^ p[i]) * 1099511628211ull;
    };
    add(&lightViewProj, sizeof lightViewProj);
    for (const DrawItem& item : drawList_.opaque()) {
        if (!item.castShadows) continue;
        const Mesh* mesh = item.mesh;
        const std::uint64_t version = mesh->version();
        add(&mesh, sizeof mesh);
        add(&version, sizeof version);
        add(&item.model, sizeof item.model);
    }
    if (shadowValid_ && casters == shadowCasters_) return true;
    shadowCasters_ = casters;
    shadowValid_ = true;
    ++stats_.shadowPasses;

    if (!shadowMapSized_) {
        glBindTexture(GL_TEXTURE_2D, shadowMap_);
        glTexImage2D(GL_TEXTURE_2D, 0, kShadowFormat, shadowSize_, shadowSize_, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_SHORT, nullptr);
        shadowMapSized_ = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // thin and open meshes must cast too
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth_.Use();
    depth_.Set("uLightViewProj", lightViewProj);
    for (const DrawItem& item : drawList_.opaque()) {
        if (!item.castShadows) continue;
        depth_.Set("uModel", item.model);
        const GlAssets::BoundMesh bound = GlAssets::BindMesh(*item.mesh);
        glDrawElements(GL_TRIANGLES, bound.count, bound.indexType, nullptr);
        ++stats_.drawCalls;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return true;
}

// Shadows turned off give the full map's memory back: turned on again, the next shadow pass
// sizes it anew, which it would have drawn all of anyway.
void GlRenderer::ReleaseShadowMap() {
    if (!shadowMapSized_) return;
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    glTexImage2D(GL_TEXTURE_2D, 0, kShadowFormat, 1, 1, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    shadowMapSized_ = false;
    shadowValid_ = false;
}

void GlRenderer::DrawItems(std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        const Material* material = item.material;
        const Color color = material ? material->EffectiveColor() : colors::kWhite;
        lit_.Set("uModel", item.model);
        lit_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
        lit_.Set("uColor", color);
        lit_.Set("uUnlit", item.unlit ? 1 : 0);
        // A material without a texture (or whose texture is missing) draws its colour alone.
        lit_.Set("uTextured", item.texture != nullptr ? 1 : 0);
        if (item.texture != nullptr) {
            glActiveTexture(GL_TEXTURE0);
            GlAssets::TextureId(*item.texture);
        }
        const GlAssets::BoundMesh bound = GlAssets::BindMesh(*item.mesh);
        glDrawElements(GL_TRIANGLES, bound.count, bound.indexType, nullptr);
        ++stats_.drawCalls;
        stats_.triangles += bound.count / 3;
    }
}

void GlRenderer::DrawBatches(const Camera& camera, const Matrix4& viewProj, GLuint target, int width,
                             int height, int samples) {
    const std::span<const DrawItem> batches = std::span(drawList_.opaque()).first(drawList_.batchItems());
    // Everything the batches' pixels depend on: the view, the light and its shadows, the meshes
    // and their textures. The lit shader's uniforms are set by now.
    std::uint64_t key = 14695981039346656037ull;
    const auto add = [&key](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) key = (key ^ p[i]) * 1099511628211ull;
    };
    add(&viewProj, sizeof viewProj);
    add(&camera.backgroundColor, sizeof camera.backgroundColor);
    add(&lighting_, sizeof lighting_);
    if (stats_.shadows) add(&shadowCasters_, sizeof shadowCasters_);
    for (const DrawItem& item : batches) {
        const std::uint64_t meshVersion = item.mesh->version();
        const std::uint64_t textureVersion = item.texture != nullptr ? item.texture->version() : 0;
        add(&item.mesh, sizeof item.mesh);
        add(&meshVersion, sizeof meshVersion);
        add(&item.texture, sizeof item.texture);
        add(&textureVersion, sizeof textureVersion);
        add(&item.unlit, sizeof item.unlit);
    }
    const GlSceneCache::Plan plan =
        batches.empty() ? GlSceneCache::Plan::Direct : sceneCache_.Choose(key, width, height, samples, target);
    if (plan == GlSceneCache::Plan::Direct) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawItems(batches);
        return;
    }
    if (plan == GlSceneCache::Plan::Fill) {
        sceneCache_.BeginFill(camera.backgroundColor);
        DrawItems(batches);
    }
    sceneCache_.Restore(target);
    ++stats_.drawCalls;
    stats_.sceneRestored = plan == GlSceneCache::Plan::Restore;
    lit_.Use();
}

void GlRenderer::DrawParticles(World& world, const Camera& camera, const Matrix4& viewProj, int width,
                               int height) {
    ParticleVertices::View view;
    view.viewProj = viewProj;
    view.right = camera.transform().right();
    view.up = camera.transform().up();
    const Matrix4 projection = camera.ProjectionMatrix();
    view.pixelsPerUnit = projection[1][1] * 0.5f * static_cast<float>(height);
    // A point is square on screen; a quad only where the picture is as wide as the camera's aspect.
    const float squareness =
        projection[0][0] * static_cast<float>(width) / (projection[1][1] * static_cast<float>(height));
    view.largestPoint = std::abs(squareness - 1.0f) < 1e-3f ? largestPoint_ : 0.0f;
    particleVertices_.Begin(view);
    for (GameObject* object : ObjectsByRole::Of(world).Playing(roles::kParticles)) {
        const auto* system = object->GetComponent<ParticleSystem>();
        if (system != nullptr) particleVertices_.Add(*system);
    }
    if (particleVertices_.pointCount() == 0 && particleVertices_.quadVertexCount() == 0) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    if (particleVertices_.quadVertexCount() > 0) {
        particle_.Use();
        particle_.Set("uViewProj", viewProj);
        glBindVertexArray(particleVao_);
        particleVertexBuffer_.Write(particleVertices_.quads().data(),
                                    particleVertices_.quads().size() * sizeof(float));
        glDrawArrays(GL_TRIANGLES, 0, particleVertices_.quadVertexCount());
        ++stats_.drawCalls;
    }
    if (particleVertices_.pointCount() > 0) {
        glEnable(GL_PROGRAM_POINT_SIZE);
        particlePoints_.Use();
        particlePoints_.Set("uViewProj", viewProj);
        particlePoints_.Set("uPixelsPerUnit", view.pixelsPerUnit);
        particlePoints_.Set("uViewport", Vector2(static_cast<float>(width), static_cast<float>(height)));
        glBindVertexArray(particlePointVao_);
        particlePointBuffer_.Write(particleVertices_.points().data(),
                                   particleVertices_.points().size() * sizeof(float));
        glDrawArrays(GL_POINTS, 0, particleVertices_.pointCount());
        glDisable(GL_PROGRAM_POINT_SIZE);
        ++stats_.drawCalls;
    }
    glDepthMask(GL_TRUE);
}

void GlRenderer::EnsureSceneTarget(int width, int height) {
    if (sceneFbo_ != 0 && width == sceneWidth_ && height == sceneHeight_) return;
    if (sceneFbo_ == 0) {
        glGenFramebuffers(1, &sceneFbo_);
        glGenTextures(1, &sceneColor_);
        glGenRenderbuffers(1, &sceneDepth_);
    }
    sceneWidth_ = width;
    sceneHeight_ = height;
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The twirl of a new year lasts a second or two: its full-size picture and depths (4 MB at
// 540x960 on a software renderer) go with it rather than staying for the rest of the game.
void GlRenderer::ReleaseSceneTarget() {
    if (sceneFbo_ == 0) return;
    glDeleteFramebuffers(1, &sceneFbo_);
    glDeleteTextures(1, &sceneColor_);
    glDeleteRenderbuffers(1, &sceneDepth_);
    sceneFbo_ = sceneColor_ = sceneDepth_ = 0;
    sceneWidth_ = sceneHeight_ = 0;
}

// The samples the scene gets this frame, with its multisampled target ready when more than one.
// A GPU that offers none, or refuses the target, draws one sample a pixel from then on: the
// picture only loses its smooth edges, so the log says so once and the player is not bothered.
int GlRenderer::SceneSamples(const GraphicsSettings& settings, int width, int height) {
    if (settings.antiAliasing < 2 || multisampleRefused_) return 1;
    const int samples = std::min(settings.antiAliasing, maxSamples_);
    if (samples >= 2 && multisample_.Ensure(width, height, samples)) {
        // What the target has, not what was asked: its resolve averages every sample there is.
        const int given = multisample_.givenSamples();
        if (given != loggedSamples_) {
            Log::Line("Scene anti-aliasing: " + std::to_string(given) + " samples a pixel (" +
                      std::to_string(samples) + " asked)");
            loggedSamples_ = given;
        }
        return given;
    }
    multisampleRefused_ = true;
    Log::Line(samples < 2 ? "Anti-aliasing: the GPU offers no multisampling; edges are drawn without it"
                          : "Anti-aliasing: the GPU refused a multisampled framebuffer; edges are drawn "
                            "without it");
    return 1;
}

int GlRenderer::StartingAntiAliasing(int wanted) const {
    return software_ ? std::min(wanted, 1) : wanted;
}

int GlRenderer::StartingAntiAliasing(std::string_view renderer, int wanted) {
    return IsSoftwareRenderer(renderer) ? std::min(wanted, 1) : wanted;
}

void GlRenderer::TwirlPass(World& /*world*/, const Camera& camera, int width, int height) {
    const auto* twirl = camera.gameObject().GetComponent<TwirlEffect>();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    twirl_.Use();
    twirl_.Set("uScene", 0);
    twirl_.Set("uCenter", twirl->center);
    twirl_.Set("uRadius", glm::max(twirl->radius, Vector2(1e-4f)));
    twirl_.Set("uAngle", glm::radians(twirl->angle));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColor_);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

void GlRenderer::Render(World& world, int width, int height) {
    stats_ = Stats{};
    Camera* camera = Camera::Main();
    if (camera == nullptr || &camera->world() != &world) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        stats_.drawCalls += ui_.Render(world, width, height);
        stats_.uiLayerCopied = ui_.layerCopied();
        return;
    }
    const GraphicsSettings& settings = GraphicsSettings::Of(world);
    drawList_.Build(world, *camera);

    const Light* light = Light::Main();
    Matrix4 lightViewProj(1.0f);
    stats_.shadows = light != nullptr && light->shadows && settings.shadowDistance > 0.0f &&
                     ShadowPass(*camera, *light, settings.shadowDistance, lightViewProj);
    if (settings.shadowDistance <= 0.0f) ReleaseShadowMap();

    const auto* twirl = camera->gameObject().GetComponent<TwirlEffect>();
    const bool twirled = twirl != nullptr && twirl->active();
    // A scene drawn at fewer pixels than the screen goes through the scene target, which the twirl
    // pass or a blit then stretches over the screen. An anti-aliased one is drawn into the
    // multisampled target; a shader resolves it straight into the window, or a blit into the scene
    // target on the way through it (a multisampled blit may neither scale nor convert formats).
    int sceneWidth = width, sceneHeight = height;
    settings.SceneSize(width, height, sceneWidth, sceneHeight);
    const bool reduced = sceneWidth != width || sceneHeight != height;
    stats_.samples = SceneSamples(settings, sceneWidth, sceneHeight);
    const bool multisampled = stats_.samples > 1;
    const bool throughTarget = twirled || reduced;
    if (throughTarget)
        EnsureSceneTarget(sceneWidth, sceneHeight);
    else
        ReleaseSceneTarget();
    const GLuint target = multisampled ? multisample_.framebuffer() : throughTarget ? sceneFbo_ : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, sceneWidth, sceneHeight);
    const Color sky = camera->backgroundColor;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    // Cleared in DrawBatches: a frame that lays the cached still scene covers every pixel's colour
    // and depth with it, and a clear first would only spend a full-screen pass.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // clockwise seen from outside, in the left-handed world
    glDisable(GL_BLEND);

    const Matrix4 viewProj = camera->ProjectionMatrix() * camera->ViewMatrix();
    lit_.Use();
    lit_.Set("uViewProj", viewProj);
    lit_.Set("uLightViewProj", lightViewProj);
    lit_.Set("uTexture", 0);
    lit_.Set("uShadowMap", 1);
    lighting_ = Lighting{lightViewProj,
                         Vector3(settings.ambientLight),
                         light != nullptr ? glm::normalize(light->transform().forward()) : -kUp,
                         light != nullptr ? Vector3(light->color) * light->intensity : Vector3(0.0f),
                         light != nullptr ? std::clamp(light->shadowStrength, 0.0f, 1.0f) : 0.0f,
                         stats_.shadows ? shadowTexel_ * 1.5f : 0.0f,
                         stats_.shadows ? 1 : 0};
    lit_.Set("uShadows", lighting_.shadows);
    lit_.Set("uShadowTexel", Vector2(1.0f / static_cast<float>(shadowSize_)));
    lit_.Set("uNormalOffset", lighting_.normalOffset);
    lit_.Set("uAmbient", lighting_.ambient);
    lit_.Set("uLightDirection", lighting_.direction);
    lit_.Set("uLightColor", lighting_.color);
    lit_.Set("uShadowStrength", lighting_.shadowStrength);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap_);
    DrawBatches(*camera, viewProj, target, sceneWidth, sceneHeight, stats_.samples);
    DrawItems(std::span(drawList_.opaque()).subspan(drawList_.batchItems()));

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawItems(drawList_.transparent());
    glDepthMask(GL_TRUE);

    DrawParticles(world, *camera, viewProj, sceneWidth, sceneHeight);
    if (multisampled && !throughTarget) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        resolve_.Draw(multisample_.colorTexture(), stats_.samples, width, height);
    } else if (multisampled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisample_.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, sceneFbo_);
        glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, sceneWidth, sceneHeight, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    if (twirled) {
        TwirlPass(world, *camera, width, height);
    } else if (throughTarget) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          reduced ? GL_LINEAR : GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    stats_.drawCalls += ui_.Render(world, width, height);
    stats_.uiLayerCopied = ui_.layerCopied();
}

}  // namespace engine::sdl
