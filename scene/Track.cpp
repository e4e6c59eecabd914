/*
 * Turns the car's own paths into scenery, so that the asphalt lies where the car drives. Each path
 * is first reduced to evenly spaced samples of position and heading; the road surface, the kerbs,
 * the start line and the lights are all placed from those samples, with the lap's first one
 * serving as the grid. The ghost car and the turntable do not depend on the paths. The game
 * controller is looked up once at the start and receives the hidden lights and ghost, so it has to
 * be in the world beforehand to get them.
 */
#include "scene/Track.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "driving/CarPath.h"
#include "driving/RaceLightsAnimation.h"
#include "driving/RaceLightsEventHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Resources.h"
#include "flow/GameController.h"
#include "scene/Art.h"
#include "scene/CarPaths.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"

namespace scene {

namespace {

using engine::MeshBuilder;
using engine::Vector3;

constexpr unsigned kAsphalt = 0x4A4E55;
constexpr unsigned kKerbRed = 0xD8312B;
constexpr unsigned kKerbWhite = 0xF4F4F0;
constexpr float kTrackHeight = 0.22f;   // just over the compound's roads where they meet
constexpr float kSampleStep = 4.0f;     // the asphalt's quads along a path
// At 4 units a step, 1.6 degrees is a bend of about 143 units' radius; gentler bends stay without
// kerbs.
constexpr float kKerbTurn = 1.6f;       // degrees per sample step above which a kerb is laid
constexpr float kIndoors = 0.4f;        // paths above this height run over a building's floor
constexpr int kSpacing = 40;            // waypoint spacing divisor of the art's own sampling
constexpr float kResolution = 120.0f;

Vector3 Flat(Vector3 v) { return glm::normalize(Vector3(v.x, 0.0f, v.z)); }
// Travel along +z gives +x. Negate the result for the left-hand side.
Vector3 Side(Vector3 along) { return Vector3(along.z, 0.0f, -along.x); }  // to the right of travel

// Points every kSampleStep along a path, with the direction of travel at each.
struct Sample {
    Vector3 at, along;
};
// The heading at a sample is the flat direction to the point one step further on, clamped to the
// path's end. A path of length 10 is sampled at 0, 4 and 8, and the last heading comes from the
// remaining 2 units.
std::vector<Sample> Samples(const vantrel::CarPath& path) {
    std::vector<Sample> samples;
    const float length = path.Length();
    for (float d = 0.0f; d <= length; d += kSampleStep) {
        const Vector3 a = path.GetPointAtDistance(d).position;
        const Vector3 b = path.GetPointAtDistance(std::min(d + kSampleStep, length)).position;
        // When the length is a whole number of steps, the last point meets itself here. It is
        // dropped because normalizing a zero vector gives no usable heading. A path of zero length
        // yields no samples for the same reason.
        if (vantrel::CarPath::CalculateLenght(a, b) <= 0.0f) continue;
        samples.push_back({a, Flat(b - a)});
    }
    return samples;
}

// Asphalt along the samples, `width` wide, left out where the path runs indoors.
std::shared_ptr<engine::Mesh> Ribbon(const std::vector<Sample>& samples, float width, bool closed) {
    auto mesh = std::make_shared<engine::Mesh>();
    const engine::Color colour = engine::ColorFromHex(kAsphalt);
    const size_t n = samples.size();
    // A closed path gets one more quad, which the modulo joins back to the first sample: three
    // samples make three quads when closed and two when open.
    for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
        const Sample& a = samples[i];
        const Sample& b = samples[(i + 1) % n];
        // One raised end is enough to drop the quad, so the asphalt stops before the building's
        // floor instead of running under it.
        if (a.at.y > kIndoors || b.at.y > kIndoors) continue;
        // Each end of the quad uses its own sample's heading. Neighbouring quads therefore share
        // an edge exactly, and no wedge-shaped gaps open in bends.
        const Vector3 ha = Side(a.along) * (width / 2), hb = Side(b.along) * (width / 2);
        const Vector3 pa(a.at.x, kTrackHeight, a.at.z), pb(b.at.x, kTrackHeight, b.at.z);
        mesh->AddQuad(pa - ha, pb - hb, pb + hb, pa + ha, Vector3(0.0f, 1.0f, 0.0f), colour);
    }
    return mesh;
}

// Lays a pair of blocks, one on either edge, at each sample where the heading turns enough before
// the next. The last sample is compared with the first, so the samples must form a closed lap.
void Kerbs(const std::vector<Sample>& samples, float width, std::vector<MeshBuilder::Part>& reds,
           std::vector<MeshBuilder::Part>& whites) {
    // The block is 0.4 longer than a step, so that consecutive kerbs overlap rather than leave
    // slits.
    const auto block = MeshBuilder::Box(Vector3(3.0f, 0.5f, kSampleStep + 0.4f));
    const size_t n = samples.size();
    for (size_t i = 0; i < n; ++i) {
        const Sample& s = samples[i];
        const Sample& next = samples[(i + 1) % n];
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
        // NaN is not below kKerbTurn, so without the clamp a kerb would appear on a straight.
        const float turn = glm::degrees(std::acos(std::clamp(glm::dot(s.along, next.along), -1.0f, 1.0f)));
        if (turn < kKerbTurn) continue;
        const float yaw = glm::degrees(std::atan2(s.along.x, s.along.z));
        // Half a step ahead of the sample is about the middle of the stretch to the next one,
        // where the block is centred.
        const Vector3 centre = s.at + s.along * (kSampleStep / 2);
        for (const float side : {-1.0f, 1.0f}) {
            // For a width of 28 the centre is 15.2 units from the middle line, so a block 3 wide
            // reaches from 13.7 to 16.7 and overlaps the asphalt's edge at 14. Both sides take the
            // colour of the sample's index, which makes consecutive kerbs alternate.
            const Vector3 at = centre + Side(s.along) * (side * (width / 2 + 1.2f));
            (i % 2 == 0 ? reds : whites).push_back(art::At(block, Vector3(at.x, 0.3f, at.z), Vector3(0.0f, yaw, 0.0f)));
        }
    }
}

// A checkered band across the track at the start, and the grandstands beside the main straight.
void StartLineAndStands(engine::Scene& scene, engine::Transform& track, const Sample& start, float width) {
    std::vector<MeshBuilder::Part> whites, blacks;
    const float yaw = glm::degrees(std::atan2(start.along.x, start.along.z));
    const auto square = MeshBuilder::Box(Vector3(2.0f, 0.1f, 2.0f));
    // One square per 2 units of width: 28 gives 14 squares, with centres from -13 to 13. An odd or
    // fractional remainder is cut off and stays bare at the right edge.
    const int across = static_cast<int>(width / 2.0f);
    for (int i = 0; i < across; ++i)
        for (int row = 0; row < 2; ++row) {
            // Raising the squares by 0.06 puts the underside of the 0.1 thick boxes at 0.23, just
            // above the asphalt at 0.22, so the two surfaces do not flicker through each other.
            const Vector3 at = start.at + Side(start.along) * (static_cast<float>(i) * 2.0f - width / 2 + 1.0f) +
                               start.along * (static_cast<float>(row) * 2.0f);
            ((i + row) % 2 == 0 ? whites : blacks)
                .push_back(art::At(square, Vector3(at.x, kTrackHeight + 0.06f, at.z), Vector3(0.0f, yaw, 0.0f)));
        }
    art::Shape(scene, &track, "Start Line White", MeshBuilder::Merge(whites), art::Paint(0xFFFFFF), Vector3(0.0f));
    art::Shape(scene, &track, "Start Line Black", MeshBuilder::Merge(blacks), art::Paint(0x1C1C1F), Vector3(0.0f));

    // Two stands on the inside of the main straight, facing it; coloured seats in rows.
    std::vector<MeshBuilder::Part> stands;
    const Vector3 inside = -Side(start.along);
    // Offsets are the stands' middles along the straight. At 80 long they cover -110 to -30 and 0
    // to 80, measured from the start line.
    for (const float offset : {-70.0f, 40.0f}) {
        const Vector3 base = start.at + start.along * offset + inside * (width / 2 + 22.0f);
        const Vector3 pos(base.x, 0.0f, base.z);
        stands.push_back(art::At(MeshBuilder::Wedge(Vector3(80.0f, 14.0f, 22.0f)), pos + Vector3(0.0f, 7.0f, 0.0f),
                                 Vector3(0.0f, yaw + 90.0f, 0.0f)));
        for (int row = 0; row < 4; ++row)
            stands.push_back(art::At(
                MeshBuilder::Box(Vector3(78.0f, 1.0f, 2.0f), engine::ColorFromHex(row % 2 ? 0x2F6FD6 : 0xF2C12E)),
                pos + inside * (8.0f - static_cast<float>(row) * 5.0f) + Vector3(0.0f, 3.5f + row * 3.2f, 0.0f),
                Vector3(0.0f, yaw + 90.0f, 0.0f)));
        stands.push_back(art::At(MeshBuilder::Box(Vector3(84.0f, 1.2f, 26.0f), engine::ColorFromHex(0xD63A2F)),
                                 pos + Vector3(0.0f, 22.0f, 0.0f) - inside * 1.0f, Vector3(0.0f, yaw + 90.0f, 0.0f)));
    }
    art::Shape(scene, &track, "Grandstands", MeshBuilder::Merge(stands), art::Paint(0xC9CED6), Vector3(0.0f));
}

// The board beside the grid with its five red lamps, which light up one by one. It stands on the
// far side of the track, along it, facing the drive camera over the car; only a little ahead of
// the grid, so that all five lamps are in the picture above the waiting car on a narrow screen.
void StartingLights(engine::World& world, engine::Transform& track, const Sample& start, float width,
                    const SceneValues& values, vantrel::GameController* game) {
    engine::Scene& scene = world.scene();
    // Unlike the yaw used for the start line, this one turns the local x axis into the direction
    // of travel. The board stands left of the track, so its local -z side, where the lamps sit,
    // looks back across the asphalt.
    const float yaw = glm::degrees(std::atan2(-start.along.z, start.along.x));
    const Vector3 at = start.at + start.along * 6.0f - Side(start.along) * (width / 2 + 3.0f);
    engine::GameObject& gantry = art::Group(scene, &track, "Race Gantry", Vector3(at.x, 0.0f, at.z),
                                            Vector3(0.0f, yaw, 0.0f));
    art::Shape(scene, &gantry.transform(), "Race Gantry Frame",
               MeshBuilder::Merge({art::At(MeshBuilder::Box(Vector3(1.4f, 12.0f, 1.4f)), Vector3(-9.0f, 6.0f, 0.0f)),
                                   art::At(MeshBuilder::Box(Vector3(1.4f, 12.0f, 1.4f)), Vector3(9.0f, 6.0f, 0.0f))}),
               art::Paint(0x3A3F47), Vector3(0.0f));
    // The board and lamps hang under this group while the posts belong to the gantry, so switching
    // the lights off leaves the posts standing.
    engine::GameObject& lights = art::Group(scene, &gantry.transform(), names::kRaceLights, Vector3(0.0f, 0.0f, 0.0f));
    auto& handle = lights.AddComponent<vantrel::RaceLightsEventHandle>();
    auto& animation = lights.AddComponent<vantrel::RaceLightsAnimation>();
    animation.handle = &handle;
    // The component's own initial values serve as the fallbacks, so the defaults are kept in one
    // place.
    animation.lampInterval = values.Get<float>("/driving/lights/lampInterval", animation.lampInterval);
    animation.holdTime = values.Get<float>("/driving/lights/holdTime", animation.holdTime);
    art::Shape(scene, &lights.transform(), "Race Lights Board", MeshBuilder::Box(Vector3(28.0f, 7.0f, 1.6f)),
               art::Paint(0x15171B), Vector3(0.0f, 14.5f, 0.0f));
    // Centres run from -10.4 to 10.4 in steps of 5.2, which leaves a gap of 1 between lamps 4.2
    // wide. They are registered in this order, so the animation's first lamp is the one at -10.4.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& lamp =
            art::Shape(scene, &lights.transform(), "Race Lamp " + std::to_string(i + 1), MeshBuilder::Box(Vector3(4.2f)),
                       art::Paint(0x1F1F24), Vector3(-10.4f + static_cast<float>(i) * 5.2f, 14.5f, -1.4f));
        animation.lamps.push_back(&lamp.GetComponent<engine::MeshRenderer>()->material());
    }
    lights.SetActive(false);
    if (game != nullptr) game->raceLights = &lights;
}

