/*
 * Sets up the car's driving from the scene values under "/driving": the curves it follows, the
 * trigger zones that govern its speed, and the path markers and timings of the game state.
 * ReadCarPath turns listed points into bezier chains, which BuildCarPaths gives to the
 * CarMoveController along with its settings. It then builds three of those chains as CarPath
 * objects, so that PathZone can measure distances and lay boxes along them. Without the car
 * nothing is built; without a GameController only the markers and its timings are left out.
 */
#include "scene/CarPaths.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "driving/AccelerationZone.h"
#include "driving/CarMoveController.h"
#include "driving/CarPath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "flow/GameController.h"
#include "scene/Art.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"

namespace scene {

namespace {

using engine::Vector3;

constexpr float ZONE_HEIGHT = 12.0f;
constexpr float ZONE_PIECE = 24.0f;  // a path stretch is covered by boxes this long, along its curve

// Zones take no taps: they sit on the layer that tap ray casts leave out.
constexpr int ZONE_LAYER = names::kTouchGroundLayer;

// Reads the keys 0, 1, 2 and so on until one is absent, so a gap ends the list: with 0, 1 and 3
// present, two points are read. An unknown path gives an empty list.
std::vector<Vector3> ReadPoints(const SceneValues& values, std::string_view key) {
    std::vector<Vector3> points;
    const std::string at = "/driving/paths/" + std::string(key) + "/";
    for (int i = 0; values.Has(at + std::to_string(i)); ++i)
        points.push_back(values.GetVector3(at + std::to_string(i), Vector3(0.0f)));
    return points;
}

// The match is exact, and any other name, a misspelt one included, gives ConstantSpeed.
vantrel::AccelerationState StateNamed(const std::string& name) {
    if (name == "Accelerate") return vantrel::AccelerationState::Accelerate;
    if (name == "Decelerate") return vantrel::AccelerationState::Decelerate;
    if (name == "Stop") return vantrel::AccelerationState::Stop;
    return vantrel::AccelerationState::ConstantSpeed;
}

// Makes one box that the car drives through, as it is a trigger, carrying the state and multiplier
// for that place. The box's length is its Z side, which yaw turns about the vertical.
void Zone(engine::Scene& scene, engine::Transform& parent, const std::string& name, Vector3 center, Vector3 size,
          float yaw, vantrel::AccelerationState state, float multiplier) {
    engine::GameObject& object = art::Group(scene, &parent, name, center, Vector3(0.0f, yaw, 0.0f));
    object.SetLayer(ZONE_LAYER);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    auto& zone = object.AddComponent<vantrel::AccelerationZone>();
    zone.accelerationState = state;
    zone.accelerationMultiplier = multiplier;
}

// A stretch of a path, from one fraction of its length to another, in boxes along its waypoints.
void PathZone(engine::Scene& scene, engine::Transform& parent, const std::string& name,
              const vantrel::CarPath& path, float from, float to, float width, vantrel::AccelerationState state,
              float multiplier) {
    const float length = path.Length();
    // An empty or reversed stretch makes no boxes. Written as a negated test, it also turns away
    // fractions that are not numbers.
    if (length <= 0.0f || !(to > from)) return;
    int piece = 0;
    // On a path 200 long, from 0.1 to 0.4 gives boxes over 20 to 44, 44 to 68 and 68 to 80: the
    // last is cut short at the end of the stretch.
    for (float start = from * length; start < to * length; start += ZONE_PIECE) {
        const float end = std::min(start + ZONE_PIECE, to * length);
        const Vector3 a = path.GetPointAtDistance(start).position;
        const Vector3 b = path.GetPointAtDistance(end).position;
        const Vector3 along = b - a;
        // X comes first, so a piece running along +Z has yaw 0 and one along +X has 90, which
        // lines up the box's Z side with the path.
        const float yaw = glm::degrees(std::atan2(along.x, along.z));
        // Overlapping a little, so the car is never between two pieces of one zone.
        const Vector3 size(width, ZONE_HEIGHT, vantrel::CarPath::CalculateLenght(a, b) + 4.0f);
        // The centre is the middle of the straight line between the two ends, raised by half the
        // height so that the box stands on the path instead of being half sunk below it.
        Zone(scene, parent, name + " " + std::to_string(piece++), (a + b) * 0.5f + Vector3(0.0f, ZONE_HEIGHT / 2, 0.0f),
             size, yaw, state, multiplier);
    }
}

// A zone's value that may be left out: absent is no mistake, so it is not told.
float Optional(const SceneValues& values, const std::string& pointer, float fallback) {
    return values.Has(pointer) ? values.Get<float>(pointer, fallback) : fallback;
}

// How far along the path its waypoint nearest to `point` lies (on the ground).
float DistanceNear(const vantrel::CarPath& path, Vector3 point) {
    // A negative gap means no waypoint has been looked at yet. On a tie the earlier waypoint wins,
    // and a path without waypoints gives 0. The answer is only as fine as the spacing of the
    // waypoints.
    float best = 0.0f, bestGap = -1.0f;
    for (const vantrel::Waypoint& w : path.waypoints) {
        const float gap = vantrel::CarPath::CalculateLenght(w.position, point);
        if (bestGap < 0.0f || gap < bestGap) {
            bestGap = gap;
            best = w.distance;
        }
    }
    return best;
}

}  // namespace

std::vector<engine::BezierPoint> ReadCarPath(const SceneValues& values, std::string_view key, bool closed) {
    std::vector<Vector3> points = ReadPoints(values, key);
    // One sixth of the line between the neighbours is the handle length that makes a bezier chain
    // equal to a Catmull-Rom curve; a larger scale rounds the bends more.
    const float scale = values.Get<float>("/driving/handleScale", 1.0f / 6.0f);
    const size_t n = points.size();
    std::vector<engine::BezierPoint> chain;
    for (size_t i = 0; i < n; ++i) {
        // Each point's handles follow the line from its neighbour before to its neighbour after,
        // so the curve passes smoothly; an open chain's ends point at their one neighbour.
        const bool first = i == 0, last = i + 1 == n;
        const Vector3 before = first ? (closed ? points[n - 1] : points[i]) : points[i - 1];
        const Vector3 after = last ? (closed ? points[0] : points[i]) : points[i + 1];
        // For a point whose neighbours lie at (0, 0, 0) and (12, 0, 6), a scale of 1/6 gives the
        // handle (2, 0, 1). The handle before the point is its opposite, which keeps the curve's
        // direction unbroken there. A lone point gets zero handles.
        const Vector3 handle = (after - before) * scale;
        chain.push_back({points[i], -handle, handle});
    }
    // The first point is repeated at the end to add the stretch from the last point back to the
    // start; without it the loop would stay open.
    if (closed && n >= 2) chain.push_back(chain.front());
    return chain;
}

void BuildCarPaths(engine::World& world, const SceneValues& values) {
    engine::Scene& scene = world.scene();
    engine::GameObject* car = scene.Find(names::kCarR);
    if (car == nullptr) return;
    auto& mover = car->AddComponent<vantrel::CarMoveController>();
    // The car's tap box, a child, reports the zones to the mover through the car's body.
    auto& body = car->AddComponent<engine::Rigidbody>();
    // Kinematic, because the mover places the car itself and forces must not push it.
    body.isKinematic = true;
    body.useGravity = false;

    const std::string at = "/driving/";
    // Only the race is a loop; the other chains have two separate ends.
    mover.racePoints = ReadCarPath(values, "race", true);
    mover.driveToRacetrackPoints = ReadCarPath(values, "toTrack", false);
    mover.driveFromRacetrackPoints = ReadCarPath(values, "fromTrack", false);
    // Both directions get the same points in the same order: the way back is not reversed here.
    // The dyno's pair below works alike.
    mover.driveToPaintPoints = mover.driveFromPaintPoints = ReadCarPath(values, "toPaint", false);
    mover.driveToDynoPoints = mover.driveFromDynoPoints = ReadCarPath(values, "toDyno", false);
    // Each setting falls back to the mover's own value, so a key left out keeps the default of
    // CarMoveController.
    mover.curvePointCount = values.Get<int>(at + "curvePointCount", mover.curvePointCount);
    mover.resolution = values.Get<int>(at + "resolution", mover.resolution);
    mover.maxSpeed = values.Get<float>(at + "maxSpeed", mover.maxSpeed);
    mover.maxAcceleration = values.Get<float>(at + "maxAcceleration", mover.maxAcceleration);
    mover.maxDeceleration = values.Get<float>(at + "maxDeceleration", mover.maxDeceleration);
    mover.rotationSpeed = values.Get<float>(at + "rotationSpeed", mover.rotationSpeed);
    mover.lapsToMake = values.Get<int>(at + "lapsToMake", mover.lapsToMake);
    mover.garageRotation = values.Get<float>(at + "garageRotation", mover.garageRotation);
    mover.wheelRadius = values.Get<float>(at + "wheelRadius", mover.wheelRadius);
    mover.lookAtDistance = values.Get<float>(at + "lookAtDistance", mover.lookAtDistance);
    mover.corneringSpeed = values.Get<float>(at + "corneringSpeed", mover.corneringSpeed);
    const std::string s(1, 'R');
    // The wheels and the turntable are looked up by name once, here, so they must be in the scene
    // before this runs.
    mover.FRWheel = scene.Find(std::string(names::kCarR) + "/FrontRightTiresModel" + s);
    mover.FLWheel = scene.Find(std::string(names::kCarR) + "/FrontLeftTiresModel" + s);
    mover.RRWheel = scene.Find(std::string(names::kCarR) + "/RearRightTiresModel" + s);
    mover.RLWheel = scene.Find(std::string(names::kCarR) + "/RearLeftTiresModel" + s);
    mover.platform = scene.Find(names::kPaintTurntable);

    // The zones, in list order (an inner zone after the one it lies in).
    engine::Transform& zones = art::Group(scene, nullptr, names::kAccelerationZones).transform();
    // Built from the mover's points, point count and resolution, so these must be set first;
    // otherwise the zones would be measured along a different curve. The paint and dyno paths have
    // no such copy, so a zone cannot name them.
    const vantrel::CarPath race(mover.curvePointCount, static_cast<float>(mover.resolution), mover.racePoints);
    const vantrel::CarPath toTrack(mover.curvePointCount, static_cast<float>(mover.resolution),
                                   mover.driveToRacetrackPoints);
    const vantrel::CarPath fromTrack(mover.curvePointCount, static_cast<float>(mover.resolution),
                                     mover.driveFromRacetrackPoints);
    // Zones are numbered without gaps, as the first missing number ends the list. A zone that is
    // left out still uses up its number, so object names match the list.
    for (int i = 0; values.Has(at + "zones/" + std::to_string(i)); ++i) {
        const std::string zone = at + "zones/" + std::to_string(i) + "/";
        const auto state = StateNamed(values.Get<std::string>(zone + "state", "ConstantSpeed"));
        const float multiplier = values.Get<float>(zone + "multiplier", 1.0f);
        const std::string name = "Zone " + std::to_string(i);
        if (values.Has(zone + "path")) {
            const std::string key = values.Get<std::string>(zone + "path", "");
            const vantrel::CarPath* path = key == "race" ? &race : key == "toTrack" ? &toTrack
                                         : key == "fromTrack"  ? &fromTrack
                                                               : nullptr;
            if (path == nullptr) {
                engine::Log::Line("Scene values: " + zone + "path names no path; zone left out");
                continue;
            }
            // A stretch given round a point of the path ("at", "before", "after" in world units),
            // or by fractions of its length ("from", "to").
            float from = Optional(values, zone + "from", 0.0f), to = Optional(values, zone + "to", 0.0f);
            // "at" overrides the fractions. On a path 400 long with the nearest waypoint at 100,
            // "before" 20 and "after" 40 give 0.2 to 0.35. The length is tested first because it
            // is the divisor.
            if (values.Has(zone + "at") && path->Length() > 0.0f) {
                const float around = DistanceNear(*path, values.GetVector3(zone + "at", Vector3(0.0f)));
                from = (around - Optional(values, zone + "before", 0.0f)) / path->Length();
                to = (around + Optional(values, zone + "after", 0.0f)) / path->Length();
            }
            // The stretch is cut off at the path's ends and does not wrap, even on the race loop:
            // a zone across the start line needs two entries, one for each side.
            PathZone(scene, zones, name, *path, std::max(from, 0.0f), std::min(to, 1.0f),
                     Optional(values, zone + "width", 30.0f), state, multiplier);
        } else {
            // A zone without a path is a single box. Its centre is used as given, without the lift
            // that PathZone adds, so its height must be part of the value.
            Zone(scene, zones, name, values.GetVector3(zone + "center", Vector3(0.0f)),
                 values.GetVector3(zone + "size", Vector3(10.0f)), Optional(values, zone + "yaw", 0.0f), state,
                 multiplier);
        }
    }

    // The path markers, shown by the game state while their path is driven.
    vantrel::GameController* game = world.FindInstance<vantrel::GameController>();
    // The mover and the zones are complete by now; only what belongs to the game state follows.
    if (game == nullptr) return;
    engine::Transform& markers = art::Group(scene, nullptr, names::kPathMarkers).transform();
    const auto marker = [&](const char* name) {
        engine::GameObject& object = art::Group(scene, &markers, name);
        // Markers start hidden, so none shows before its path is driven.
        object.SetActive(false);
        return &object;
    };
    game->racePath = marker("Race Path");
    game->driveToRacetrackPath = marker("Drive To Racetrack Path");
    game->driveFromRacetrackPath = marker("Drive From Racetrack Path");
    game->driveToPaintPath = marker("Drive To Paint Path");
    game->driveFromPaintPath = marker("Drive From Paint Path");
    game->driveToDynoPath = marker("Drive To Dyno Path");
    game->driveFromDynoPath = marker("Drive From Dyno Path");
    game->minDriveOfferWait = values.Get<float>(at + "minDriveOfferWait", game->minDriveOfferWait);
    game->maxDriveOfferWait = values.Get<float>(at + "maxDriveOfferWait", game->maxDriveOfferWait);
    game->ghostCarStep = values.Get<float>(at + "ghostCarStep", game->ghostCarStep);
}

}  // namespace scene
