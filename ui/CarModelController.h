// The car's visible parts in the model their levels have reached, in the current paint job, and
// the short show that swaps a part when an upgrade reaches a new model during play.
#pragma once

#include <vector>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
}

namespace vantrel {

class Part;

// One behaviour in the game scene, reached through Instance(); lives for the whole run. Parts call
// ChangeModel whenever their level is set: while the save loads the model is put on at once, in
// play a threshold level is staged as a show (camera to the part, car apart, part swapped, car
// together, camera back). Shows never overlap: one asked for during another waits for it. A model
// whose resources are missing leaves the part as it was.
class CarModelController final : public engine::Behaviour {
public:
    static CarModelController* Instance() { return engine::Instance<CarModelController>(); }

    using OnCarPartChangeEvent = engine::Event<>;
    OnCarPartChangeEvent OnPartChangeStart;  // a part change show begins: taps and flights wait
    OnCarPartChangeEvent OnPartShown;        // it has ended, the camera is back

    float partMoveTime = 0.3f;

    // Scene objects of the two cars (R is the one the show takes apart); any may be absent.
    engine::GameObject *BodyModelR = nullptr, *BodyModelL = nullptr;
    engine::GameObject *FrontRightSuspensionModelR = nullptr, *FrontLeftSuspensionModelR = nullptr,
                       *RearRightSuspensionModelR = nullptr, *RearLeftSuspensionModelR = nullptr;
    engine::GameObject *FrontRightSuspensionModelL = nullptr, *FrontLeftSuspensionModelL = nullptr,
                       *RearRightSuspensionModelL = nullptr, *RearLeftSuspensionModelL = nullptr;
    engine::GameObject *FrontRightTiresModelR = nullptr, *FrontLeftTiresModelR = nullptr,
                       *RearRightTiresModelR = nullptr, *RearLeftTiresModelR = nullptr;
    engine::GameObject *FrontRightTiresModelL = nullptr, *FrontLeftTiresModelL = nullptr,
                       *RearRightTiresModelL = nullptr, *RearLeftTiresModelL = nullptr;
    engine::GameObject *FrontWingModelR = nullptr, *RearWingModelR = nullptr, *FrontWingModelL = nullptr,
                       *RearWingModelL = nullptr;
    // The garage's display wings in the look of model 1 and model 6.
    engine::GameObject *FWing1R = nullptr, *FWing1L = nullptr, *FWing6R = nullptr, *FWing6L = nullptr;
    std::vector<engine::GameObject*> GarageParts;  // painted in the current paint job

    // Where the camera stands (position, Euler angles) to watch each part change; scene values.
    engine::Vector3 FTiresCameraPos{0.0f}, FTiresCameraRot{0.0f}, FSusCameraPos{0.0f}, FSusCameraRot{0.0f},
        FWingCameraPos{0.0f}, FWingCameraRot{0.0f}, RTiresCameraPos{0.0f}, RTiresCameraRot{0.0f},
        RSusCameraPos{0.0f}, RSusCameraRot{0.0f}, RWingCameraPos{0.0f}, RWingCameraRot{0.0f},
        AeroCameraPos{0.0f}, AeroCameraRot{0.0f};

    bool changingPart = false;

    // Called by the part whenever its level is set; `custom` (loading, resets) puts the model on
    // at once, otherwise a threshold level starts the show.
    void ChangeModel(const Part& part, bool custom);
    // --- Bulk buying ---
    // Several levels bought at once went past a threshold without ending on one: the show plays
    // once, for the model the part has now.
    void ShowModelChange(const Part& part);
    // --- end of bulk buying ---
    // The body and both wings in the current (or tried-on) paint job, and the garage's paint.
    void SetPaintJob(bool custom);

    // Put the part's current model (the one before it with prevMod) on both cars.
    void SetFrontTiresModel(const Part& part, bool prevMod);
    void SetRearTiresModel(const Part& part, bool prevMod);
    void SetFrontSuspensionModel(const Part& part, bool prevMod);
    void SetRearSuspensionModel(const Part& part, bool prevMod);
    void SetFrontWingModel(const Part& part, bool prevMod);
    void SetRearWingModel(const Part& part, bool prevMod);
    void SetBodyModel(const Part& part, bool prevMod);

    void SetGaragePartsMaterials();
    // The second year's cars run wider tyres; applied once, at start-up.
    void SetTiresThickness();

    // The R car's parts moved apart (there) or back together, in the car's own axes.
    void scrapCar(bool there);
    void movePart(engine::GameObject* go, engine::Vector3 move, bool there);
    // The changing part moved far out of the picture (away) or back beside the car.
    void movePartOnChange(Parts part, bool away);

protected:
    void LateStart() override;

private:
    engine::Routine ShowNewPart(Parts part);
    void ApplyModel(const Part& part);
    bool IsVisualPart(Parts part) const;
    int ModelFor(const Part& part, bool prevMod) const;
};

}  // namespace vantrel