// A see-through copy of the car's shape, in one mesh.
void GhostCar(engine::World& world, const SceneValues& values, vantrel::GameController* game) {
    const engine::Resources& resources = engine::Resources::Of(world);
    // A mesh that is not loaded gives an empty list, so the ghost merely lacks that part. The
    // wheels are generated below and do not depend on the resources.
    const auto part = [&](const char* path, Vector3 at) -> std::vector<MeshBuilder::Part> {
        const auto mesh = resources.Get<engine::Mesh>(path);
        if (mesh == nullptr) return {};
        return {art::At(mesh, at)};
    };
    std::vector<MeshBuilder::Part> parts;
    for (auto&& p : {part("Models/Zorva/2016/Body Model 1", Vector3(0.0f)),
                     part("Models/Zorva/2016/Front Wing Model 1", Vector3(0.0f, 0.7f, 10.0f)),
                     part("Models/Zorva/2016/Rear Wing Model 1", Vector3(0.0f, 3.0f, -9.0f))})
        parts.insert(parts.end(), p.begin(), p.end());
    // The quarter turn about z lays the cylinder's axis across the car. A centre height equal to
    // the radius of 2 rests the wheels on the ground.
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {6.5f, -6.2f})
            parts.push_back(art::At(MeshBuilder::Cylinder(2.0f, 2.6f, 10), Vector3(side * 4.0f, 2.0f, z),
                                    Vector3(0.0f, 0.0f, 90.0f)));
    auto material = art::Paint(0x9FE7FF);
    material->SetFloat(engine::Material::kOpacity, values.Get<float>("/driving/ghostOpacity", 0.45f));
    engine::GameObject& ghost =
        art::Shape(world.scene(), nullptr, names::kGhostCar, MeshBuilder::Merge(parts), material, Vector3(0.0f));
    ghost.SetActive(false);
    if (game != nullptr) game->ghostCar = &ghost;
}

