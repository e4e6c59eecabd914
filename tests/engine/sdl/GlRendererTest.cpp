// Draws small scenes with the real renderer in a window (Xvfb in CI) and reads pixels back.
#include "engine/sdl/GlRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TwirlEffect.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/GlAssets.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/sdl/TextLayout.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRectSprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/LibraryLeaks.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Vector3;

constexpr int kWidth = 200;
constexpr int kHeight = 200;

// A UI image of one colour over a share of its parent: box is x0, y0, x1, y1 from the bottom left.
engine::Image& AddUiImage(engine::RectTransform& parent, const char* name, unsigned rgb, float alpha,
                          engine::Vector4 box) {
    engine::Color color = engine::ColorFromHex(rgb);
    color.a = alpha;
    engine::Image& made = engine::UiFactory::CreateImage(parent, name, color);
    auto& rect = *made.gameObject().GetComponent<engine::RectTransform>();
    rect.anchorMin = {box.x, box.y};
    rect.anchorMax = {box.z, box.w};
    rect.sizeDelta = {0.0f, 0.0f};
    rect.anchoredPosition = {0.0f, 0.0f};
    return made;
}

class GlRendererTest : public testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || display[0] == '\0') GTEST_SKIP() << "no X display: scripts/test starts one";
        const std::string problem = window_.Open("test", kWidth, kHeight, false);
        ASSERT_EQ(problem, "");
        fonts_ = std::make_unique<engine::sdl::FontLibrary>();
        text_ = std::make_unique<engine::sdl::TextRasterizer>(*fonts_);
        renderer_ = std::make_unique<engine::sdl::GlRenderer>(*text_);
        std::string error;
        ASSERT_TRUE(renderer_->Init(error)) << error;
        world_ = std::make_unique<engine::World>();
        engine::Screen::Of(*world_).SetSize(kWidth, kHeight);
    }
    void TearDown() override {
        world_.reset();  // its meshes free their GL buffers while the context lives
        renderer_.reset();
    }

    engine::Camera& AddCamera(Vector3 position, Vector3 euler) {
        engine::GameObject& object = world_->scene().CreateObject("Camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<engine::Camera>();
    }
    engine::MeshRenderer& AddBox(Vector3 position, Vector3 size, unsigned rgb, bool unlit) {
        engine::GameObject& object = world_->scene().CreateObject("Box");
        object.transform().SetPosition(position);
        auto material = std::make_shared<engine::Material>();
        material->color = engine::ColorFromHex(rgb);
        material->unlit = unlit;
        return object.AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box(size), material);
    }
    // The colour drawn at a screen point (origin bottom left).
    std::array<int, 3> Pixel(int x, int y) {
        renderer_->Render(*world_, kWidth, kHeight);
        std::array<unsigned char, 4> rgba{};
        glReadBuffer(GL_BACK);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return {rgba[0], rgba[1], rgba[2]};
    }

    testsupport::IgnoreLibraryLeaks libraryLeaks_;  // first: outlives the window
    engine::sdl::SdlWindow window_;
    std::unique_ptr<engine::sdl::FontLibrary> fonts_;
    std::unique_ptr<engine::sdl::TextRasterizer> text_;
    std::unique_ptr<engine::sdl::GlRenderer> renderer_;
    std::unique_ptr<engine::World> world_;
};

// What this driver makes of `asked` samples a pixel (llvmpipe makes 4 of 2).
int DriverSamples(int asked) {
    GLuint probe = 0, colors = 0;
    glGenFramebuffers(1, &probe);
    glGenTextures(1, &colors);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colors);
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, asked, GL_RGBA8, 4, 4, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, probe);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, colors, 0);
    GLint given = 0;
    glGetIntegerv(GL_SAMPLES, &given);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &probe);
    glDeleteTextures(1, &colors);
    return given;
}

void ExpectColour(std::array<int, 3> got, std::array<int, 3> expected) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[static_cast<size_t>(i)], expected[static_cast<size_t>(i)], 3) << "channel " << i;
}

TEST_F(GlRendererTest, MaterialsWithoutTexturesAndTransparentOnesInFront) {
    AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
    AddBox({0.0f, 0.0f, 5.0f}, {30.0f, 30.0f, 1.0f}, 0xFF0000, true);  // a red wall, no texture
    engine::MeshRenderer& glass = AddBox({-5.0f, 0.0f, 0.0f}, {10.0f, 30.0f, 1.0f}, 0x0000FF, true);
    glass.material().SetFloat(engine::Material::kOpacity, 0.5f);
    ExpectColour(Pixel(150, 100), {255, 0, 0});
    ExpectColour(Pixel(50, 100), {128, 0, 128});  // half blue over the red behind it

    glass.material().SetFloat(engine::Material::kOpacity, 0.0f);
    ExpectColour(Pixel(50, 100), {255, 0, 0});  // faded out completely
}

