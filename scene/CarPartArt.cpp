#include "scene/CarPartArt.h"

#include <string>
#include <vector>

#include "economy/Constants.h"
#include "engine/render/Mesh.h"
#include "engine/render/Resources.h"
#include "scene/Art.h"
#include "ui/ModelPaths.h"

namespace scene {

namespace {

using engine::MeshBuilder;
using engine::Vector3;
using Parts = std::vector<MeshBuilder::Part>;
using vantrel::Constants;
namespace paths = vantrel::ModelPaths;

constexpr unsigned kPainted = 0xFFFFFF;  // takes the material's paint
constexpr unsigned kCarbon = 0x34343C;
constexpr unsigned kBlack = 0x1C1C22;
constexpr int kModels = 6;

void Box(Parts& p, Vector3 size, unsigned rgb, Vector3 at, Vector3 euler = Vector3(0.0f)) {
    p.push_back(art::At(MeshBuilder::Box(size, engine::ColorFromHex(rgb)), at, euler));
}
void Wedge(Parts& p, Vector3 size, unsigned rgb, Vector3 at, Vector3 euler = Vector3(0.0f)) {
    p.push_back(art::At(MeshBuilder::Wedge(size, engine::ColorFromHex(rgb)), at, euler));
}

unsigned Darker(unsigned rgb) {
    const auto scale = [&](int shift) { return ((rgb >> shift & 0xFF) * 3 / 4) << shift; };
    return scale(16) | scale(8) | scale(0);
}

// The body grows from a boxy first car to a sculpted one: a lower, longer nose, undercut side
// pods with inlets, a floor, an air box, a fin and bargeboards. The second year's car has a halo.
std::shared_ptr<engine::Mesh> BodyMesh(int year, int tier) {
    Parts p;
    const bool second = year != 2016;
    const float pod = 1.8f + (second ? 0.3f : 0.0f);
    Box(p, Vector3(3.0f, 1.8f, 11.0f), kPainted, Vector3(0.0f, 1.9f, 0.5f));  // monocoque
    if (tier == 1) {
        Wedge(p, Vector3(2.2f, 1.5f, 6.0f), kPainted, Vector3(0.0f, 1.65f, 8.5f));
    } else {
        // A longer, lower nose with a black tip.
        Wedge(p, Vector3(1.8f, 1.3f, 7.4f), kPainted, Vector3(0.0f, 1.5f, 9.1f));
        Box(p, Vector3(1.0f, 0.5f, 0.8f), kBlack, Vector3(0.0f, 1.1f, 12.6f));
    }
    const float podHeight = tier >= 5 ? 1.1f : 1.4f;
    for (const float side : {-1.0f, 1.0f}) {
        Box(p, Vector3(pod, podHeight, 5.5f), kPainted, Vector3(side * 2.3f, 1.4f + podHeight / 2, -1.0f));
        if (tier >= 2) Box(p, Vector3(pod * 0.8f, podHeight * 0.7f, 0.3f), kBlack, Vector3(side * 2.3f, 1.5f + podHeight / 2, 1.8f));
        if (tier >= 4) Box(p, Vector3(0.15f, 1.2f, 2.4f), kCarbon, Vector3(side * 1.9f, 1.2f, 3.2f));  // bargeboards
        if (tier >= 5) {  // the undercut, and a mirror on a stalk
            Wedge(p, Vector3(pod, 0.5f, 2.0f), kCarbon, Vector3(side * 2.3f, 1.15f, 2.6f), Vector3(0, 180, 0));
            Box(p, Vector3(0.6f, 0.35f, 0.25f), kBlack, Vector3(side * 1.9f, 3.3f, 2.2f));
        }
    }
    // The engine cover falls from behind the driver to the gearbox.
    Wedge(p, Vector3(2.0f, 1.9f, 7.0f), kPainted, Vector3(0.0f, 3.7f, -3.6f), Vector3(0, 180, 0));
    Box(p, Vector3(2.2f, 1.2f, 3.0f), kPainted, Vector3(0.0f, 1.8f, -7.5f));  // gearbox
    if (tier >= 3) {
        Box(p, Vector3(6.6f, 0.2f, 12.0f), kCarbon, Vector3(0.0f, 0.85f, -0.5f));  // floor
        Box(p, Vector3(0.9f, 0.8f, 0.4f), kBlack, Vector3(0.0f, 4.3f, -0.2f));     // the air box's mouth
    }
    if (tier >= 4 || second) Wedge(p, Vector3(0.2f, 1.4f, 4.0f), kPainted, Vector3(0.0f, 5.1f, -5.2f), Vector3(0, 180, 0));
    if (tier >= 6) Box(p, Vector3(1.6f, 0.9f, 0.2f), kBlack, Vector3(0.0f, 2.3f, 6.05f));  // the number board
    if (second) {  // the halo over the cockpit
        Box(p, Vector3(0.35f, 0.35f, 3.2f), kCarbon, Vector3(0.0f, 4.2f, 1.4f), Vector3(-12, 0, 0));
        for (const float side : {-1.0f, 1.0f})
            Box(p, Vector3(0.3f, 1.2f, 0.3f), kCarbon, Vector3(side * 0.9f, 3.4f, -0.2f), Vector3(0, 0, side * 20.0f));
    }
    return MeshBuilder::Merge(p);
}

// One plane at the front grows into a stack of flaps between taller, shaped end plates, with
// canards and cascades on the best ones. The second year's wing is wider.
std::shared_ptr<engine::Mesh> FrontWingMesh(int year, int tier) {
    Parts p;
    const float span = year == 2016 ? 9.4f : 10.4f;
    Box(p, Vector3(span, 0.35f, 2.2f), kPainted, Vector3(0.0f));
    for (int flap = 1; flap < std::min(tier, 4); ++flap)
        Box(p, Vector3(span * (0.92f - 0.05f * flap), 0.28f, 1.0f - 0.1f * flap), flap % 2 == 0 ? kCarbon : kPainted,
            Vector3(0.0f, 0.3f + 0.35f * flap, -0.6f - 0.3f * flap), Vector3(-12.0f - 6.0f * flap, 0, 0));
    const float plate = 1.3f + 0.25f * static_cast<float>(tier - 1);
    const unsigned plates = tier >= 3 ? kCarbon : kPainted;
    for (const float side : {-1.0f, 1.0f}) {
        Box(p, Vector3(0.3f, plate, 2.4f + 0.2f * tier), plates, Vector3(side * span / 2, plate / 2 - 0.2f, -0.2f),
            Vector3(0, tier >= 4 ? side * -8.0f : 0.0f, 0));
        if (tier >= 5) Box(p, Vector3(1.2f, 0.15f, 0.6f), kCarbon, Vector3(side * (span / 2 - 0.7f), plate - 0.3f, 0.3f));
        if (tier >= 6) Box(p, Vector3(1.6f, 0.12f, 0.5f), kPainted, Vector3(side * (span / 2 - 1.6f), plate * 0.8f, -0.9f), Vector3(-20, 0, 0));
    }
    return MeshBuilder::Merge(p);
}

// A plank on a pylon grows into two and three elements, a beam wing under them, swan-neck pylons
// and louvred end plates. The second year's wing sits lower and wider.
std::shared_ptr<engine::Mesh> RearWingMesh(int year, int tier) {
    Parts p;
    const bool second = year != 2016;
    const float span = second ? 7.6f : 7.0f, y = second ? 1.3f : 1.6f;
    Box(p, Vector3(span, 0.4f, 2.0f), kPainted, Vector3(0.0f, y, 0.0f), Vector3(-10, 0, 0));
    if (tier >= 2) Box(p, Vector3(span - 0.4f, 0.3f, 1.0f), tier >= 4 ? kCarbon : kPainted, Vector3(0.0f, y + 0.8f, -0.6f), Vector3(-25, 0, 0));
    if (tier >= 3) Box(p, Vector3(span - 0.4f, 0.15f, 0.2f), kBlack, Vector3(0.0f, y + 1.25f, -1.05f));  // gurney
    if (tier >= 4) Box(p, Vector3(span * 0.6f, 0.3f, 1.2f), kCarbon, Vector3(0.0f, -0.6f, 0.3f), Vector3(-8, 0, 0));  // beam wing
    const float plate = 3.2f + (tier >= 3 ? 0.6f : 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        Box(p, Vector3(0.3f, plate, 2.6f + (tier >= 3 ? 0.4f : 0.0f)), tier >= 3 ? kCarbon : kPainted,
            Vector3(side * span / 2, y - 0.2f, 0.0f));
        if (tier >= 6)
            for (int louvre = 0; louvre < 3; ++louvre)
                Box(p, Vector3(0.35f, 0.12f, 1.4f), kPainted, Vector3(side * span / 2, y + 0.6f + 0.4f * louvre, 0.2f));
    }
    if (tier >= 5) {  // swan necks from the top
        for (const float side : {-0.6f, 0.6f}) Box(p, Vector3(0.25f, 2.0f, 0.5f), kCarbon, Vector3(side, y + 0.1f, 0.6f), Vector3(15, 0, 0));
    } else {
        Box(p, Vector3(0.5f, 1.8f, 0.8f), kCarbon, Vector3(0.0f, y - 1.1f, 0.3f));  // pylon
    }
    return MeshBuilder::Merge(p);
}

// Two wishbones and a push rod from the chassis to the wheel, along +X: thin steel at first, then
// thicker, then carbon with coloured rods and aero fairings.
std::shared_ptr<engine::Mesh> SuspensionMesh(float reach, int tier) {
    static constexpr unsigned kArms[] = {0x9AA1AB, 0x6E7681, 0x3B3F46, kCarbon, kCarbon, kCarbon};
    static constexpr unsigned kRods[] = {0x9AA1AB, 0x6E7681, 0xC9CED6, 0xD63A2F, 0x2F6FD6, 0xF2C230};
    const unsigned arms = kArms[tier - 1], rod = kRods[tier - 1];
    const float thick = 0.2f + 0.04f * static_cast<float>(tier);
    const float fair = tier >= 4 ? 0.55f : 0.35f;  // the fairings are flattened, wide arms
    Parts p;
    Box(p, Vector3(reach, thick, fair), arms, Vector3(reach * 0.5f, 0.5f, 0.0f), Vector3(0, 0, -6));
    Box(p, Vector3(reach, thick, fair), arms, Vector3(reach * 0.5f, -0.5f, 0.0f));
    Box(p, Vector3(reach, 0.2f, 0.2f), rod, Vector3(reach * 0.5f, 0.1f, 0.3f), Vector3(0, 0, 20));
    if (tier >= 2) Box(p, Vector3(0.4f, 1.4f, 0.5f), rod, Vector3(reach - 0.1f, 0.0f, 0.0f));  // the upright
    if (tier >= 5) Box(p, Vector3(reach * 0.8f, 0.12f, 0.9f), arms, Vector3(reach * 0.45f, 0.8f, -0.1f), Vector3(0, 0, -6));
    return MeshBuilder::Merge(p);
}

// The compounds' colours, from hard to the softest: the sidewall band and the rim take them.
constexpr unsigned kCompounds[kModels] = {0xF4F4F0, 0xF2C12E, 0xE8402F, 0xA45DE0, 0x3DA9F2, 0xF2C230};

}  // namespace

std::shared_ptr<engine::Mesh> TyreMesh(float radius, float width) {
    const auto around = [](float r, float w, unsigned rgb, int segments) {
        return art::At(MeshBuilder::Cylinder(r, w, segments, engine::ColorFromHex(rgb)), Vector3(0.0f), Vector3(0, 0, 90));
    };
    return MeshBuilder::Merge({around(radius, width, 0x19191C, 14), around(radius * 0.74f, width + 0.06f, 0xFFFFFF, 14),
                               around(radius * 0.62f, width + 0.08f, 0x3A3A40, 12),
                               around(radius * 0.5f, width + 0.12f, 0xD8DCE2, 10)});
}

void RegisterCarModels(engine::Resources& resources) {
    for (int model = 1; model <= kModels; ++model) {
        resources.Add(paths::Suspension(Constants::FRONT_SUSPENSION_NAME, model), SuspensionMesh(2.2f, model));
        resources.Add(paths::Suspension(Constants::REAR_SUSPENSION_NAME, model), SuspensionMesh(2.0f, model));
        auto tyres = art::Paint(kCompounds[model - 1]);
        tyres->name = std::string(Constants::TIRE_NAME) + " " + std::to_string(model);
        resources.Add(paths::TireMaterial(model), tyres);
    }
    for (int year : kCarYears) {
        for (int model = 1; model <= kModels; ++model) {
            resources.Add(paths::PaintedObject(year, Constants::BODY_NAME, model), BodyMesh(year, model));
            resources.Add(paths::PaintedObject(year, Constants::FRONT_WING_NAME, model), FrontWingMesh(year, model));
            resources.Add(paths::PaintedObject(year, Constants::REAR_WING_NAME, model), RearWingMesh(year, model));
        }
        for (int paint = 0; paint < static_cast<int>(kPaintColours.size()); ++paint) {
            const unsigned colour = kPaintColours[static_cast<size_t>(paint)];
            // One material per paint job, shared by the models: the models differ in their shapes.
            const auto body = art::Paint(colour), wings = art::Paint(Darker(colour));
            for (int model = 1; model <= kModels; ++model) {
                resources.Add(paths::PaintedMaterial(year, paint, Constants::BODY_NAME, model), body);
                resources.Add(paths::PaintedMaterial(year, paint, Constants::FRONT_WING_NAME, model), wings);
                resources.Add(paths::PaintedMaterial(year, paint, Constants::REAR_WING_NAME, model), wings);
            }
        }
    }
    for (int paint = 0; paint < static_cast<int>(kPaintColours.size()); ++paint)
        resources.Add(paths::GaragePaint(paint), art::Paint(kPaintColours[static_cast<size_t>(paint)]));
}

}  // namespace scene
