// The car and building model controllers in the real game scene, headless: models at their
// thresholds, changes while loading put on at once, shows during play, waiting changes kept, and
// missing models leaving the old ones.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "economy/Building.h"
#include "economy/DynoBuilding.h"
#include "economy/OfficeBuilding.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Resources.h"
#include "flow/SaveClass.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/CarClickHandle.h"
#include "interaction/ClickHandle.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"
#include "tests/support/GameWorld.h"
#include "ui/BuildingModelController.h"
#include "ui/CarModelController.h"
#include "ui/ModelPaths.h"

namespace {

using testsupport::GameWorld;
using vantrel::Buildings;
using vantrel::Parts;

// A game loaded from a save with the given levels and year; `beforeLoad` runs once the scene is
// built and before it starts (to listen, or to take a model away).
struct Loaded {
    // Declared first and therefore destroyed last, after the subscriptions that refer to its
    // controllers.
    std::unique_ptr<GameWorld> game;
    std::vector<std::string> events;
    std::vector<engine::Subscription> listening;  // ends before the world does

    // The order matters: the record goes into the store before the world is built on it, and the
    // listeners are attached before StartUp loads it. An empty event list after construction
    // therefore proves that loading announced nothing. The listeners capture `this`, so the object
    // must stay where it was built.
    Loaded(const vantrel::SaveClass& record, const std::function<void(engine::World&)>& beforeLoad = {}) {
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        // Written with the key setting the scene itself uses, so that the game can read the record
        // back when it loads.
        vantrel::SaveController::WriteRecord(*store, vantrel::SaveController::KEY_MANUAL, record,
                                             scene::ReadSaveSettings().scrambleKey);
        // The clock stands at the very moment stored in Record's DateString, so no time passes
        // between saving and loading.
        game = std::make_unique<GameWorld>(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store));
        auto& cars = *vantrel::CarModelController::Instance();
        auto& buildings = *vantrel::BuildingModelController::Instance();
        listening.push_back(cars.OnPartChangeStart.Subscribe([this] { events.push_back("part start"); }));
        listening.push_back(cars.OnPartShown.Subscribe([this] { events.push_back("part shown"); }));
        listening.push_back(buildings.OnBuildingChangeStart.Subscribe([this] { events.push_back("building start"); }));
        listening.push_back(buildings.OnBuildingShown.Subscribe([this] { events.push_back("building shown"); }));
        if (beforeLoad) beforeLoad(game->world);
        game->StartUp();
    }
    // Dereferences the result, so the name must exist in the scene. Switched-off objects have to
    // be found as well, because ShownModel asks for models that are not standing.
    engine::GameObject& Find(const std::string& name) const { return *game->world.scene().Find(name); }
    const engine::MeshRenderer& Renderer(const std::string& name) const {
        return *Find(name).GetComponent<engine::MeshRenderer>();
    }
    // Tests compare these pointers, so a match means the very same resource and not merely one
    // that looks alike.
    std::shared_ptr<engine::Mesh> Mesh(const std::string& path) const {
        return engine::Resources::Of(game->world).Get<engine::Mesh>(path);
    }
    std::shared_ptr<engine::Material> Material(const std::string& path) const {
        return engine::Resources::Of(game->world).Get<engine::Material>(path);
    }
    vantrel::StateController& registry() const { return *vantrel::StateController::Instance(); }
    // The active one of a building's six models (0 when none or several are).
    int ShownModel(size_t building) const {
        // With only model 2 active the result is 2. With 2 and 4 active the second find turns it
        // into -1, which ends as 0, so a check for a model number also proves that no other one
        // stands beside it.
        int shown = 0;
        for (int model = 1; model <= scene::names::kModels; ++model)
            if (Find(scene::names::ModelName(building, model)).activeSelf()) shown = shown == 0 ? model : -1;
        return std::max(shown, 0);
    }
};

// The year defaults to 2016, the first one, and the levels stay as SaveClass sets them, so a test
// fills in only what it is about.
vantrel::SaveClass Record(int year = 2016) {
    vantrel::SaveClass record;
    record.DateString = "23.12.2026 10:00:00";
    record.year = year;
    record.StartedWithVer25Up = true;
    return record;
}

// Front tyres (thresholds 10, 50, 100, 200, 350) at levels on both sides of each threshold.
struct TyreCase {
    int level, model;
};
class TyreModelsAtLoad : public testing::TestWithParam<TyreCase> {};