TEST_F(GlRendererTest, ShadowsFallWhereTheSunPutsThemAndGoWithDistanceZero) {
    engine::Camera& camera = AddCamera({0.0f, 20.0f, 0.0f}, {90.0f, 0.0f, 0.0f});  // looking straight down
    engine::GameObject& sun = world_->scene().CreateObject("Sun");
    sun.transform().SetEulerAngles({60.0f, 0.0f, 0.0f});  // down and towards +Z
    sun.AddComponent<engine::Light>().shadowStrength = 1.0f;
    AddBox({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, 0xFFFFFF, false);  // the ground
    AddBox({0.0f, 2.0f, 0.0f}, Vector3(1.0f), 0xFFFFFF, false);
    // The box's shadow centre: 2 m up, the sun 60 degrees high.
    const Vector3 shadow = camera.WorldToScreenPoint({0.0f, 0.0f, 2.0f / std::tan(glm::radians(60.0f))});
    const Vector3 open = camera.WorldToScreenPoint({0.0f, 0.0f, -5.0f});
    const int sx = static_cast<int>(shadow.x), sy = static_cast<int>(shadow.y);
    const int ox = static_cast<int>(open.x), oy = static_cast<int>(open.y);

    const auto shaded = Pixel(sx, sy), lit = Pixel(ox, oy);
    EXPECT_LT(shaded[0] + 40, lit[0]) << "the ground under the box's shadow is darker";

    engine::GraphicsSettings::Of(*world_).shadowDistance = 0.0f;
    const auto unshaded = Pixel(sx, sy);
    EXPECT_NEAR(unshaded[0], lit[0], 3) << "shadow distance 0 turns shadows off";
}

// A game starts with shadows off, holding no map: turned on later they fall all the same, and
// turned off and on again (the map given back in between) they come back.
TEST_F(GlRendererTest, ShadowsTurnedOnAfterTheStartFallAndComeBackAfterBeingTurnedOff) {
    engine::Camera& camera = AddCamera({0.0f, 20.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
    engine::GameObject& sun = world_->scene().CreateObject("Sun");
    sun.transform().SetEulerAngles({60.0f, 0.0f, 0.0f});
    sun.AddComponent<engine::Light>().shadowStrength = 1.0f;
    AddBox({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, 0xFFFFFF, false);
    AddBox({0.0f, 2.0f, 0.0f}, Vector3(1.0f), 0xFFFFFF, false);
    const Vector3 shadow = camera.WorldToScreenPoint({0.0f, 0.0f, 2.0f / std::tan(glm::radians(60.0f))});
    const Vector3 open = camera.WorldToScreenPoint({0.0f, 0.0f, -5.0f});
    const int sx = static_cast<int>(shadow.x), sy = static_cast<int>(shadow.y);
    const int ox = static_cast<int>(open.x), oy = static_cast<int>(open.y);
    float& distance = engine::GraphicsSettings::Of(*world_).shadowDistance;

    distance = 0.0f;
    const auto lit = Pixel(sx, sy);
    for (const float on : {60.0f, 0.0f, 60.0f}) {
        SCOPED_TRACE(testing::Message() << "shadow distance " << on);
        distance = on;
        const auto got = Pixel(sx, sy);
        if (on > 0.0f)
            EXPECT_LT(got[0] + 40, lit[0]) << "the box's shadow darkens the ground";
        else
            EXPECT_NEAR(got[0], lit[0], 3) << "no shadow";
        EXPECT_NEAR(Pixel(ox, oy)[0], lit[0], 3) << "the open ground stays lit";
    }
}

TEST_F(GlRendererTest, TheShadowMapIsRedrawnOnlyWhenACasterMoves) {
    AddCamera({0.0f, 20.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
    world_->scene().CreateObject("Sun").AddComponent<engine::Light>().transform().SetEulerAngles(
        {60.0f, 0.0f, 0.0f});
    AddBox({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, 0xFFFFFF, false);
    engine::MeshRenderer& box = AddBox({0.0f, 2.0f, 0.0f}, Vector3(1.0f), 0xFFFFFF, false);
    engine::MeshRenderer& glow = AddBox({5.0f, 2.0f, 0.0f}, Vector3(1.0f), 0xFFFFFF, true);
    glow.castShadows = false;
    const auto passes = [&] {
        renderer_->Render(*world_, kWidth, kHeight);
        return renderer_->stats().shadowPasses;
    };
    EXPECT_EQ(passes(), 1);
    EXPECT_EQ(passes(), 0) << "nothing moved";
    glow.gameObject().transform().SetPosition({6.0f, 2.0f, 0.0f});
    EXPECT_EQ(passes(), 0) << "what casts no shadow moved";
    box.gameObject().transform().SetPosition({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(passes(), 1) << "a caster moved";
    box.mesh->MarkChanged();
    EXPECT_EQ(passes(), 1) << "a caster was rebuilt";
    box.gameObject().SetActive(false);
    EXPECT_EQ(passes(), 1) << "a caster went";
    EXPECT_EQ(passes(), 0);
}

TEST_F(GlRendererTest, StillObjectsDrawInOneBatchAndAMovedOneDrawsWhereItIs) {
    AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
    engine::MeshRenderer& red = AddBox({-2.0f, 0.0f, 0.0f}, Vector3(1.0f), 0xFF0000, true);
    for (int i = 0; i < 4; ++i)
        AddBox({2.0f, -3.0f + 2.0f * static_cast<float>(i), 0.0f}, Vector3(1.0f), 0x00FF00, true);
    const auto empty = Pixel(100, 170);
    for (int i = 0; i < engine::DrawList::kStillFramesToBatch; ++i)
        renderer_->Render(*world_, kWidth, kHeight);
    EXPECT_EQ(renderer_->drawList().batchedRenderers(), 5);
    // The frame the batch first holds still it is drawn and kept; from the next it is laid back.
    renderer_->Render(*world_, kWidth, kHeight);
    EXPECT_TRUE(renderer_->stats().sceneRestored);
    EXPECT_EQ(renderer_->stats().drawCalls, 1) << "five boxes of two colours, one batch";
    const engine::Mesh& batch = *renderer_->drawList().opaque()[0].mesh;
    EXPECT_TRUE(batch.vertices.empty() && batch.indices.empty()) << "uploaded, the batch keeps no arrays";
    ExpectColour(Pixel(65, 100), {255, 0, 0});
    EXPECT_EQ(red.mesh->gpu, nullptr) << "batched, a box keeps no GL copy of its own";

    red.gameObject().transform().SetPosition({0.0f, 2.5f, 0.0f});
    ExpectColour(Pixel(65, 100), empty);         // gone from where it was
    ExpectColour(Pixel(100, 143), {255, 0, 0});  // drawn where it is now, uploaded again
    EXPECT_NE(red.mesh->gpu, nullptr);
    ExpectColour(Pixel(135, 117), {0, 255, 0});  // the others stay batched
    EXPECT_EQ(renderer_->drawList().batchedRenderers(), 4);
    for (int i = 0; i < engine::DrawList::kStillFramesToBatch; ++i)
        renderer_->Render(*world_, kWidth, kHeight);
    EXPECT_EQ(renderer_->drawList().batchedRenderers(), 5) << "still again, back in the batch";
    ExpectColour(Pixel(100, 143), {255, 0, 0});
    ExpectColour(Pixel(65, 100), empty);
}

// Counts the mappings asked for, and answers them as the driver does or refuses them all.
int mapsAsked = 0;
void* CountedMap(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access) {
    ++mapsAsked;
    return glMapBufferRange(target, offset, length, access);
}
void* RefusedMap(GLenum, GLintptr, GLsizeiptr, GLbitfield) {
    ++mapsAsked;
    return nullptr;
}

TEST_F(GlRendererTest, ABatchIsWrittenIntoItsBufferOrBuiltInMemoryWhereTheDriverWillNotMapIt) {
    struct KeptMapping {
        engine::sdl::GlAssets::MapBuffer map = engine::sdl::GlAssets::mapBuffer;
        ~KeptMapping() { engine::sdl::GlAssets::mapBuffer = map; }
    } kept;
    struct Case {
        const char* name;
        engine::sdl::GlAssets::MapBuffer map;
    };
    for (const Case& c : {Case{"mapped", CountedMap}, Case{"refused", RefusedMap}}) {
        SCOPED_TRACE(c.name);
        world_ = std::make_unique<engine::World>();
        engine::Screen::Of(*world_).SetSize(kWidth, kHeight);
        engine::sdl::GlAssets::mapBuffer = c.map;
        mapsAsked = 0;
        AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
        engine::MeshRenderer& red = AddBox({-2.0f, 0.0f, 0.0f}, Vector3(1.0f), 0xFF0000, true);
        AddBox({2.0f, 1.0f, 0.0f}, Vector3(1.0f), 0x00FF00, true);
        AddBox({2.0f, -1.0f, 0.0f}, Vector3(1.0f), 0x00FF00, true);
        const auto empty = Pixel(100, 170);
        const auto settle = [&] {
            for (int i = 0; i < engine::DrawList::kStillFramesToBatch; ++i)
                renderer_->Render(*world_, kWidth, kHeight);
        };
        settle();
        ASSERT_EQ(renderer_->drawList().batchedRenderers(), 3);
        EXPECT_GT(mapsAsked, 0) << "the batch asked for its buffers";
        ExpectColour(Pixel(65, 100), {255, 0, 0});
        ExpectColour(Pixel(135, 117), {0, 255, 0});

        // Moved, the red box leaves and the batch is written again without it; held still where it
        // is now, it joins again and the batch is written a third time, the red box in its new place.
        red.gameObject().transform().SetPosition({0.0f, 2.5f, 0.0f});
        settle();
        ASSERT_EQ(renderer_->drawList().batchedRenderers(), 3);
        ExpectColour(Pixel(100, 143), {255, 0, 0});
        ExpectColour(Pixel(65, 100), empty);
        ExpectColour(Pixel(135, 117), {0, 255, 0});
    }
}

// A red square made of a mesh's last vertices, after `filler` others (all at the origin, so any
// triangle read from the wrong vertices has no area): it shows, drawn alone and merged into a
// batch, only if the indices reach its vertices, 16-bit ones while they can, 32-bit past them.
TEST_F(GlRendererTest, AMeshOfMoreVerticesThan16BitIndicesReachStillDrawsItsLastTriangles) {
    struct Case {
        size_t filler;
        GLenum indexType;
    };
    for (const Case& c : {Case{65531, GL_UNSIGNED_SHORT}, Case{70000, GL_UNSIGNED_INT}}) {
        SCOPED_TRACE(c.filler);
        world_ = std::make_unique<engine::World>();
        engine::Screen::Of(*world_).SetSize(kWidth, kHeight);
        AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices.resize(c.filler);
        mesh->AddQuad({-1.0f, -1.0f, 0.0f}, {-1.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f},
                      {0.0f, 0.0f, -1.0f}, engine::ColorFromHex(0xFF0000));
        auto material = std::make_shared<engine::Material>();
        material->unlit = true;
        engine::MeshRenderer& square =
            world_->scene().CreateObject("Square").AddComponent<engine::MeshRenderer>(mesh, material);
        ExpectColour(Pixel(100, 100), {255, 0, 0});
        EXPECT_EQ(renderer_->stats().triangles, 2) << "drawn alone";
        EXPECT_EQ(engine::sdl::GlAssets::BindMesh(*square.mesh).indexType, c.indexType);

        for (int i = 0; i < engine::DrawList::kStillFramesToBatch; ++i)
            renderer_->Render(*world_, kWidth, kHeight);
        ASSERT_EQ(renderer_->drawList().batchedRenderers(), 1);
        ExpectColour(Pixel(100, 100), {255, 0, 0});
        const engine::Mesh& batch = *renderer_->drawList().opaque()[0].mesh;
        EXPECT_EQ(engine::sdl::GlAssets::BindMesh(batch).indexType, c.indexType);
    }
}

// A white square turned 30 degrees on black: drawn with one sample a pixel its edges are only
// black or white; anti-aliased they have greys, whichever way the scene reaches the screen.
TEST_F(GlRendererTest, EdgesAreSmoothWithSeveralSamplesAndHardWithoutThemOrWithoutMultisampling) {
    GLint offered = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &offered);
    if (offered < 4) GTEST_SKIP() << "this GPU offers " << offered << " samples a pixel";
    struct Case {
        const char* name;
        int antiAliasing;
        int limit;  // what the renderer is told the GPU offers
        float resolutionScale;
        bool twirled;
        int samples;  // expected
        bool logged;  // the fallback's one line
    };
    const Case cases[] = {
        {"four samples", 4, 99, 1.0f, false, 4, false},
        {"off", 0, 99, 1.0f, false, 1, false},
        {"one sample is off", 1, 99, 1.0f, false, 1, false},
        {"more than offered takes what is offered (or what the driver makes of it)", 4, 2, 1.0f, false,
         DriverSamples(2), false},
        {"a GPU without multisampling", 4, 1, 1.0f, false, 1, true},
        {"through the twirl pass", 4, 99, 1.0f, true, 4, false},
        {"at a reduced resolution", 4, 99, 0.5f, false, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world_ = std::make_unique<engine::World>();
        engine::Screen::Of(*world_).SetSize(kWidth, kHeight);
        engine::Camera& camera = AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
        camera.backgroundColor = engine::colors::kBlack;
        if (c.twirled) {
            // A swirl in a corner the square is nowhere near.
            auto& twirl = camera.gameObject().AddComponent<engine::TwirlEffect>();
            twirl.center = {0.05f, 0.05f};
            twirl.radius = {0.04f, 0.04f};
            twirl.angle = 30.0f;
        }
        AddBox(Vector3(0.0f), Vector3(4.0f), 0xFFFFFF, true)
            .gameObject()
            .transform()
            .SetEulerAngles({0.0f, 0.0f, 30.0f});
        auto& settings = engine::GraphicsSettings::Of(*world_);
        settings.antiAliasing = c.antiAliasing;
        settings.resolutionScale = c.resolutionScale;
        engine::sdl::GlRenderer renderer(*text_);
        std::string error;
        ASSERT_TRUE(renderer.Init(error)) << error;
        renderer.LimitSamples(c.limit);
        testsupport::LogCapture log;
        renderer.Render(*world_, kWidth, kHeight);
        renderer.Render(*world_, kWidth, kHeight);
        EXPECT_EQ(renderer.stats().samples, c.samples);
        const auto said = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
            return line.rfind("Anti-aliasing:", 0) == 0;
        });
        EXPECT_EQ(said, c.logged ? 1 : 0);

        const auto expectEdges = [&] {
            std::vector<unsigned char> rgba(static_cast<size_t>(kWidth * kHeight) * 4);
            glReadBuffer(GL_BACK);
            glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            const auto red = [&](int x, int y) { return rgba[static_cast<size_t>(y * kWidth + x) * 4]; };
            EXPECT_GT(red(kWidth / 2, kHeight / 2), 250) << "the square";
            EXPECT_LT(red(kWidth / 2, 5), 5) << "the background";
            if (c.resolutionScale < 1.0f) return;  // stretching blurs its edges whatever the samples
            int greys = 0;
            for (size_t i = 0; i < rgba.size(); i += 4) greys += rgba[i] > 20 && rgba[i] < 235 ? 1 : 0;
            if (c.samples > 1)
                EXPECT_GT(greys, 100) << "smooth edges";
            else
                EXPECT_EQ(greys, 0) << "hard edges";
        };
        expectEdges();
        // Held still, the square is batched and laid from the scene cache: the same edges.
        for (int i = 0; i < engine::DrawList::kStillFramesToBatch + 3; ++i)
            renderer.Render(*world_, kWidth, kHeight);
        ASSERT_TRUE(renderer.stats().sceneRestored);
        EXPECT_EQ(renderer.stats().samples, c.samples);
        SCOPED_TRACE("laid from the scene cache");
        expectEdges();
    }
}

// Mesa's software renderers shade each sample on the processor (and llvmpipe makes any count
// from 2 up 4): a game there starts without anti-aliasing; elsewhere with what it asks for. Off
// stays off either way; this GPU's own name decides as these do.
TEST_F(GlRendererTest, ASoftwareRendererStartsWithOneSampleAndHardwareWithWhatItAsks) {
    struct Case {
        const char* renderer;
        int wanted, starting;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 4, 1},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 8, 1},
        {"softpipe", 4, 1},
        {"llvmpipe (LLVM 15.0.6, 256 bits)", 0, 0},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 4, 4},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", 8, 8},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::sdl::GlRenderer::StartingAntiAliasing(c.renderer, c.wanted), c.starting)
            << c.renderer << ", " << c.wanted << " wanted";
    const std::string name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    EXPECT_EQ(renderer_->StartingAntiAliasing(4), engine::sdl::GlRenderer::StartingAntiAliasing(name, 4))
        << name;
}

// The log gives the samples a pixel the driver made, once for each count, beside the count asked.
TEST_F(GlRendererTest, TheLogSaysTheSamplesThePictureHas) {
    GLint offered = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &offered);
    if (offered < 2) GTEST_SKIP() << "this GPU offers no multisampling";
    AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
    AddBox(Vector3(0.0f), Vector3(3.0f), 0xE0A020, true);
    testsupport::LogCapture log;
    engine::GraphicsSettings::Of(*world_).antiAliasing = 2;
    renderer_->Render(*world_, kWidth, kHeight);
    renderer_->Render(*world_, kWidth, kHeight);
    const int given = renderer_->stats().samples;
    EXPECT_EQ(given, DriverSamples(2)) << "what this driver makes of 2";
    const std::string said = "Scene anti-aliasing: " + std::to_string(given) + " samples a pixel (2 asked)";
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), said), 1)
        << (log.lines.empty() ? "" : log.lines[0]);
}

}  // namespace

