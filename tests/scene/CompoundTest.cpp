// The compound the game is played in: every object other subsystems find by name, with its collider
// on the right layer, and the scene values it is built from.
#include "scene/Compound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetsFolder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "flow/GameController.h"
#include "interaction/ClickHandle.h"
#include "interaction/TouchControl.h"
#include "scene/SceneNames.h"
#include "scene/SceneValues.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace names = scene::names;
using engine::Vector3;

// Looks up the compound's objects by name, with Require throwing for an absent one so that callers
// can use the result at once. Contains tests points against turned collider boxes, and TappedAt
// projects a world point to the screen and casts back through it with the tap mask. That cast
// depends on where the main camera stands and which colliders are on, so a test arranges both
// before calling it. Every test but the last builds its own game world; the last writes a small
// scene.json and reads only that.
engine::GameObject& Require(engine::World& world, const std::string& name) {
    engine::GameObject* object = world.scene().Find(name);
    if (object == nullptr) throw std::runtime_error("no object " + name);
    return *object;
}

// Measures the offset from the centre along each of the box's own axes, so it holds for a turned
// box as long as the axes have unit length. With a half extent of 4, an offset of 3 is inside, 5
// is outside, and exactly 4, on the face, still counts as inside.
bool Contains(const engine::OrientedBox& box, Vector3 point) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(glm::dot(point - box.center, box.axes[static_cast<size_t>(i)])) > box.halfExtents[i])
            return false;
    return true;
}

// Null means that the object exists but has no box collider; a missing object throws in Require.
const engine::BoxCollider* ColliderOf(engine::World& world, const std::string& name) {
    return Require(world, name).GetComponent<engine::BoxCollider>();
}

// The object a tap at the object's screen point finds, as the touch recogniser casts.
engine::GameObject* TappedAt(engine::World& world, Vector3 point) {
    // Read anew on each call, so a test that has moved the camera casts from the new place.
    const engine::Camera* camera = engine::Camera::Main();
    // Only x and y go into the ray and the depth is dropped, so the cast may return something else
    // that lies on the same line of sight.
    const Vector3 screen = camera->WorldToScreenPoint(point);
    const auto hit = engine::Physics::Of(world).Raycast(camera->ScreenPointToRay({screen.x, screen.y}),
                                                        vantrel::TouchControl::RAY_LENGTH,
                                                        vantrel::TouchControl::TAP_LAYER_MASK);
    // Null covers both an empty line of sight and one that meets only layers outside the tap mask.
    return hit ? hit->gameObject : nullptr;
}