// The model is one more than the number of thresholds reached: level 49 has passed only 10 and
// gives model 2, level 199 has passed 10, 50 and 100 and gives model 4, and from 350 on it stays
// at 6.
TEST_P(TyreModelsAtLoad, AreThoseOfTheThresholdReached) {
    vantrel::SaveClass record = Record();
    record.partLevels[static_cast<size_t>(Parts::FrontTires)] = GetParam().level;
    const Loaded loaded(record);
    const auto expected = loaded.Material(vantrel::ModelPaths::TireMaterial(GetParam().model));
    // Two missing materials would compare as equal, so the expected one must exist before the
    // comparison means anything.
    ASSERT_NE(expected, nullptr);
    // The left and right front tyres of both cars, which share one level and so one material.
    for (const char* tyre : {"FrontRightTiresModelR", "FrontLeftTiresModelR", "FrontRightTiresModelL", "FrontLeftTiresModelL"})
        EXPECT_EQ(loaded.Renderer(tyre).sharedMaterial, expected) << tyre;
    EXPECT_EQ(loaded.Renderer("RearRightTiresModelR").sharedMaterial, loaded.Material(vantrel::ModelPaths::TireMaterial(1)))
        << "the rear axle has its own level";
}

// The pairs 9 and 10, 49 and 50, 199 and 200, 349 and 350 show that a threshold counts as soon as
// it is met exactly. Level 5000 shows that nothing lies beyond model 6.
INSTANTIATE_TEST_SUITE_P(Thresholds, TyreModelsAtLoad,
                         testing::Values(TyreCase{0, 1}, TyreCase{9, 1}, TyreCase{10, 2}, TyreCase{49, 2},
                                         TyreCase{50, 3}, TyreCase{199, 4}, TyreCase{200, 5}, TyreCase{349, 5},
                                         TyreCase{350, 6}, TyreCase{5000, 6}));

TEST(ModelControllers, ALoadedGamePutsEveryModelOnAtOnceWithNoShow) {
    vantrel::SaveClass record = Record(2017);
    record.PaintJobNumber = 3;
    // Above 350, the last tyre threshold, and enough for model 6 on the body, wings and suspension
    // checked below.
    for (int& level : record.partLevels) level = 400;
    // In the order of the index ShownModel takes: 0 is the garage, 1 the paint garage, 2 the dyno
    // and 4 the office.
    record.buildingLevels = {250, 1, 1, 200, 30};
    const Loaded loaded(record);
    // The listeners were attached before the load, so an announced change would be in this list.
    EXPECT_TRUE(loaded.events.empty()) << "no part or building change is shown while loading";
    EXPECT_FALSE(vantrel::CarModelController::Instance()->changingPart);
    EXPECT_FALSE(vantrel::BuildingModelController::Instance()->modelChanging);
    // Body and wings in model 6 of the second year and paint job 3, on both cars.
    const std::pair<const char*, const char*> painted[] = {
        {"Body Model", "BodyModel"}, {"Front Wing Model", "FrontWingModel"}, {"Rear Wing Model", "RearWingModel"}};
    for (const auto& [name, object] : painted) {
        for (const char suffix : {'R', 'L'}) {
            // The object name carries the car's suffix, as in BodyModelR, while both cars take
            // their mesh and material from the same path.
            const std::string part = object + std::string(1, suffix);
            EXPECT_EQ(loaded.Renderer(part).mesh, loaded.Mesh(vantrel::ModelPaths::PaintedObject(2017, name, 6))) << part;
            EXPECT_EQ(loaded.Renderer(part).sharedMaterial,
                      loaded.Material(vantrel::ModelPaths::PaintedMaterial(2017, 3, name, 6)))
                << part;
        }
    }
    EXPECT_EQ(loaded.Renderer("RearLeftSuspensionModelL").mesh,
              loaded.Mesh(vantrel::ModelPaths::Suspension("Rear Suspension Model", 6)));
    // Garage model 3 of 4 (thresholds 20, 200, 500) with its left section, the rest at their tops.
    EXPECT_EQ(loaded.ShownModel(0), 3);
    EXPECT_TRUE(loaded.Find(scene::names::kGarageLeft).activeSelf());
    EXPECT_EQ(loaded.ShownModel(1), 2) << "the paint garage is built";
    EXPECT_EQ(loaded.ShownModel(3), 3);
    EXPECT_EQ(loaded.ShownModel(4), 3);
    // The second year's tyres: the front ones 1.2 and the rear ones 1.6 times the front's width.
    const float front = loaded.Find("FrontRightTiresModelR").transform().localScale().x;
    const float rear = loaded.Find("RearRightTiresModelL").transform().localScale().x;
    // In the first year the same tyres keep a scale of 1, as the next test checks, so these widths
    // come from the year and not from the scene.
    EXPECT_FLOAT_EQ(front, 1.2f);
    EXPECT_FLOAT_EQ(rear, 1.6f);
    EXPECT_FLOAT_EQ(loaded.Find("RearLeftTiresModelR").transform().localScale().x, 1.6f);
}

