/*
 * Fills a world with a fixed scene in two passes: first the camera, sun, coloured shapes and a
 * spark fountain, then a canvas with texts and a counting button. The shapes go through one helper
 * that gives each a mesh, its own material and a matching collider, so taps can hit them. The
 * scene's objects belong to the world, and the button's listener keeps the click count alive after
 * building ends. Object names matter, since tests find the texts and the button by their paths.
 */
#include "tests/support/DemoScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace testsupport {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using engine::Vector3;

// Makes a new material on each call, so recolouring one shape leaves the others as they are.
std::shared_ptr<engine::Material> Paint(unsigned rgb) {
    auto material = std::make_shared<engine::Material>();
    material->color = ColorFromHex(rgb);
    return material;
}

// Creates one solid shape; the angles are in degrees and default to no rotation.
void Place(engine::World& world, const std::string& name, std::shared_ptr<engine::Mesh> mesh, unsigned rgb,
           Vector3 position, Vector3 euler = Vector3(0.0f)) {
    engine::GameObject& object = world.scene().CreateObject(name);
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles(euler);
    // Taps find the shapes through a collider as large as the mesh.
    auto& collider = object.AddComponent<engine::BoxCollider>();
    // Centre and size come from the mesh's own bounds, so bounds from -1 to 1 give centre 0 and
    // size 2. The mesh must be read here, because the last line moves the pointer away.
    collider.center = (mesh->boundsMin() + mesh->boundsMax()) * 0.5f;
    collider.size = mesh->boundsMax() - mesh->boundsMin();
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), Paint(rgb));
}

void BuildWorld(engine::World& world) {
    engine::GameObject& camera = world.scene().CreateObject("Main Camera");
    camera.transform().SetPosition(Vector3(0.0f, 7.0f, -11.0f));
    // The position is set first, as the direction to look in depends on it. From here the view
    // drops 6.5 over 12 forward, about 28 degrees down.
    camera.transform().LookAt(Vector3(0.0f, 0.5f, 1.0f));
    camera.AddComponent<engine::Camera>().fieldOfView = 60.0f;

    engine::GameObject& sun = world.scene().CreateObject("Sun");
    sun.transform().SetEulerAngles(Vector3(50.0f, -35.0f, 0.0f));
    sun.AddComponent<engine::Light>().color = ColorFromHex(0xFFF4E0);

    // The ground lies at height 0, and the shapes below are placed at half their own height to
    // stand on it: the red box is 2 high at 1, the blue one 3 high at 1.5, the drum 1.6 high at
    // 0.8.
    Place(world, "Ground", engine::MeshBuilder::Plane(40.0f, 40.0f), 0x5E8C4A, Vector3(0.0f));
    Place(world, "Box Red", engine::MeshBuilder::Box(Vector3(2.0f)), 0xC0392B, Vector3(-2.5f, 1.0f, 2.0f),
          Vector3(0, 20, 0));
    Place(world, "Box Blue", engine::MeshBuilder::Box(Vector3(1.4f, 3.0f, 1.4f)), 0x2E86C1,
          Vector3(2.2f, 1.5f, 3.5f));
    Place(world, "Box White", engine::MeshBuilder::Box(Vector3(1.0f)), 0xECF0F1, Vector3(0.3f, 0.5f, -0.5f),
          Vector3(0, 45, 0));
    Place(world, "Ramp", engine::MeshBuilder::Wedge(Vector3(2.0f, 1.0f, 3.0f)), 0x8E44AD,
          Vector3(-1.0f, 0.5f, 6.0f), Vector3(0, 160, 0));
    Place(world, "Drum", engine::MeshBuilder::Cylinder(0.7f, 1.6f, 24), 0xE67E22, Vector3(3.0f, 0.8f, 0.0f));

    // The box models go into the registry under paths, as the game's art will.
    engine::Resources::Of(world).Add("Models/Demo/Box", engine::MeshBuilder::Box(Vector3(1.0f)));

    engine::GameObject& fountain = world.scene().CreateObject("Sparks");
    // Just above the red box, whose top is at height 2.
    fountain.transform().SetPosition(Vector3(-2.5f, 2.1f, 2.0f));
    fountain.transform().SetEulerAngles(Vector3(-90.0f, 0.0f, 0.0f));
    auto& sparks = fountain.AddComponent<engine::ParticleSystem>();
    sparks.loop = true;
    sparks.playOnAwake = true;
    // A steady stream of 40 particles a second; with no burst, nothing is thrown out at once.
    sparks.emissionRate = 40.0f;
    sparks.burstCount = 0;
    sparks.startColor = ColorFromHex(0xFF7043);
    sparks.startSize = 0.18f;
}