TEST(Compound, EveryBuildingHasItsColliderModelShellAndViewpoint) {
    testsupport::GameWorld game;
    for (size_t i = 0; i < names::kBuildings.size(); ++i) {
        const std::string building = names::kBuildings[i];
        SCOPED_TRACE(building);
        engine::GameObject& object = Require(game.world, building);
        const auto* collider = object.GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(object.layer(), 0) << "tappable";
        EXPECT_FALSE(collider->isTrigger);
        // The model and the viewpoint hang under the building; the viewpoint lies inside its box.
        engine::GameObject& model = Require(game.world, names::kFirstModels[i]);
        EXPECT_TRUE(model.transform().IsChildOf(object.transform()));
        engine::GameObject& viewpoint = Require(game.world, building + names::kViewpointSuffix);
        EXPECT_TRUE(viewpoint.transform().IsChildOf(object.transform()));
        // Both sides are in world space, so the check still holds if the building is moved or
        // turned as a whole.
        EXPECT_TRUE(Contains(collider->WorldBox(), viewpoint.transform().position()));
        // The shell fades: each piece has its own "_Opacity" at 1.
        for (const char* shell : names::kShellSuffixes) {
            const auto* renderer = Require(game.world, building + shell).GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << shell;
            EXPECT_TRUE(renderer->sharedMaterial->HasProperty(engine::Material::kOpacity)) << shell;
            EXPECT_EQ(renderer->sharedMaterial->opacity(), 1.0f) << shell;
        }
        // The building's tap handler flies to the viewpoint and fades exactly the shell: the first
        // built model's, then the later models' in their order.
        const auto* handle = object.GetComponent<vantrel::ClickHandle>();
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->cameraPosition, viewpoint.transform().position());
        std::vector<engine::GameObject*> shell;
        // Collected in the order the handler must hold them, because the comparison further down
        // checks order as well as content.
        for (const char* suffix : names::kShellSuffixes)
            shell.push_back(&Require(game.world, building + suffix));
        if (building == names::kOffice) shell.push_back(&Require(game.world, names::kOfficeWindows));
        for (int model = 1; model <= names::kModels; ++model) {
            // The first built model's shell carries the building's own name and was added above.
            // If that model is 2, then 1 and 2 are both skipped here and the list goes on with 3.
            if (model <= names::kFirstBuiltModels[i]) continue;  // a plot before it has no shell
            const std::string prefix = names::ShellPrefix(i, model);
            for (const char* suffix : names::kShellSuffixes) shell.push_back(&Require(game.world, prefix + suffix));
            if (building == names::kOffice) shell.push_back(&Require(game.world, prefix + " Windows"));
        }
        // Compares addresses, length and order, so an extra, missing or swapped piece fails.
        EXPECT_EQ(handle->objectsToFade, shell);
        // From the overview, a tap on the roof finds the building.
        const engine::OrientedBox box = collider->WorldBox();
        // Aims at nine tenths of the half height, just under the top of the box: with a half
        // height of 10 the point is 9 above the centre. The camera has not been moved, so this is
        // the view the game begins with.
        EXPECT_EQ(TappedAt(game.world, box.center + Vector3(0.0f, box.halfExtents.y * 0.9f, 0.0f)), &object);
    }
}

TEST(Compound, TheOfficeWindowsFadeWithItsShell) {
    testsupport::GameWorld game;
    const auto* windows = Require(game.world, names::kOfficeWindows).GetComponent<engine::MeshRenderer>();
    ASSERT_NE(windows, nullptr);
    // The windows have a name of their own outside kShellSuffixes, so the loop over the suffixes
    // in the test above does not look at their material.
    EXPECT_TRUE(windows->sharedMaterial->HasProperty(engine::Material::kOpacity));
    EXPECT_TRUE(windows->gameObject().transform().IsChildOf(Require(game.world, names::kOffice).transform()));
}