namespace {

using Picture = std::vector<unsigned char>;

Picture ReadPicture() {
    Picture rgba(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Pixels that differ by more than rounding.
int Differing(const Picture& a, const Picture& b) {
    int count = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a[i + c] - b[i + c]) > 1) {
                ++count;
                break;
            }
    return count;
}

TEST_F(GlRendererTest, AStillSceneLaidFromTheCacheLooksAsIfDrawnWhole) {
    engine::Camera& camera = AddCamera({0.0f, 6.0f, -10.0f}, {30.0f, 0.0f, 0.0f});
    engine::GameObject& sun = world_->scene().CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>().shadowStrength = 1.0f;
    AddBox({0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}, 0xB0B8C0, false);  // the ground
    engine::MeshRenderer& wall = AddBox({0.0f, 1.5f, 0.0f}, {4.0f, 3.0f, 0.5f}, 0x30A050, false);
    // Moves every frame, in and out from behind the wall: never batched, depth-tested against it.
    engine::MeshRenderer& car = AddBox({0.0f, 0.5f, 2.0f}, Vector3(1.0f), 0xE03020, false);
    car.castShadows = false;  // a moving caster redraws the shadow map, and with it the whole scene
    int frame = 0;
    const auto step = [&] {
        car.gameObject().transform().SetPosition(
            {-4.0f + 0.25f * static_cast<float>(frame++ % 32), 0.5f, 2.0f});
        renderer_->Render(*world_, kWidth, kHeight);
    };
    // The same world drawn by a renderer that has cached nothing.
    const auto drawnWhole = [&] {
        engine::sdl::GlRenderer fresh(*text_);
        std::string error;
        EXPECT_TRUE(fresh.Init(error)) << error;
        fresh.Render(*world_, kWidth, kHeight);
        EXPECT_FALSE(fresh.stats().sceneRestored);
        return ReadPicture();
    };
    const auto settle = [&] {
        for (int i = 0; i < engine::DrawList::kStillFramesToBatch + 3; ++i) step();
        ASSERT_TRUE(renderer_->stats().sceneRestored) << "a still view is laid from the cache";
    };
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(renderer_->drawList().batchedRenderers(), 2) << "the ground and the wall; the car moves";
    GLint offered = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &offered);
    EXPECT_EQ(renderer_->stats().samples, std::min(offered, 4)) << "anti-aliased, as the game starts";

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"the camera moved",
         [&] {
             camera.transform().SetPosition({1.0f, 6.0f, -10.0f});
         }},
        {"the ambient light",
         [&] {
             engine::GraphicsSettings::Of(*world_).ambientLight = {0.2f, 0.1f, 0.1f, 1.0f};
         }},
        {"the sun turned",
         [&] {
             sun.transform().SetEulerAngles({70.0f, 20.0f, 0.0f});
         }},
        {"a batched wall's colour", [&] { wall.material().color = engine::ColorFromHex(0x2040F0); }},
        {"the sky", [&] { camera.backgroundColor = engine::ColorFromHex(0x101010); }},
        {"shadows off", [&] { engine::GraphicsSettings::Of(*world_).shadowDistance = 0.0f; }},
        {"two samples", [&] { engine::GraphicsSettings::Of(*world_).antiAliasing = 2; }},
        // Drawn at fewer pixels, through the scene target, then stretched over the screen.
        {"half the resolution", [&] { engine::GraphicsSettings::Of(*world_).resolutionScale = 0.5f; }},
        {"anti-aliasing off", [&] { engine::GraphicsSettings::Of(*world_).antiAliasing = 0; }},
        // One sample straight into the window, whose depth format the cache then takes.
        {"the whole resolution again", [&] { engine::GraphicsSettings::Of(*world_).resolutionScale = 1.0f; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        step();
        const Picture laid = ReadPicture();
        EXPECT_EQ(Differing(laid, drawnWhole()), 0);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(Differing(ReadPicture(), drawnWhole()), 0) << "once laid from the cache again";
    }
}