// The paint garage's turntable, which turns with the car while it is painted.
void Turntable(engine::Scene& scene) {
    engine::GameObject* paint = scene.Find(names::kPaintGarage);
    if (paint == nullptr) return;
    // The yellow stripe is 0.02 thicker than the disc, so it stands 0.01 proud of the top face
    // instead of lying in the same plane.
    art::Shape(scene, nullptr, names::kPaintTurntable,
               MeshBuilder::Merge({art::At(MeshBuilder::Cylinder(13.0f, 0.3f, 24), Vector3(0.0f)),
                                   art::At(MeshBuilder::Box(Vector3(2.0f, 0.32f, 24.0f), engine::ColorFromHex(0xF2C12E)),
                                           Vector3(0.0f))}),
               art::Paint(0x5A5F68), paint->transform().position() + Vector3(0.0f, 0.62f, 0.0f));
}

}  // namespace

void BuildTrack(engine::World& world, const SceneValues& values) {
    engine::Scene& scene = world.scene();
    auto* game = world.FindInstance<vantrel::GameController>();
    engine::Transform& track = art::Group(scene, nullptr, names::kRaceTrack).transform();
    const float width = values.Get<float>("/driving/track/width", 28.0f);
    const float roadWidth = values.Get<float>("/driving/track/roadWidth", 18.0f);

    const vantrel::CarPath circuit(kSpacing, kResolution, ReadCarPath(values, "race", true));
    const std::vector<Sample> lap = Samples(circuit);
    // Two samples are the least that can span a piece of road, and the check also guards
    // lap.front(). With a shorter path the kerbs, stands and lights are left out, and the
    // controller's raceLights is not set.
    if (lap.size() >= 2) {
        art::Shape(scene, &track, "Circuit", Ribbon(lap, width, true), art::Paint(0xFFFFFF), Vector3(0.0f));
        std::vector<MeshBuilder::Part> reds, whites;
        Kerbs(lap, width, reds, whites);
        // A lap without bends sharp enough, or with a single kerb pair, can leave a colour unused;
        // no object is made for it.
        if (!reds.empty())
            art::Shape(scene, &track, "Circuit Kerbs Red", MeshBuilder::Merge(reds), art::Paint(kKerbRed), Vector3(0.0f));
        if (!whites.empty())
            art::Shape(scene, &track, "Circuit Kerbs White", MeshBuilder::Merge(whites), art::Paint(kKerbWhite),
                       Vector3(0.0f));
        StartLineAndStands(scene, track, lap.front(), width);
        StartingLights(world, track, lap.front(), width, values, game);
    }
    // The roads between the compound and the track, and to the paint garage and the dyno.
    for (const char* key : {"toTrack", "fromTrack", "toPaint", "toDyno"}) {
        // These paths are open, both when read and when laid, so their ends are not joined. Each
        // key also becomes part of its object's name.
        const vantrel::CarPath road(kSpacing, kResolution, ReadCarPath(values, key, false));
        const std::vector<Sample> samples = Samples(road);
        if (samples.size() >= 2)
            art::Shape(scene, &track, std::string("Road ") + key, Ribbon(samples, roadWidth, false),
                       art::Paint(0xFFFFFF), Vector3(0.0f));
    }
    GhostCar(world, values, game);
    Turntable(scene);
}

}  // namespace scene