TEST(Compound, TheCarsHaveEveryPartAndTheTapObjectIsNotTheMovementObject) {
    testsupport::GameWorld game;
    // Part names end in their car's letter, so one list of parts serves both cars.
    for (const char suffix : {'R', 'L'}) {
        for (const char* part : names::kCarParts) {
            const std::string name = std::string(part) + suffix;
            // Asserted before Require is called, so a missing part is reported by name as a failed
            // check and not as an exception.
            ASSERT_NE(game.world.scene().Find(name), nullptr) << name;
            EXPECT_NE(Require(game.world, name).GetComponent<engine::MeshRenderer>(), nullptr) << name;
        }
    }
    engine::GameObject& car = Require(game.world, names::kCarR);
    engine::GameObject& tap = Require(game.world, names::kCarTap);
    EXPECT_NE(&car, &tap);
    EXPECT_TRUE(tap.transform().IsChildOf(car.transform())) << "the tap box goes where the car goes";
    // A cast reports the object that owns the collider, so a box on the moving car could be
    // returned in place of the tap object.
    EXPECT_EQ(car.GetComponent<engine::BoxCollider>(), nullptr);
    ASSERT_NE(tap.GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(Contains(tap.GetComponent<engine::BoxCollider>()->WorldBox(),
                         Require(game.world, "BodyModelR").transform().position()));
    // The car stands in the garage but outside its models, which come and go with its level.
    for (const char* model : names::kFirstModels)
        EXPECT_FALSE(car.transform().IsChildOf(Require(game.world, model).transform())) << model;
    // These must stay outside the first garage model too, or they would disappear with it when
    // another model takes its place.
    for (const std::string kept : {"FWing1R", "FWing6R", names::kGarageParts[0], names::kGarageParts[1]})
        EXPECT_FALSE(Require(game.world, kept)
                         .transform()
                         .IsChildOf(Require(game.world, names::kFirstModels[0]).transform()))
            << kept;
    // The second one waits, hidden, in the left section.
    EXPECT_TRUE(Contains(ColliderOf(game.world, names::kGarage)->WorldBox(), car.transform().position()));
    EXPECT_TRUE(car.activeInHierarchy());
    // Require has to return these although they are inactive, so the two checks also rely on
    // lookup by name reaching hidden objects.
    EXPECT_FALSE(Require(game.world, names::kCarL).activeInHierarchy());
    EXPECT_FALSE(Require(game.world, names::kGarageLeft).activeInHierarchy());
}

TEST(Compound, InsideTheGarageATapOnTheCarFindsTheTapObject) {
    testsupport::GameWorld game;
    // As the building tap does: the camera at the garage's viewpoint, the garage's collider off.
    engine::Camera* camera = engine::Camera::Main();
    const engine::Transform& viewpoint =
        Require(game.world, std::string(names::kGarage) + names::kViewpointSuffix).transform();
    // Position and rotation are both copied, since the projection and the ray in TappedAt depend
    // on the whole pose.
    camera->transform().SetPosition(viewpoint.position());
    camera->transform().SetRotation(viewpoint.rotation());
    // The viewpoint lies inside the garage's own box, so with this collider left on the cast could
    // find the garage before the car.
    Require(game.world, names::kGarage).GetComponent<engine::BoxCollider>()->SetEnabled(false);
    // Aims 2 units above the body's own position and expects the tap object, not the body part
    // that is seen there.
    EXPECT_EQ(
        TappedAt(game.world, Require(game.world, "BodyModelR").transform().position() + Vector3(0, 2, 0)),
        &Require(game.world, names::kCarTap));
    // The car's whole length is in view from there.
    for (const char* end : {"FrontWingModelR", "RearWingModelR"}) {
        const Vector3 screen = camera->WorldToScreenPoint(Require(game.world, end).transform().position());
        // Depth is checked first because a point behind the camera can still project to a height
        // that looks valid. The two checks after it keep the point strictly between the bottom and
        // top edges; the sideways position is not tested.
        EXPECT_GT(screen.z, 0.0f) << end;
        EXPECT_GT(screen.y, 0.0f) << end;
        EXPECT_LT(screen.y, static_cast<float>(camera->pixelHeight())) << end;
    }
}

TEST(Compound, TappableObjectsHaveCollidersAndTheTouchGroundIsOutOfTheTaps) {
    testsupport::GameWorld game;
    std::vector<std::string> tappable = {names::kCollectible, names::kSteam, names::kDailyReward,
                                         names::kYearSign};
    tappable.insert(tappable.end(), names::kHelpSpots.begin(), names::kHelpSpots.end());
    for (const std::string& name : tappable) {
        const auto* collider = ColliderOf(game.world, name);
        ASSERT_NE(collider, nullptr) << name;
        // Layer 0 is where the taps in the building test find their targets.
        EXPECT_EQ(Require(game.world, name).layer(), 0) << name;
    }
    // Reads the object's own switch, so a hidden parent could not make this pass.
    EXPECT_FALSE(Require(game.world, names::kDailyReward).activeSelf()) << "shown when a reward is due";

    engine::GameObject& ground = Require(game.world, names::kTouchGround);
    EXPECT_EQ(ground.layer(), names::kTouchGroundLayer);
    // The mask holds one bit per layer: layer 3, for instance, is 1 shifted left by 3, or 8, and
    // that bit must be clear.
    EXPECT_EQ(vantrel::TouchControl::TAP_LAYER_MASK & (1u << names::kTouchGroundLayer), 0u);
    // A tap on open grass finds nothing, though the ground's collider is under it.
    const Vector3 grass(-150.0f, 0.0f, -20.0f);
    EXPECT_EQ(TappedAt(game.world, grass), nullptr);
    const engine::Camera* camera = engine::Camera::Main();
    const Vector3 screen = camera->WorldToScreenPoint(grass);
    // The same point, cast without the tap mask. Finding the ground here shows that the empty
    // result above comes from the tap's limits and not from a missing collider.
    const auto any = engine::Physics::Of(game.world).Raycast(camera->ScreenPointToRay({screen.x, screen.y}));
    ASSERT_TRUE(any.has_value());
    EXPECT_EQ(any->gameObject, &ground);
    // The game controller was handed the objects it switches.
    const auto* controller = game.world.FindInstance<vantrel::GameController>();
    EXPECT_EQ(controller->everyDayBonus, &Require(game.world, names::kDailyReward));
    EXPECT_EQ(controller->Hand3D, &Require(game.world, names::kYearHand));
    // The count is asserted before the loop, which would otherwise pass on an empty list. The loop
    // shows only that each entry is set, not which roller it is.
    ASSERT_EQ(controller->rollers.size(), names::kDynoRollers.size());
    for (engine::GameObject* roller : controller->rollers) EXPECT_NE(roller, nullptr);
}

TEST(Compound, TheFirstModelsAreUnderThePathsTheModelsAreLoadedBy) {
    testsupport::GameWorld game;
    const auto& resources = engine::Resources::Of(game.world);
    for (const char* year : {"2016", "2017"}) {
        for (const char* name : {"Body Model 1", "Front Wing Model 1", "Rear Wing Model 1"}) {
            // A mesh sits directly under its year, while a material has the paint number and
            // "Materials" in between, as in "2016/9/Materials/Body Model 1".
            EXPECT_NE(resources.Get<engine::Mesh>(std::string("Models/Zorva/") + year + "/" + name), nullptr)
                << name;
            for (int paint : {0, 9})
                EXPECT_NE(resources.Get<engine::Material>(std::string("Models/Zorva/") + year + "/" +
                                                          std::to_string(paint) + "/Materials/" + name),
                          nullptr)
                    << name << " paint " << paint;
        }
        EXPECT_NE(resources.Get<engine::Material>(std::string("Models/Zorva/") + year +
                                                  "/3/Materials/Front Wing Model 6"),
                  nullptr);
    }
    // Suspension meshes and the tire material have no year in their path, so both years share
    // them.
    EXPECT_NE(resources.Get<engine::Mesh>("Models/Zorva/Front Suspension Model 1"), nullptr);
    EXPECT_NE(resources.Get<engine::Mesh>("Models/Zorva/Rear Suspension Model 1"), nullptr);
    EXPECT_NE(resources.Get<engine::Material>("Models/Zorva/Materials/Tire Model 1"), nullptr);
    EXPECT_NE(resources.Get<engine::Material>("Models/Buildings/Garage/4/Material"), nullptr);
    // The car shows what the paths hold: paint job 0 of the first year.
    EXPECT_EQ(Require(game.world, "BodyModelR").GetComponent<engine::MeshRenderer>()->sharedMaterial,
              resources.Get<engine::Material>("Models/Zorva/2016/0/Materials/Body Model 1"));
}

TEST(Compound, TheSceneValuesLoadAndTheCameraStartsInsideItsBounds) {
    // Set up before the world, so that lines logged while the world is being built are captured as
    // well.
    testsupport::LogCapture log;
    testsupport::GameWorld game;
    // A search from the end limited to position 0 matches only at the start of the line, so the
    // words appearing later in a message do not count.
    EXPECT_TRUE(std::none_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.rfind("Scene values", 0) == 0;
    })) << "every key is in assets/scene.json";
    // Reads the file a second time, apart from the world, so the camera's real position is
    // compared with what the file says.
    const scene::CameraValues camera =
        scene::ReadCameraValues(scene::SceneValues::Load(engine::AssetsFolder() / "scene.json"));
    const Vector3 start = engine::Camera::Main()->transform().position();
    // An exact comparison, so building the world must leave the camera precisely at the start
    // position.
    EXPECT_EQ(start, camera.startPosition);
    for (const Vector3& p : {camera.startPosition, camera.garageCameraPosition, camera.officeCameraPosition,
                             camera.aeroCameraPosition, camera.paintCameraPosition, camera.dynoCameraPosition,
                             camera.middlePosition, camera.yearPosition}) {
        // Each bound is a lowest and highest pair and both ends are allowed: with -10 and 10, a
        // coordinate of 10 passes and 10.5 fails.
        EXPECT_TRUE(p.x >= camera.boundsX[0] && p.x <= camera.boundsX[1]) << p.x;
        EXPECT_TRUE(p.y >= camera.boundsY[0] && p.y <= camera.boundsY[1]) << p.y;
        EXPECT_TRUE(p.z >= camera.boundsZ[0] && p.z <= camera.boundsZ[1]) << p.z;
    }
    EXPECT_GT(camera.swipeSpeed, 0.0f);
    EXPECT_GT(camera.cameraLookSmoothing, 0.0f);
    EXPECT_GT(camera.cameraFollowSmoothing, 0.0f);
}

