// What the player sees inside each building once its roof fades: tools, tyre stacks, a lift, the
// booth, the rollers' desk, the tunnel's fan, the office's desks, and lights; more with each model.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "scene/Art.h"
#include "scene/BuildingArt.h"

namespace scene::buildingart {

namespace {

using engine::MeshBuilder;
using engine::Vector3;
using Parts = std::vector<MeshBuilder::Part>;

engine::Color Hex(unsigned rgb) { return engine::ColorFromHex(rgb); }
using art::Box;
using art::Post;
void TyreStack(Parts& p, Vector3 foot, int count) {
    for (int i = 0; i < count; ++i) {
        Post(p, 2.6f, 2.0f, 0x1C1C20, foot + Vector3(0, 0.6f + static_cast<float>(i) * 2.1f, 0), 12);
        Post(p, 1.4f, 2.05f, 0x9AA1AB, foot + Vector3(0, 0.6f + static_cast<float>(i) * 2.1f, 0), 8);
    }
}
// Hanging strip lights: drawn unlit so they glow under the roof.
void Lights(Parts& p, float y, float width, float depth, int rows) {
    for (int i = 0; i < rows; ++i) {
        const float z = rows == 1 ? 0.0f : (static_cast<float>(i) / static_cast<float>(rows - 1) - 0.5f) * depth;
        Box(p, Vector3(width, 0.6f, 1.4f), 0xFFF6D8, Vector3(0, y, z));
    }
}
// A desk with a screen on it.
void Desk(Parts& p, Vector3 at, unsigned screen) {
    Box(p, Vector3(10.0f, 0.8f, 5.0f), 0xA0703F, at + Vector3(0, 3.6f, 0));
    for (const float x : {-4.2f, 4.2f}) Box(p, Vector3(0.8f, 3.2f, 4.2f), 0x6B4A2B, at + Vector3(x, 1.6f, 0));
    Box(p, Vector3(4.4f, 2.8f, 0.4f), 0x1C1C22, at + Vector3(0, 5.6f, 1.4f));
    Box(p, Vector3(3.8f, 2.2f, 0.2f), screen, at + Vector3(0, 5.6f, 1.15f));
    Box(p, Vector3(3.0f, 3.0f, 3.0f), 0x2F3A4A, at + Vector3(0, 1.5f, -4.0f));  // the chair
}

void Add(engine::Scene& scene, engine::Transform& model, const std::string& name, art::MeshMaker make, bool unlit,
         bool later) {
    auto material = art::Paint(0xFFFFFF);
    material->unlit = unlit;
    engine::GameObject& object = art::MadeShape(scene, &model, name, std::move(make), later, material, Vector3(0.0f));
    object.GetComponent<engine::MeshRenderer>()->castShadows = !unlit;
}

void Garage(Parts& props, Parts& glow, const Look& look, int tier, float h) {
    const float w = look.size.x, d = look.size.z;
    // Red tool cabinets along the left wall, a tool trolley beside the car.
    Box(props, Vector3(12.0f, 7.0f, 4.0f), 0xC8312B, Vector3(-38.0f, 4.1f, 24.0f));
    Box(props, Vector3(4.0f, 7.0f, 12.0f), 0xC8312B, Vector3(-40.0f, 4.1f, 10.0f));
    for (int i = 0; i < 3; ++i) Box(props, Vector3(12.2f, 0.3f, 0.2f), 0xE8EBEF, Vector3(-38.0f, 2.4f + i * 2.0f, 21.9f));
    Box(props, Vector3(5.0f, 4.0f, 3.0f), 0xD63A2F, Vector3(-16.0f, 2.8f, -6.0f));
    Box(props, Vector3(5.2f, 0.4f, 3.2f), 0x9AA1AB, Vector3(-16.0f, 4.9f, -6.0f));
    // Tyre stacks: more sets waiting with every model.
    const int stacks = std::min(1 + tier, 5);
    for (int i = 0; i < stacks; ++i) TyreStack(props, Vector3(36.0f, 0.0f, 22.0f - i * 6.5f), 3 - (i % 2));
    // The lift: two yellow posts with their arms, on the right.
    if (tier >= 2) {
        for (const float z : {-10.0f, 8.0f}) Box(props, Vector3(1.6f, 16.0f, 1.6f), 0xF2C12E, Vector3(26.0f, 8.6f, z));
        Box(props, Vector3(8.0f, 0.8f, 20.0f), 0x3B3F46, Vector3(22.0f, 5.0f, -1.0f));
    }
    if (tier >= 3) {  // a compressor and its hose reel
        Box(props, Vector3(5.0f, 5.0f, 4.0f), 0x2F6FD6, Vector3(-38.0f, 3.1f, -14.0f));
        Post(props, 1.2f, 1.5f, 0x1C1C20, Vector3(-38.0f, 5.6f, -14.0f));
    }
    if (tier >= 5) Box(props, Vector3(w * 0.5f, 0.2f, 3.0f), 0xF2C12E, Vector3(0, 0.75f, -d / 2 + 4.0f));  // the pit line
    Lights(glow, h - 3.0f, w * 0.6f, d * 0.6f, std::min(2 + tier / 2, 4));
}

void Paint(Parts& props, Parts& glow, const Look& /*look*/, int tier, float h) {
    // The spray booth's frame over the spot where the car is painted, its grid and its lamps.
    for (const float x : {-13.0f, 13.0f})
        for (const float z : {-12.0f, 12.0f}) Box(props, Vector3(1.2f, 18.0f, 1.2f), 0xDADDE2, Vector3(x, 9.6f, z));
    Box(props, Vector3(27.2f, 1.2f, 25.2f), 0xDADDE2, Vector3(0, 19.0f, 0));
    Box(props, Vector3(24.0f, 0.1f, 22.0f), 0x6E7681, Vector3(0, 0.65f, 0));
    for (const float x : {-12.4f, 12.4f}) Box(glow, Vector3(0.4f, 14.0f, 1.4f), 0xFFF6D8, Vector3(x, 10.0f, 0));
    // Paint tins on a shelf at the back, a rainbow of them.
    const unsigned tins[] = {0xD7263D, 0x1B64D1, 0x1E9E50, 0xF2C12E, 0x7B3FC4, 0xF28C28, 0x17A3A3, 0xE85A9B};
    Box(props, Vector3(34.0f, 0.6f, 4.0f), 0x8A8478, Vector3(-8.0f, 5.0f, 23.0f));
    for (int i = 0; i < 8; ++i) Post(props, 1.4f, 3.0f, tins[i], Vector3(-23.0f + i * 4.2f, 0.6f, 22.0f), 10);
    for (int i = 0; i < std::min(3 + tier, 8); ++i) Post(props, 1.2f, 2.4f, tins[7 - i], Vector3(-23.0f + i * 4.2f, 5.3f, 23.0f), 10);
    // Spray guns hung on the booth, with their hoses.
    for (const float z : {-6.0f, 6.0f}) {
        Box(props, Vector3(0.8f, 2.6f, 0.8f), 0x3B3F46, Vector3(14.2f, 8.0f, z));
        Box(props, Vector3(0.4f, 8.0f, 0.4f), 0x1C1C20, Vector3(14.2f, 3.6f, z));
    }
    if (tier >= 3) Box(props, Vector3(6.0f, 8.0f, 5.0f), 0x9AA1AB, Vector3(26.0f, 4.6f, 18.0f));  // the mixing cabinet
    Lights(glow, h - 3.0f, 40.0f, 30.0f, 2);
}

void Dyno(Parts& props, Parts& glow, const Look& /*look*/, int tier, float h) {
    Box(props, Vector3(16.0f, 0.1f, 26.0f), 0x3B3F46, Vector3(0, 0.65f, 0));
    for (const float x : {-8.4f, 8.4f}) Box(props, Vector3(0.8f, 0.12f, 26.0f), 0xF2C12E, Vector3(x, 0.7f, 0));
    // The control desk with its screens.
    Box(props, Vector3(14.0f, 5.0f, 5.0f), 0x5A5F68, Vector3(-24.0f, 3.1f, 18.0f));
    Box(props, Vector3(10.0f, 6.0f, 0.6f), 0x1C1C22, Vector3(-24.0f, 9.0f, 19.5f));
    Box(props, Vector3(9.0f, 5.0f, 0.2f), 0x2D6CDF, Vector3(-24.0f, 9.0f, 19.1f));
    // The cooling fan that stands before the car's nose, and the exhaust's extraction hose.
    Box(props, Vector3(2.0f, 10.0f, 2.0f), 0x5A5F68, Vector3(0, 5.6f, -19.0f));
    props.push_back(art::At(MeshBuilder::Cylinder(5.0f, 1.6f, 16, Hex(0x2B3440)), Vector3(0, 10.0f, -19.0f), Vector3(90, 0, 0)));
    Post(props, 1.0f, 14.0f, 0x1C1C20, Vector3(0, 0.6f, 20.0f));
    if (tier >= 3) Desk(props, Vector3(24.0f, 0.6f, 16.0f), 0x1E9E50);
    Lights(glow, h - 3.0f, 30.0f, 30.0f, 2);
}

void Aero(Parts& props, Parts& glow, const Look& /*look*/, int tier, float h) {
    // The fan at the back blows along -Z over the model car's spot; the streaks show the flow.
    props.push_back(art::At(MeshBuilder::Cylinder(10.0f, 2.0f, 18, Hex(0x4A525C)), Vector3(0, 12.0f, 22.0f), Vector3(90, 0, 0)));
    for (int i = 0; i < 4; ++i)
        Box(props, Vector3(8.0f, 2.6f, 0.5f), 0xE0E4EA, Vector3(0, 12.0f, 20.8f), Vector3(0, 0, 20.0f + i * 90.0f));
    props.push_back(art::At(MeshBuilder::Cylinder(2.5f, 2.6f, 12, Hex(0x1FA39A)), Vector3(0, 12.0f, 20.4f), Vector3(90, 0, 0)));
    for (int i = 0; i < 5; ++i)
        Box(glow, Vector3(0.3f, 0.3f, 30.0f), 0xBFE8FF, Vector3(-12.0f + i * 6.0f, 6.0f + (i % 2) * 5.0f, 2.0f));
    Post(props, 9.0f, 0.8f, 0x7D8590, Vector3(0, 0.6f, -2.0f), 16);  // the balance the car stands on
    Desk(props, Vector3(-30.0f, 0.6f, 14.0f), 0x1FA39A);
    if (tier >= 3) Desk(props, Vector3(30.0f, 0.6f, 14.0f), 0x2D6CDF);
    Lights(glow, h - 4.0f, 40.0f, 24.0f, 2);
}

void Office(Parts& props, Parts& glow, const Look& /*look*/, int tier, float h) {
    const unsigned screens[] = {0x2D6CDF, 0x1E9E50, 0xF28C28, 0x7B3FC4};
    for (int i = 0; i < 4; ++i) Desk(props, Vector3(i % 2 == 0 ? -12.0f : 12.0f, 0.6f, i < 2 ? -6.0f : 10.0f), screens[i]);
    // The trophy shelf fills up with the office.
    Box(props, Vector3(24.0f, 12.0f, 2.0f), 0x6B4A2B, Vector3(0, 6.6f, 23.0f));
    for (int i = 0; i < std::min(1 + tier, 6); ++i) {
        const Vector3 at(-9.0f + i * 3.6f, 12.8f, 22.5f);
        Box(props, Vector3(1.6f, 0.6f, 1.2f), 0xB8862B, at);
        Post(props, 0.9f, 2.2f, 0xF2C230, at + Vector3(0, 0.3f, 0), 8);
    }
    Post(props, 2.4f, 6.0f, 0x3E8E41, Vector3(24.0f, 0.6f, 20.0f), 8);
    Post(props, 1.8f, 2.0f, 0x8B5A2B, Vector3(24.0f, 0.6f, 20.0f), 8);
    Box(props, Vector3(14.0f, 3.0f, 5.0f), 0x2F3A4A, Vector3(-20.0f, 2.1f, 18.0f));  // a sofa for the visitors
    Lights(glow, std::min(h - 3.0f, 20.0f), 36.0f, 30.0f, 3);
}

// The props and the lights of model `tier`, placed in one go.
void InteriorParts(const Look& look, int tier, Parts& props, Parts& glow) {
    const float h = HeightOf(look, tier);
    switch (look.kind) {
        case Kind::Garage: Garage(props, glow, look, tier, h); break;
        case Kind::Paint: Paint(props, glow, look, tier, h); break;
        case Kind::Dyno: Dyno(props, glow, look, tier, h); break;
        case Kind::Aero: Aero(props, glow, look, tier, h); break;
        case Kind::Office: Office(props, glow, look, tier, h); break;
    }
}

// One of the two lists as a mesh, the other made and dropped: a mesh made on first show makes only
// its own.
std::shared_ptr<engine::Mesh> InteriorMesh(const Look& look, int tier, bool lights) {
    Parts props, glow;
    InteriorParts(look, tier, props, glow);
    return MeshBuilder::Merge(lights ? glow : props);
}

}  // namespace

void Interior(engine::Scene& scene, engine::Transform& model, const Look& look, int tier, bool later) {
    const std::string name = model.gameObject().name();
    art::MeshMaker props = [look, tier] { return InteriorMesh(look, tier, false); };
    art::MeshMaker lights = [look, tier] { return InteriorMesh(look, tier, true); };
    if (!later) {  // made now, both from one placing
        Parts propParts, glowParts;
        InteriorParts(look, tier, propParts, glowParts);
        props = [mesh = MeshBuilder::Merge(propParts)] { return mesh; };
        lights = [mesh = MeshBuilder::Merge(glowParts)] { return mesh; };
    }
    Add(scene, model, name + " Props", std::move(props), false, later);
    // The lights are left out of the shadows: nothing under them would be lit otherwise.
    Add(scene, model, name + " Lights", std::move(lights), true, later);
}

}  // namespace scene::buildingart