void BuildUi(engine::World& world) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, "Demo", 0.5f);
    auto& root = *canvas.gameObject().GetComponent<engine::RectTransform>();

    engine::Text& title =
        engine::UiFactory::CreateText(root, "Title", "Vantrel", 120.0f, ColorFromHex(0xFFD400));
    title.gameObject().GetComponent<engine::RectTransform>()->Place(
        Vector2(0.5f, 1.0f), Vector2(0.0f, -340.0f), Vector2(900.0f, 200.0f));
    title.bold = true;
    title.outline = true;
    title.outlineWidth = 5.0f;
    // The title only shows text, so it must not catch taps meant for what lies behind it.
    title.raycastTarget = false;

    engine::Image& panel =
        engine::UiFactory::CreateImage(root, "Greetings", Color(0.05f, 0.07f, 0.12f, 0.7f));
    // The same anchor and height as the title but 210 lower, which leaves a gap of 10 between the
    // two.
    panel.gameObject().GetComponent<engine::RectTransform>()->Place(
        Vector2(0.5f, 1.0f), Vector2(0.0f, -550.0f), Vector2(900.0f, 200.0f));
    auto& panelRect = *panel.gameObject().GetComponent<engine::RectTransform>();
    // The parent is the panel, not the canvas root, which gives the path Demo/Greetings/Korean
    // that tests look up.
    engine::Text& korean = engine::UiFactory::CreateText(panelRect, "Korean", "안녕하세요", 64.0f);
    korean.gameObject().GetComponent<engine::RectTransform>()->Place(
        Vector2(0.0f, 0.5f), Vector2(40.0f, 0.0f), Vector2(400.0f, 120.0f));
    engine::Text& chinese = engine::UiFactory::CreateText(panelRect, "Chinese", "你好世界", 64.0f);
    chinese.gameObject().GetComponent<engine::RectTransform>()->Place(
        Vector2(1.0f, 0.5f), Vector2(-40.0f, 0.0f), Vector2(400.0f, 120.0f));

    engine::Button& button = engine::UiFactory::CreateButton(root, "ClickButton", "Clicks: 0");
    button.gameObject().GetComponent<engine::RectTransform>()->Place(
        Vector2(0.5f, 0.0f), Vector2(0.0f, 160.0f), Vector2(640.0f, 180.0f));
    // Relies on the factory naming the button's text child "Label"; under another name the lookup
    // here would break.
    engine::Text* label =
        button.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    label->fontSize = 72.0f;
    auto& click = button.gameObject().AddComponent<engine::AudioSource>();
    // The sound is generated, so the scene needs no audio file.
    click.clip = std::make_shared<engine::AudioClip>(engine::AudioClip::Tone("Click", 880.0f, 0.08f));
    // The count has to outlive this function, so the listener shares ownership of it. Copies of
    // the listener then also count together.
    auto clicks = std::make_shared<int>(0);
    button.onClick.AddListener([label, clicks, &click] {
        // Increments before printing, so the first click shows 1.
        label->text = "Clicks: " + std::to_string(++*clicks);
        click.Play();
    });
}

}  // namespace

void BuildDemoScene(engine::World& world) {
    BuildWorld(world);
    BuildUi(world);
}

}  // namespace testsupport
