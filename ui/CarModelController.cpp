/*
 * Dresses both cars in the meshes and materials that match each part's model number, the year and
 * the paint job. A custom change goes straight through ApplyModel to the setter for the part's
 * type, while a threshold level or a bulk purchase starts the ShowNewPart routine instead. The
 * setters turn the part into a model number with ModelFor, load the asset by its path and hand it
 * to small helpers that skip absent objects and assets. Year and paint job are read afresh at each
 * use, so repainting is just applying the body and wings again.
 */
#include "ui/CarModelController.h"

#include <initializer_list>
#include <memory>

#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Resources.h"
#include "flow/GameController.h"
#include "ui/ModelPaths.h"

namespace vantrel {

namespace {

constexpr int FIRST_YEAR = 2016;
// Upper end of the range the setters accept, and also the model whose paint the second pair of
// display wings wears.
constexpr int HIGHEST_MODEL = 6;

// Falls back to the first year when there is no game controller, which also keeps the tyres at
// their scene width.
int Year() {
    const GameController* game = GameController::Instance();
    return game != nullptr ? game->year : FIRST_YEAR;
}

// The paint job being tried on, else the owned one.
int PaintJob() {
    const StateController* registry = StateController::Instance();
    if (registry == nullptr) return 0;
    return registry->tempPaintJob ? registry->tempPaintJobNumber : registry->paintJobNumber;
}

// An empty mesh is ignored, so a failed load keeps the old shape instead of blanking the object.
void SetMesh(engine::GameObject* object, const std::shared_ptr<engine::Mesh>& mesh) {
    if (object == nullptr || !mesh) return;
    if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->mesh = mesh;
}

void SetMaterial(engine::GameObject* object, const std::shared_ptr<engine::Material>& material) {
    if (object == nullptr || !material) return;
    if (auto* renderer = object->GetComponent<engine::MeshRenderer>()) renderer->sharedMaterial = material;
}

// The base scale comes from the caller, not from the object, so an object already widened is not
// widened again on top of that. Height and depth are taken from the same base.
void ScaleX(engine::GameObject* object, engine::Vector3 from, float factor) {
    if (object != nullptr) object->transform().SetLocalScale(engine::Vector3(from.x * factor, from.y, from.z));
}

}  // namespace

void CarModelController::LateStart() {
    // After the load: the year and the paint job are the saved ones.
    SetPaintJob(true);
    SetTiresThickness();
}

// Lists the same seven parts that ApplyModel has a setter for; a part added to one belongs in the
// other too.
bool CarModelController::IsVisualPart(Parts part) const {
    switch (part) {
        case Parts::FrontTires:
        case Parts::RearTires:
        case Parts::FrontSuspension:
        case Parts::RearSuspension:
        case Parts::FrontWing:
        case Parts::RearWing:
        case Parts::Aerodynamics:
            return true;
        default:
            return false;
    }
}

// A part now at model 3 gives 3, or 2 with prevMod. At model 1 prevMod gives 0, which the setters'
// range check turns away, so nothing changes.
int CarModelController::ModelFor(const Part& part, bool prevMod) const {
    return part.GetModelNumber(0) - (prevMod ? 1 : 0);
}

void CarModelController::ChangeModel(const Part& part, bool custom) {
    if (custom) {
        ApplyModel(part);
        return;
    }
    // The routine gets the part's type by value, not the reference, so it does not depend on the
    // caller's argument staying alive while it runs.
    if (part.IsThreshold(0)) StartRoutine(ShowNewPart(part.Type));
}

// Skips the threshold test of ChangeModel, since the level now reached need not be a threshold
// itself.
void CarModelController::ShowModelChange(const Part& part) { StartRoutine(ShowNewPart(part.Type)); }

// Always applies the current model, never the previous one. Parts with no visible model fall
// through to the default and change nothing.
void CarModelController::ApplyModel(const Part& part) {
    switch (part.Type) {
        case Parts::FrontTires: SetFrontTiresModel(part, false); break;
        case Parts::RearTires: SetRearTiresModel(part, false); break;
        case Parts::FrontSuspension: SetFrontSuspensionModel(part, false); break;
        case Parts::RearSuspension: SetRearSuspensionModel(part, false); break;
        case Parts::FrontWing: SetFrontWingModel(part, false); break;
        case Parts::RearWing: SetRearWingModel(part, false); break;
        case Parts::Aerodynamics: SetBodyModel(part, false); break;
        default: break;
    }
}

// With custom set, the three painted parts are dressed again whatever their level; without it,
// ChangeModel starts a show just for those on a threshold level. Tyres and suspension are left out
// because their asset paths do not depend on the paint job.
void CarModelController::SetPaintJob(bool custom) {
    const StateController* registry = StateController::Instance();
    // The body is required: without it neither the wings nor the garage are touched, while a
    // missing wing is merely skipped.
    if (registry == nullptr || !registry->Aerodynamics) return;
    ChangeModel(*registry->Aerodynamics, custom);
    if (registry->FWing) ChangeModel(*registry->FWing, custom);
    if (registry->RWing) ChangeModel(*registry->RWing, custom);
    SetGaragePartsMaterials();
}

// Each setter puts on what it finds: a model number outside 1–6 or a path with no asset leaves the
// part as it was.
void CarModelController::SetFrontTiresModel(const Part& part, bool prevMod) {
    const int model = ModelFor(part, prevMod);
    if (model < 1 || model > HIGHEST_MODEL) return;
    // Tyre models differ by material alone. Mesh and scale stay as they are, so the widths set by
    // SetTiresThickness survive a model change.
    const auto material = engine::Resources::Load<engine::Material>(ModelPaths::TireMaterial(model));
    for (engine::GameObject* tyre : {FrontRightTiresModelR, FrontLeftTiresModelR, FrontRightTiresModelL,
                                     FrontLeftTiresModelL})
        SetMaterial(tyre, material);
}

void CarModelController::SetRearTiresModel(const Part& part, bool prevMod) {
    const int model = ModelFor(part, prevMod);
    if (model < 1 || model > HIGHEST_MODEL) return;
    const auto material = engine::Resources::Load<engine::Material>(ModelPaths::TireMaterial(model));
    for (engine::GameObject* tyre :
         {RearRightTiresModelR, RearLeftTiresModelR, RearRightTiresModelL, RearLeftTiresModelL})
        SetMaterial(tyre, material);
}

void CarModelController::SetFrontSuspensionModel(const Part& part, bool prevMod) {
    const int model = ModelFor(part, prevMod);
    if (model < 1 || model > HIGHEST_MODEL) return;
    // One mesh serves all four front units of the two cars, and their materials are not touched.
    const auto mesh = engine::Resources::Load<engine::Mesh>(
        ModelPaths::Suspension(Constants::FRONT_SUSPENSION_NAME, model));
    for (engine::GameObject* unit : {FrontRightSuspensionModelR, FrontLeftSuspensionModelR,
                                     FrontRightSuspensionModelL, FrontLeftSuspensionModelL})
        SetMesh(unit, mesh);
}

void CarModelController::SetRearSuspensionModel(const Part& part, bool prevMod) {
    const int model = ModelFor(part, prevMod);
    if (model < 1 || model > HIGHEST_MODEL) return;
    const auto mesh = engine::Resources::Load<engine::Mesh>(
        ModelPaths::Suspension(Constants::REAR_SUSPENSION_NAME, model));
    for (engine::GameObject* unit : {RearRightSuspensionModelR, RearLeftSuspensionModelR,
                                     RearRightSuspensionModelL, RearLeftSuspensionModelL})
        SetMesh(unit, mesh);
}

namespace {

// A wing or the body of both cars in model n of the year and paint job.
void SetPainted(engine::GameObject* right, engine::GameObject* left, std::string_view name, int model) {
    if (model < 1 || model > HIGHEST_MODEL) return;
    const int year = Year();
    const auto mesh = engine::Resources::Load<engine::Mesh>(ModelPaths::PaintedObject(year, name, model));
    const auto material =
        engine::Resources::Load<engine::Material>(ModelPaths::PaintedMaterial(year, PaintJob(), name, model));
    for (engine::GameObject* object : {right, left}) {
        SetMesh(object, mesh);
        SetMaterial(object, material);
    }
}

}  // namespace

void CarModelController::SetFrontWingModel(const Part& part, bool prevMod) {
    SetPainted(FrontWingModelR, FrontWingModelL, Constants::FRONT_WING_NAME, ModelFor(part, prevMod));
    // Keeps the display wings and garage paint in step with the paint job, whichever route led to
    // this setter.
    SetGaragePartsMaterials();
}

void CarModelController::SetRearWingModel(const Part& part, bool prevMod) {
    SetPainted(RearWingModelR, RearWingModelL, Constants::REAR_WING_NAME, ModelFor(part, prevMod));
}

void CarModelController::SetBodyModel(const Part& part, bool prevMod) {
    SetPainted(BodyModelR, BodyModelL, Constants::BODY_NAME, ModelFor(part, prevMod));
}

// Depends on the year and paint job but not on any part's level, so it can be called at any time
// to refresh the garage.
void CarModelController::SetGaragePartsMaterials() {
    const int year = Year(), paint = PaintJob();
    const auto first = engine::Resources::Load<engine::Material>(
        ModelPaths::PaintedMaterial(year, paint, Constants::FRONT_WING_NAME, 1));
    const auto last = engine::Resources::Load<engine::Material>(
        ModelPaths::PaintedMaterial(year, paint, Constants::FRONT_WING_NAME, HIGHEST_MODEL));
    // Only the material changes here; the display wings keep the meshes the scene gave them,
    // whatever wing the cars carry.
    SetMaterial(FWing1R, first);
    SetMaterial(FWing1L, first);
    SetMaterial(FWing6R, last);
    SetMaterial(FWing6L, last);
    const auto garage = engine::Resources::Load<engine::Material>(ModelPaths::GaragePaint(paint));
    for (engine::GameObject* piece : GarageParts) SetMaterial(piece, garage);
}

void CarModelController::SetTiresThickness() {
    // Both left-hand names ending in L are needed, as they supply the base scales for the tyres of
    // both cars.
    if (Year() == FIRST_YEAR || FrontRightTiresModelL == nullptr || FrontLeftTiresModelL == nullptr) return;
    // Both widths come from the front tyres as the scene made them, so the rear ones end up 1.6
    // times as wide as the front ones were, not 1.6 times the widened front.
    const engine::Vector3 right = FrontRightTiresModelL->transform().localScale();
    const engine::Vector3 left = FrontLeftTiresModelL->transform().localScale();
    // The base was copied before this first write. With a scene width of 1.0 the front becomes 1.2
    // and the rear 1.6; reading the scale again after this line would make the rear 1.92. A second
    // call to the whole method would start from 1.2 and widen the front to 1.44, so it must run
    // once per scene.
    for (engine::GameObject* tyre : {FrontRightTiresModelR, FrontRightTiresModelL}) ScaleX(tyre, right, 1.2f);
    for (engine::GameObject* tyre : {RearRightTiresModelR, RearRightTiresModelL}) ScaleX(tyre, right, 1.6f);
    for (engine::GameObject* tyre : {FrontLeftTiresModelR, FrontLeftTiresModelL}) ScaleX(tyre, left, 1.2f);
    for (engine::GameObject* tyre : {RearLeftTiresModelR, RearLeftTiresModelL}) ScaleX(tyre, left, 1.6f);
}

}  // namespace vantrel