// The counterpart to the widths of 2017: the first year must not scale the tyres of either axle.
TEST(ModelControllers, TheFirstYearKeepsTheTyresOfTheScene) {
    const Loaded loaded(Record(2016));
    for (const char* tyre : {"FrontRightTiresModelR", "RearRightTiresModelR", "RearLeftTiresModelL"})
        EXPECT_FLOAT_EQ(loaded.Find(tyre).transform().localScale().x, 1.0f) << tyre;
}

TEST(ModelControllers, AModelThatIsMissingKeepsThePreviousOne) {
    vantrel::SaveClass record = Record();
    record.partLevels[static_cast<size_t>(Parts::Aerodynamics)] = 5;  // model 2
    const Loaded loaded(record, [](engine::World& world) {
        // Registers an empty mesh under the path of model 2, so the lookup comes back with
        // nothing. It has to happen before the start-up, which would otherwise have put model 2 on
        // already.
        engine::Resources::Of(world).Add<engine::Mesh>(vantrel::ModelPaths::PaintedObject(2016, "Body Model", 2), nullptr);
    });
    EXPECT_EQ(loaded.Renderer("BodyModelR").mesh, loaded.Mesh(vantrel::ModelPaths::PaintedObject(2016, "Body Model", 1)));
    // A model number below 1 (the one before model 1) changes nothing either.
    auto& cars = *vantrel::CarModelController::Instance();
    auto& wing = *loaded.registry().FWing;
    // Remembered as a pointer, so the check below notices any swap, even to a mesh of the same
    // shape.
    const auto before = loaded.Renderer("FrontWingModelR").mesh;
    cars.SetFrontWingModel(wing, true);
    EXPECT_EQ(loaded.Renderer("FrontWingModelR").mesh, before);
    // And a building model the scene lacks keeps the standing one.
    auto& buildings = *vantrel::BuildingModelController::Instance();
    buildings.turnOnOff(buildings.garages, 6, true, Buildings::Garage);
    // ShownModel would give 0 if the standing model had been switched off before the new one was
    // found to be missing.
    EXPECT_EQ(loaded.ShownModel(0), 1);
}

// Follows one show along its timeline: the start is announced at once, after almost a second the
// camera has moved but the old wing is still on, and four seconds later the new one is on and
// everything is back in place.
TEST(ModelControllers, AShowInPlaySwapsThePartBehindTheCameraAndEndsWhereItBegan) {
    Loaded loaded(Record());
    GameWorld& game = *loaded.game;
    auto& cars = *vantrel::CarModelController::Instance();
    auto& camera = *vantrel::CameraMoveController::Instance();
    // Both resting positions are taken before any level changes, because the show moves the camera
    // as well as the parts of the car.
    const engine::Vector3 start = camera.transform().position();
    const engine::Vector3 wingRest = loaded.Find("FrontWingModelR").transform().localPosition();
    const auto model1 = loaded.Mesh(vantrel::ModelPaths::PaintedObject(2016, "Front Wing Model", 1));
    auto& wing = *loaded.registry().FWing;

    // One below the first threshold, so the model number stays at 1 and no show may start.
    wing.SetLevel(9);
    game.Run(0.1);
    EXPECT_TRUE(loaded.events.empty()) << "a level that is no threshold changes nothing";
    wing.SetLevel(10);
    game.Run(0.05);
    EXPECT_EQ(loaded.events, std::vector<std::string>{"part start"});
    EXPECT_FALSE(vantrel::CarClickHandle::Instance()->canClick) << "no taps on the car during the show";
    game.Run(0.9);
    EXPECT_NE(camera.transform().position(), start) << "the camera went to the wing";
    // The announcement comes well before the swap, so a listener to OnPartChangeStart cannot count
    // on the new mesh being there.
    EXPECT_EQ(loaded.Renderer("FrontWingModelR").mesh, model1) << "the old wing until it is swapped";
    game.Run(4.0);
    EXPECT_EQ(loaded.events, (std::vector<std::string>{"part start", "part shown"}));
    EXPECT_FALSE(cars.changingPart);
    EXPECT_TRUE(vantrel::CarClickHandle::Instance()->canClick);
    const auto model2 = loaded.Mesh(vantrel::ModelPaths::PaintedObject(2016, "Front Wing Model", 2));
    EXPECT_EQ(loaded.Renderer("FrontWingModelR").mesh, model2);
    // The show is about one wing, but the other car gets the new model too.
    EXPECT_EQ(loaded.Renderer("FrontWingModelL").mesh, model2);
    // Compared by distance, since a position reached by moving there and back may differ by a
    // rounding error.
    EXPECT_LT(glm::distance(camera.transform().position(), start), 1e-3f) << "back where it started";
    EXPECT_LT(glm::distance(loaded.Find("FrontWingModelR").transform().localPosition(), wingRest), 1e-3f)
        << "the car is whole again";
}

