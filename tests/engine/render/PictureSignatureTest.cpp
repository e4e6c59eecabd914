/*
 * Compares signatures of a small scene before and after a change: an equal signature stands for an
 * unchanged picture, a different one for a picture to draw again. StillScene supplies something of
 * each kind that is drawn, with pointers through which a test alters it. The first test expects
 * each visible change to alter the signature and an idle frame to leave it alone; the second
 * expects changes under a hidden parent to go unnoticed until the parent is shown.
 */
#include "engine/render/PictureSignature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

// A camera, a sun, a box, particles that are not playing, a panel and a label.
struct StillScene {
    // Owns the objects and components that the pointers below refer to, so they are valid only as
    // long as this scene.
    engine::World world;
    engine::GameObject* camera = nullptr;
    engine::GameObject* box = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::Image* panel = nullptr;
    engine::Text* label = nullptr;

    StillScene() {
        // The same size the tests pass to the signature.
        engine::Screen::Of(world).SetSize(540, 960);
        camera = &world.scene().CreateObject("Camera");
        camera->transform().SetPosition({0.0f, 5.0f, -10.0f});
        camera->AddComponent<engine::Camera>();
        world.scene().CreateObject("Sun").AddComponent<engine::Light>();
        box = &world.scene().CreateObject("Box");
        renderer = &box->AddComponent<engine::MeshRenderer>(engine::MeshBuilder::Box(engine::Vector3(1.0f)),
                                                            std::make_shared<engine::Material>());
        // Never played, so it holds no particles and idle frames leave it as it is until a test
        // calls Emit.
        particles = &world.scene().CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
        auto& canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
        auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();
        panel = &engine::UiFactory::CreateImage(root, "Panel", engine::colors::kBlack);
        label = &engine::UiFactory::CreateText(root, "Label", "0 RP", 40.0f);
        // Runs the first frame here, so that whatever the objects do on it is over before a test
        // takes its first signature.
        world.Frame(1.0f / 60.0f);
    }
};

TEST(PictureSignature, StaysWhileNothingMovesAndChangesWithAnythingDrawn) {
    struct Case {
        const char* what;
        std::function<void(StillScene&)> change;
    };
    // Many steps are deliberately small, such as 0.01 units, half a degree or an opacity of 0.99,
    // so a signature that rounds too coarsely fails here.
    const Case cases[] = {
        {"a mesh moves",
         [](StillScene& s) {
             s.box->transform().SetPosition({0.0f, 0.01f, 0.0f});
         }},
        {"the camera moves",
         [](StillScene& s) {
             s.camera->transform().Rotate({0.0f, 0.5f, 0.0f});
         }},
        {"a shell fades",
         [](StillScene& s) { s.renderer->material().SetFloat(engine::Material::kOpacity, 0.99f); }},
        {"a mesh is hidden", [](StillScene& s) { s.box->SetActive(false); }},
        {"a mesh's parent is hidden",
         [](StillScene& s) {
             engine::GameObject& yard = s.world.scene().CreateObject("Yard");
             // The box's own active flag stays set; only its parent's state hides it, so a check
             // of the object alone would miss this.
             s.box->transform().SetParent(&yard.transform());
             yard.SetActive(false);
         }},
        {"an object that drew nothing gets a mesh",
         [](StillScene& s) {
             // The Sun held only a light when the first signatures were taken, so a list of drawn
             // objects kept from then would miss the new mesh.
             s.world.scene().Find("Sun")->AddComponent<engine::MeshRenderer>(
                 engine::MeshBuilder::Box(engine::Vector3(1.0f)), std::make_shared<engine::Material>());
         }},
        {"a mesh is rebuilt", [](StillScene& s) { s.renderer->mesh->MarkChanged(); }},
        {"a counter ticks", [](StillScene& s) { s.label->text = "1 RP"; }},
        {"a text shrinks", [](StillScene& s) { s.label->fontSize = 39.5f; }},
        {"a panel fades", [](StillScene& s) { s.panel->tint.a = 0.5f; }},
        {"a panel slides",
         [](StillScene& s) {
             s.panel->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x += 1.0f;
         }},
        {"particles fly", [](StillScene& s) { s.particles->Emit(3); }},
        {"the scene's resolution drops",
         [](StillScene& s) { engine::GraphicsSettings::Of(s.world).resolutionScale = 0.75f; }},
        {"anti-aliasing goes off",
         [](StillScene& s) { engine::GraphicsSettings::Of(s.world).antiAliasing = 0; }},
    };
    for (const Case& c : cases) {
        // A new scene and signature for each case, so no change carries over into the next.
        StillScene scene;
        engine::PictureSignature signature;
        const auto still = signature.Of(scene.world, 540, 960);
        scene.world.Frame(1.0f / 60.0f);
        // Without this the check after the change would prove nothing, as a signature that differs
        // on each call would pass it.
        ASSERT_EQ(signature.Of(scene.world, 540, 960), still) << "a frame in which nothing moved";
        c.change(scene);
        // No frame runs after the change, so the signature has to read the objects as they are
        // now.
        EXPECT_NE(signature.Of(scene.world, 540, 960), still) << c.what;
    }
    StillScene scene;
    engine::PictureSignature signature;
    // The same scene and signature object with width and height swapped, so the two sizes must
    // count separately and not just as a number of pixels.
    EXPECT_NE(signature.Of(scene.world, 540, 960), signature.Of(scene.world, 960, 540)) << "a resized window";
}

// What a hidden parent keeps off the screen moves without a new picture.
TEST(PictureSignature, IgnoresWhatHiddenParentsHold) {
    StillScene scene;
    engine::GameObject& yard = scene.world.scene().CreateObject("Yard");
    scene.box->transform().SetParent(&yard.transform());
    scene.particles->transform().SetParent(&yard.transform());
    yard.SetActive(false);
    engine::PictureSignature signature;
    // Taken after the yard is hidden, so the hiding itself is not part of the comparison.
    const auto hidden = signature.Of(scene.world, 540, 960);
    // Moving the box, marking its mesh changed and emitting particles each alter the signature in
    // the test above, where the objects are visible.
    scene.box->transform().SetPosition({3.0f, 0.0f, 0.0f});
    scene.renderer->mesh->MarkChanged();
    scene.particles->Emit(3);
    EXPECT_EQ(signature.Of(scene.world, 540, 960), hidden);
    // Shows that the box and the particles were left out only because of the parent: once it is
    // active they count again.
    yard.SetActive(true);
    EXPECT_NE(signature.Of(scene.world, 540, 960), hidden) << "shown again";
}

}  // namespace