// Anti-aliased, the scene goes from its samples straight into the window through a shader; through
// the scene target (here, for a swirl in a corner of plain sky) a resolving blit gives the same
// pixels, edges included, to the last bit.
TEST_F(GlRendererTest, AnAntiAliasedSceneResolvedIntoTheWindowIsTheResolvingBlitsPicture) {
    GLint offered = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &offered);
    if (offered < 2) GTEST_SKIP() << "this GPU offers no multisampling";
    engine::Camera& camera = AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
    camera.backgroundColor = engine::ColorFromHex(0x204060);
    AddBox(Vector3(0.0f), Vector3(4.0f), 0xF0C020, true).gameObject().transform().SetEulerAngles({0, 0, 30});
    AddBox({1.5f, 1.0f, -1.0f}, Vector3(1.5f), 0xC02060, true).gameObject().transform().SetEulerAngles({0, 0, 10});
    engine::GraphicsSettings::Of(*world_).antiAliasing = std::min(offered, 4);
    renderer_->Render(*world_, kWidth, kHeight);
    ASSERT_GT(renderer_->stats().samples, 1);
    const Picture direct = ReadPicture();
    auto& twirl = camera.gameObject().AddComponent<engine::TwirlEffect>();
    twirl.center = {0.05f, 0.05f};
    twirl.radius = {0.04f, 0.04f};
    twirl.angle = 30.0f;
    renderer_->Render(*world_, kWidth, kHeight);
    const Picture blitted = ReadPicture();
    int greys = 0, differing = 0;
    for (size_t i = 0; i < direct.size(); i += 4) {
        greys += direct[i] != 0x20 && direct[i] != 0xF0 && direct[i] != 0xC0 ? 1 : 0;
        for (size_t c = 0; c < 3; ++c)
            if (direct[i + c] != blitted[i + c]) {
                ++differing;
                break;
            }
    }
    EXPECT_GT(greys, 100) << "the edges are smooth";
    EXPECT_EQ(differing, 0);
}