// Three parts reach their first threshold while only one show can run. The rear wing starts at
// once, and the front tyres and the steering are asked for 0.2 seconds into its show.
TEST(ModelControllers, AChangeAskedForDuringAShowWaitsForItAndANonVisualPartEndsAtOnce) {
    Loaded loaded(Record());
    GameWorld& game = *loaded.game;
    loaded.registry().RWing->SetLevel(10);
    game.Run(0.2);
    loaded.registry().FTires->SetLevel(10);
    loaded.registry().Steering->SetLevel(10);
    game.Run(0.2);
    EXPECT_EQ(loaded.events, std::vector<std::string>{"part start"}) << "the others wait";
    // Ample time for the running show and both waiting ones.
    game.Run(12.0);
    // Start and shown strictly alternate, so no two shows overlap and no request is lost. The
    // events carry no part name, so the order of the waiting parts is not checked here. The
    // steering also gives its pair, although it has no model to show.
    EXPECT_EQ(loaded.events, (std::vector<std::string>{"part start", "part shown", "part start", "part shown",
                                                        "part start", "part shown"}));
    EXPECT_EQ(loaded.Renderer("RearWingModelR").mesh,
              loaded.Mesh(vantrel::ModelPaths::PaintedObject(2016, "Rear Wing Model", 2)));
    EXPECT_EQ(loaded.Renderer("FrontLeftTiresModelL").sharedMaterial, loaded.Material(vantrel::ModelPaths::TireMaterial(2)));
}

// Two buildings reach a new model while the camera rests in the overview. The swap is tied to the
// camera's arrival there, not to its being there, so both wait until it has been down and come up
// again.
TEST(ModelControllers, ABuildingSwapWaitsForTheCameraOverTheCompoundAndNoneIsLost) {
    Loaded loaded(Record());
    GameWorld& game = *loaded.game;
    auto& camera = *vantrel::CameraMoveController::Instance();
    auto& models = *vantrel::BuildingModelController::Instance();
    // Bought from the overview: the camera cannot go up, so the swap waits.
    loaded.registry().Office->SetLevel(10);
    // The second change is asked for while the first is still waiting, and must join it without
    // replacing it.
    loaded.registry().Dyno->SetLevel(1);
    game.Run(2.0);
    // Already set during the wait, before any event, so the flag means that a change is pending
    // and not only that one is being shown.
    EXPECT_TRUE(models.modelChanging);
    EXPECT_EQ(loaded.ShownModel(4), 1);
    EXPECT_TRUE(loaded.events.empty());
    // In and out of the garage: the next arrival over the compound shows both.
    engine::GameObject& garage = loaded.Find(scene::names::kGarage);
    // Hands the garage its touch directly, without a tap on the screen, which sends the camera
    // down to it.
    garage.GetComponent<vantrel::ClickHandle>()->OnTouch(&garage, engine::Vector2(0.0f));
    game.Run(1.5);
    ASSERT_TRUE(camera.IsCameraDown);
    camera.GoUp();
    // Single steps stop right at the arrival, so the checks below see the swap just begun. The
    // limit of 200 frames keeps a camera that never arrives from hanging the test, and the
    // assertion after the loop reports it.
    for (int frame = 0; frame < 200 && !camera.IsCameraUp; ++frame) game.Run(GameWorld::kStep);
    ASSERT_TRUE(camera.IsCameraUp);
    EXPECT_EQ(loaded.events, std::vector<std::string>{"building start"});
    EXPECT_FALSE(camera.canMove) << "the camera holds still for the swap";
    EXPECT_EQ(loaded.ShownModel(4), 1) << "swapped behind the particles, half a second on";
    // Just past the half second after which the models are exchanged.
    game.Run(0.6);
    // One pair of events covers both buildings: they are swapped together and not one after the
    // other.
    EXPECT_EQ(loaded.events, (std::vector<std::string>{"building start", "building shown"}));
    EXPECT_EQ(loaded.ShownModel(4), 2);
    EXPECT_EQ(loaded.ShownModel(2), 2);
    EXPECT_FALSE(models.modelChanging);
    EXPECT_TRUE(camera.canMove);
    // A reset stands the first models again at once.
    loaded.registry().Reset();
    // No time is run after the reset, so the models must have changed within the call itself, with
    // no wait for the camera.
    EXPECT_EQ(loaded.ShownModel(4), 1);
    EXPECT_EQ(loaded.ShownModel(2), 1);
}

}  // namespace