TEST(Compound, AMissingOrBrokenValueFallsBackWithOneLogLine) {
    testsupport::TempFolder folder;
    const std::filesystem::path file = folder.path() / "scene.json";
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before Load opens the file.
    std::ofstream(file) << R"({"camera": {"swipeSpeed": "fast", "boundsX": [10, -10], "boundsY": [1, 2, 3],
                              "startPosition": [1, 2, 3], "skyColor": "blue"}})";
    // Begins before Load, so lines from loading and from reading the values are counted together
    // below.
    testsupport::LogCapture log;
    const scene::SceneValues values = scene::SceneValues::Load(file);
    // A default-made CameraValues holds the fallbacks, so the checks need no copy of the numbers.
    const scene::CameraValues defaults;
    struct Case {
        const char* key;
        bool fallsBack;
    };
    // Read only once, because the count below expects exactly one line per bad key and a second
    // read could log it again.
    const scene::CameraValues read = scene::ReadCameraValues(values);
    EXPECT_EQ(read.swipeSpeed, defaults.swipeSpeed);  // a string
    EXPECT_EQ(read.boundsX, defaults.boundsX);        // reversed
    EXPECT_EQ(read.boundsY, defaults.boundsY);        // three numbers
    EXPECT_EQ(read.boundsZ, defaults.boundsZ);        // missing
    // Shows that bad neighbours in the same section do not spoil a good value.
    EXPECT_EQ(read.startPosition, Vector3(1, 2, 3));  // good
    for (const Case c : {Case{"/camera/swipeSpeed", true}, Case{"/camera/boundsX", true},
                         Case{"/camera/boundsY", true}, Case{"/camera/boundsZ", true},
                         Case{"/camera/yearPosition", true}, Case{"/camera/startPosition", false}}) {
        const auto lines = std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& line) {
            // The semicolon marks the end of the key, so a key that is merely the beginning of a
            // longer one is not counted for it.
            return line.find(std::string(c.key) + ";") != std::string::npos;
        });
        // The good key must log nothing at all, so a line written for every key would fail here.
        EXPECT_EQ(lines, c.fallsBack ? 1 : 0) << c.key;
    }
}

}  // namespace