// The scene target lives while a twirl (or a reduced resolution) draws through it and goes with
// it; made again for the next twirl, it gives the same picture.
TEST_F(GlRendererTest, TheSceneTargetGoesWhenNothingDrawsThroughItAndComesBackWhole) {
    engine::Camera& camera = AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
    camera.backgroundColor = engine::ColorFromHex(0x204060);
    AddBox(Vector3(0.0f), Vector3(4.0f), 0xF0C020, true).gameObject().transform().SetEulerAngles({0, 0, 30});
    auto& twirl = camera.gameObject().AddComponent<engine::TwirlEffect>();
    twirl.center = {0.5f, 0.5f};
    twirl.radius = {0.3f, 0.3f};
    const auto frame = [&](float angle) {
        twirl.angle = angle;
        renderer_->Render(*world_, kWidth, kHeight);
        return ReadPicture();
    };
    const Picture plain = frame(0.0f);
    EXPECT_FALSE(renderer_->holdsSceneTarget()) << "nothing twirls yet";
    const Picture twirled = frame(40.0f);
    ASSERT_TRUE(renderer_->holdsSceneTarget());
    ASSERT_GT(Differing(twirled, plain), 20) << "the twirl shows";
    EXPECT_EQ(Differing(frame(0.0f), plain), 0);
    EXPECT_FALSE(renderer_->holdsSceneTarget()) << "the twirl is over";
    EXPECT_EQ(Differing(frame(40.0f), twirled), 0) << "twirled again through a new target";
    engine::GraphicsSettings::Of(*world_).resolutionScale = 0.5f;
    frame(0.0f);
    EXPECT_TRUE(renderer_->holdsSceneTarget()) << "a reduced scene is stretched from it";
}

// The glyph texture starts a few rows tall and grows as glyphs reach further down the atlas: a
// text whose glyphs sit far down, past the first height, looks as it does from the top rows.
TEST_F(GlRendererTest, TextLooksTheSameFromGlyphsFarDownTheAtlas) {
    if (!fonts_->ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f)).backgroundColor = engine::ColorFromHex(0x000000);
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(*world_, "UI");
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    // 1080 wide units of the canvas on 200 pixels: some 30 pixels tall on the screen.
    engine::Text& label = engine::UiFactory::CreateText(root, "Label", "Vantrel", 160.0f);
    label.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 400.0f});
    const auto ink = [&] {
        renderer_->Render(*world_, kWidth, kHeight);
        const Picture picture = ReadPicture();
        int lit = 0;
        for (size_t i = 0; i < picture.size(); i += 4) lit += picture[i] > 128 ? 1 : 0;
        return lit;
    };
    engine::sdl::GlyphCache& glyphs = text_->glyphs();
    const int fromTheTop = ink();
    ASSERT_GT(fromTheTop, 300);
    ASSERT_LT(glyphs.usedRows(), 256);
    // Large CJK glyphs push the shelves down before the label's letters are made again.
    glyphs.Clear();
    std::u32string filler;
    for (char32_t c = 0x4E00; c < 0x4E00 + 150; ++c) filler.push_back(c);
    engine::sdl::TextBlock block;
    ASSERT_TRUE(text_->Lay(
        engine::sdl::TextRequest{.text = engine::sdl::TextLayout::EncodeUtf8(filler), .pixelSize = 96}, block));
    // The label's letters join the filler's last shelf, which starts past 512 rows.
    ASSERT_GT(glyphs.usedRows(), 640);
    const long made = glyphs.glyphsRasterised();
    const int farDown = ink();
    EXPECT_GT(glyphs.glyphsRasterised(), made) << "the label's glyphs were made again, below the filler";
    // The same glyphs sampled at other atlas places: a few edge pixels may round the other way,
    // while coordinates of a wrong height would draw other glyphs or nothing.
    EXPECT_NEAR(farDown, fromTheTop, fromTheTop / 50);
}

// A rounded panel's picture lives on in GL alone once drawn; a new whole image replaces it there.
TEST_F(GlRendererTest, APanelPictureDrawnKeepsOnlyItsGlCopyAndANewImageStillReachesTheScreen) {
    AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f)).backgroundColor = engine::ColorFromHex(0x000000);
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(*world_, "UI");
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    engine::Image& panel = engine::UiFactory::CreateImage(root, "Panel", engine::colors::kWhite);
    panel.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 800.0f});
    panel.sprite = engine::RoundedRectSprite::Make(
        engine::RoundedRectStyle{.radius = 8, .fill = engine::ColorFromHex(0x20C040)});
    engine::Texture& picture = *panel.sprite->texture;
    ASSERT_FALSE(picture.pixels().empty()) << "made, not yet drawn";
    ExpectColour(Pixel(100, 100), {0x20, 0xC0, 0x40});
    EXPECT_TRUE(picture.pixels().empty()) << "uploaded, the CPU copy went";
    EXPECT_EQ(picture.GetPixel(4, 4).a, 0.0f);
    ExpectColour(Pixel(100, 100), {0x20, 0xC0, 0x40});  // drawn again, from the GL copy
    // A whole new image (blue) brings the pixels back and goes up in their place.
    std::vector<std::uint8_t> blue(static_cast<size_t>(picture.width()) * picture.height() * 4);
    for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    picture.SetPixels(std::move(blue));
    ExpectColour(Pixel(100, 100), {0, 0, 255});
    EXPECT_TRUE(picture.pixels().empty());
}

// The UI's plain rectangles (opaque, drawn without blending, and translucent), a textured one and
// one mostly under an opaque panel: each shows its colour, the hidden one only where it stands out.
TEST_F(GlRendererTest, PlainTexturedAndCoveredUiQuadsShowTheirColours) {
    AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f)).backgroundColor = engine::ColorFromHex(0x000000);
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(*world_, "UI");
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    const auto image = [&](const char* name, unsigned rgb, float alpha, engine::Vector4 box) -> engine::Image& {
        return AddUiImage(root, name, rgb, alpha, box);
    };
    image("Under", 0xFFFF00, 1.0f, {0.1f, 0.1f, 0.6f, 0.3f});  // sticks out right of the panel
    image("Panel", 0xFF0000, 1.0f, {0.0f, 0.0f, 0.5f, 0.5f});
    image("Glass", 0x00FF00, 0.5f, {0.25f, 0.25f, 0.45f, 0.45f});
    image("Shade", 0x0000FF, 0.5f, {0.0f, 0.5f, 0.5f, 1.0f});
    image("Rounded", 0xFFFFFF, 1.0f, {0.5f, 0.5f, 1.0f, 1.0f}).sprite = engine::RoundedRectSprite::Make(
        engine::RoundedRectStyle{.radius = 8, .fill = engine::ColorFromHex(0x20C040)});
    const struct {
        int x, y;
        std::array<int, 3> colour;
    } points[] = {
        {25, 25, {255, 0, 0}},           // the panel
        {70, 40, {255, 0, 0}},           // over the hidden part of the one under it
        {110, 40, {255, 255, 0}},        // what of it stands out
        {70, 70, {128, 128, 0}},         // half green over the panel
        {50, 150, {0, 0, 128}},          // half blue over the black sky
        {150, 150, {0x20, 0xC0, 0x40}},  // the rounded picture's fill
        {150, 50, {0, 0, 0}},            // nothing
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.y);
        ExpectColour(Pixel(p.x, p.y), p.colour);
    }
}

// The UI's vertices go into one buffer kept at the size the busiest frame needed: a frame of
// many more quads than the last grows it and draws every one, and a quieter frame after it
// draws only its own.
TEST_F(GlRendererTest, AUiFrameOfManyMoreQuadsThanTheLastDrawsThemAllAndAQuieterOneOnlyItsOwn) {
    AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f)).backgroundColor = engine::ColorFromHex(0x000000);
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(*world_, "UI");
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    // A cell of the grid over the whole screen, from the bottom left.
    constexpr int kCells = 50;  // 2,500 quads: several times the buffer's first size
    const auto cell = [&](int column, int row, unsigned rgb) -> engine::GameObject& {
        engine::Image& made = engine::UiFactory::CreateImage(root, "Cell", engine::ColorFromHex(rgb));
        auto& rect = *made.gameObject().GetComponent<engine::RectTransform>();
        const float size = 1.0f / kCells;
        rect.anchorMin = {static_cast<float>(column) * size, static_cast<float>(row) * size};
        rect.anchorMax = {static_cast<float>(column + 1) * size, static_cast<float>(row + 1) * size};
        rect.sizeDelta = {0.0f, 0.0f};
        rect.anchoredPosition = {0.0f, 0.0f};
        return made.gameObject();
    };
    engine::GameObject& first = cell(0, 0, 0xFF0000);
    constexpr int kPixels = kWidth / kCells;  // a cell's side
    ExpectColour(Pixel(1, 1), {255, 0, 0});
    ExpectColour(Pixel(kWidth - 2, kHeight - 2), {0, 0, 0});

    std::vector<engine::GameObject*> grid;
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column)
            if (row != 0 || column != 0)
                grid.push_back(&cell(column, row, (row + column) % 2 ? 0x00FF00 : 0x0000FF));
    const struct {
        int column, row;
        std::array<int, 3> colour;
    } points[] = {{0, 0, {255, 0, 0}},
                  {1, 0, {0, 255, 0}},
                  {kCells / 2, kCells / 2, {0, 0, 255}},
                  {kCells - 1, kCells - 1, {0, 0, 255}},
                  {kCells - 2, kCells - 1, {0, 255, 0}}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "cell " << p.column << ", " << p.row);
        ExpectColour(Pixel(p.column * kPixels + kPixels / 2, p.row * kPixels + kPixels / 2), p.colour);
    }

    for (engine::GameObject* object : grid) object->SetActive(false);
    first.GetComponent<engine::Image>()->color = engine::ColorFromHex(0xFFFFFF);
    ExpectColour(Pixel(1, 1), {255, 255, 255});
    ExpectColour(Pixel(kWidth - 2, kHeight - 2), {0, 0, 0});
    ExpectColour(Pixel(kPixels + kPixels / 2, kPixels / 2), {0, 0, 0});
}

}  // namespace

namespace {

// A still dialog's pixels are copied from the frame that drew them while its quads stay the
// same; whatever changes in it, or moves under it and around it, the next picture is the one a
// renderer that kept nothing draws.
TEST_F(GlRendererTest, AStillDialogCopiedFromTheFrameBeforeFollowsEveryChange) {
    engine::Camera& camera = AddCamera({0.0f, 0.0f, -10.0f}, Vector3(0.0f));
    camera.backgroundColor = engine::ColorFromHex(0x000000);
    // Moves every frame, behind the dialog and out of it.
    engine::MeshRenderer& car = AddBox({0.0f, 0.0f, 0.0f}, Vector3(2.0f), 0xE03020, true);
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(*world_, "UI");
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
    const auto image = AddUiImage;
    image(root, "Bar", 0x2040A0, 0.5f, {0.0f, 0.85f, 1.0f, 1.0f});  // translucent, over the scene
    engine::Image& panel = image(root, "Panel", 0x202840, 1.0f, {0.1f, 0.2f, 0.9f, 0.8f});
    auto& inside = *panel.gameObject().GetComponent<engine::RectTransform>();
    engine::Image& glass = image(inside, "Glass", 0xFFFF00, 0.5f, {0.1f, 0.1f, 0.4f, 0.4f});
    engine::Image& icon = image(inside, "Icon", 0xFFFFFF, 1.0f, {0.6f, 0.1f, 0.9f, 0.4f});
    auto picture = std::make_shared<engine::Texture>(4, 4, engine::ColorFromHex(0x40C020));
    icon.sprite = std::make_shared<engine::Sprite>();
    icon.sprite->texture = picture;
    engine::Text& label = engine::UiFactory::CreateText(inside, "Label", "Privacy", 120.0f);
    label.color = engine::ColorFromHex(0xFFD000);
    label.gameObject().GetComponent<engine::RectTransform>()->Place({0.5f, 0.75f}, {0.0f, 0.0f},
                                                                    {600.0f, 200.0f});
    int frame = 0;
    const auto step = [&] {
        car.gameObject().transform().SetPosition(
            {-3.0f + 0.5f * static_cast<float>(frame++ % 12), 0.0f, 0.0f});
        renderer_->Render(*world_, kWidth, kHeight);
        return ReadPicture();
    };
    // With glyphs of its own: the window's renderer keeps its atlas as it was.
    const auto drawnWhole = [&] {
        engine::sdl::TextRasterizer glyphs(*fonts_);
        engine::sdl::GlRenderer fresh(glyphs);
        std::string error;
        EXPECT_TRUE(fresh.Init(error)) << error;
        fresh.Render(*world_, kWidth, kHeight);
        EXPECT_FALSE(fresh.stats().uiLayerCopied);
        return ReadPicture();
    };
    // Drawn, kept, then copied: the third frame of a still dialog is the first copied.
    const auto settle = [&](bool dialog) {
        Picture laid;
        for (int i = 0; i < 3; ++i) laid = step();
        EXPECT_EQ(renderer_->stats().uiLayerCopied, dialog) << "a still dialog is copied";
        return laid;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool dialog = true;  // one stands on the screen afterwards
    };
    const Change changes[] = {
        {"nothing", [] {}},
        {"the text", [&] { label.text = "Policy"; }},
        {"the text's colour", [&] { label.color = engine::ColorFromHex(0x00FFFF); }},
        {"a translucent image's colour", [&] { glass.color = engine::ColorFromHex(0xFF00FF); }},
        {"an image's picture",
         [&] {
             std::vector<std::uint8_t> blue(4 * 4 * 4);
             for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
             picture->SetPixels(std::move(blue));
         }},
        {"an image hidden", [&] { icon.gameObject().SetActive(false); }},
        {"the panel's colour", [&] { panel.color = engine::ColorFromHex(0x603010); }},
        {"the panel moved", [&] { inside.anchorMin = {0.05f, 0.1f}; }},
        {"the panel hidden", [&] { panel.gameObject().SetActive(false); }, false},
        {"the panel back", [&] { panel.gameObject().SetActive(true); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        const Picture next = step();
        EXPECT_EQ(Differing(next, drawnWhole()), 0);
        const Picture laid = settle(change.dialog);
        EXPECT_EQ(Differing(laid, drawnWhole()), 0) << "once copied again";
    }
}

// Flakes from a pixel to a few dozen across at several depths, one behind a box, one over the
// picture's edge and a puff too big for a point: the points must cover what the quads did.
TEST_F(GlRendererTest, ParticlesDrawnAsPointsLookAsTheirQuadsWould) {
    engine::Camera& camera = AddCamera({0.0f, 0.0f, 0.0f}, {10.0f, 25.0f, 0.0f});
    camera.backgroundColor = engine::ColorFromHex(0x203040);
    const engine::Transform& eye = camera.transform();
    const auto inView = [&](float ahead, float across, float above) {
        return eye.forward() * ahead + eye.right() * across + eye.up() * above;
    };
    AddBox(inView(30.0f, 0.0f, 0.0f), {6.0f, 6.0f, 6.0f}, 0x806040, true);
    struct Flake {
        float ahead, across, above, size;
    };
    const Flake flakes[] = {{8, 0, 1, 0.13f},  {8, 1.5f, 1, 0.4f},  {20, -3, -2, 0.5f}, {50, 5, 10, 0.3f},
                            {40, 0, 0, 1.0f},  {10, 5.8f, 0, 0.6f}, {6, -1, -1, 2.0f},  {6, 1, -2, 4.0f},
                            {25, 1, 0.5f, 1.2f}};
    for (const Flake& f : flakes) {
        engine::GameObject& object = world_->scene().CreateObject("Flake");
        object.transform().SetPosition(inView(f.ahead, f.across, f.above));
        auto& system = object.AddComponent<engine::ParticleSystem>();
        system.startSpeed = 0.0f;
        system.startSize = f.size;
        system.startColor = engine::Color(1.0f, 1.0f, 1.0f, 0.9f);
        system.Emit(1);
    }
    const auto frame = [&] {
        renderer_->Render(*world_, kWidth, kHeight);
        std::vector<unsigned char> rgba(static_cast<size_t>(kWidth * kHeight) * 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    };
    const auto points = frame();
    renderer_->LimitPointSprites(0.0f);
    const auto quads = frame();
    int lit = 0, differing = 0;
    for (size_t i = 0; i < quads.size(); i += 4) {
        lit += quads[i + 2] > 0x40 + 20 ? 1 : 0;  // bluer than the background: a flake
        int most = 0;
        for (size_t c = 0; c < 3; ++c) most = std::max(most, std::abs(points[i + c] - quads[i + c]));
        differing += most > 12 ? 1 : 0;
    }
    EXPECT_GT(lit, 2000) << "the flakes are drawn";
    // Half a pixel out, or a size a little off, moves thousands; the quad of the flake a pixel across
    // shades its centre pixel a little differently.
    EXPECT_LE(differing, 2);
}

}  // namespace
