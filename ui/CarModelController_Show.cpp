// The part change show: the camera flies to the part, the car comes apart, the part is swapped
// out of the picture and comes back new, the car closes and the camera returns.
#include <utility>

#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "interaction/CameraMoveController.h"
#include "ui/AnimationController.h"
#include "ui/CarModelController.h"
#include "ui/SoundsController.h"

namespace vantrel {

namespace {

constexpr float PART_FLIGHT_TIME = 0.5f;
// Shorter than the 0.5 flight, so the sound is asked for about 0.1 s before the camera is due to
// arrive. The wait on playingTween that follows covers the rest of the flight.
constexpr double WAIT_BEFORE_SOUND = 0.4;
constexpr double WAIT_WITH_NEW_PART = 0.5;

using engine::Vector3;

}  // namespace

// Runs as one routine that hands control back at each co_await, with changingPart as the lock
// between overlapping calls. The steps are spaced by waits because the moves are tweens started
// and left to run: scrapCar and movePartOnChange return at once, and the routine waits
// partMoveTime for them to end. The moves are undone in reverse order, the single part first and
// then the whole car.
engine::Routine CarModelController::ShowNewPart(Parts type) {
    // A second change waits for the one being shown, so no threshold goes by unseen and the
    // camera is never asked to be in two places.
    co_await engine::WaitWhile([this] { return changingPart; });
    // Raised after the wait, so a queued change announces itself only when its turn comes.
    // OnPartShown follows on both ways out, the short one included.
    OnPartChangeStart.Invoke();
    // A part with nothing to show leaves before changingPart is set, so it has no flag to clear
    // and moves neither camera nor panel.
    if (!IsVisualPart(type)) {
        OnPartShown.Invoke();
        co_return;
    }
    struct View {
        Vector3 position, rotation;
    };
    // Picks the camera pose once, by value, so it is kept in the routine across the waits. Any
    // type without a case of its own gets the Aero pose.
    const View view = [&]() -> View {
        switch (type) {
            case Parts::FrontTires: return {FTiresCameraPos, FTiresCameraRot};
            case Parts::FrontSuspension: return {FSusCameraPos, FSusCameraRot};
            case Parts::RearSuspension: return {RSusCameraPos, RSusCameraRot};
            case Parts::RearTires: return {RTiresCameraPos, RTiresCameraRot};
            case Parts::FrontWing: return {FWingCameraPos, FWingCameraRot};
            case Parts::RearWing: return {RWingCameraPos, RWingCameraRot};
            default: return {AeroCameraPos, AeroCameraRot};
        }
    }();

    // No co_await lies between the wait above and this line, so the routine does not yield between
    // finding the flag clear and claiming it. Keep it that way, or two waiting changes could both
    // go ahead.
    changingPart = true;
    CameraMoveController* camera = CameraMoveController::Instance();
    const engine::Camera* eye = engine::Camera::Main();
    // Copied before the flight starts, since the same transform would later give the pose at the
    // part and not the one to return to.
    const View back = eye != nullptr ? View{eye->transform().position(), eye->transform().eulerAngles()}
                                     : View{Vector3(0.0f), Vector3(0.0f)};
    // Called once here and once near the end, with no argument to say open or shut, so the two
    // calls have to stay paired.
    if (AnimationController* animations = AnimationController::Instance()) animations->ToggleCarUpgradesPanel();
    co_await engine::WaitSeconds(partMoveTime);

    if (camera != nullptr)
        camera->SetCameraPosition(view.position, view.rotation, false, false, true, PART_FLIGHT_TIME);
    co_await engine::WaitSeconds(WAIT_BEFORE_SOUND);
    if (SoundsController* sounds = SoundsController::Instance()) sounds->PlayPartChangeSound();
    // Without a camera controller the condition is false at once, and the show goes on without
    // flights.
    co_await engine::WaitWhile([camera] { return camera != nullptr && camera->playingTween; });

    scrapCar(true);
    // As long as the tweens just started. The next move takes its target from where the part then
    // stands, so starting it earlier would measure from a point halfway and the part would not
    // come back to its place.
    co_await engine::WaitSeconds(partMoveTime);
    movePartOnChange(type, true);
    co_await engine::WaitSeconds(partMoveTime);
    // The part's model as it is now: a later level bought meanwhile shows at once.
    if (const StateController* registry = StateController::Instance())
        if (const Part* part = registry->NamedPart(type)) ApplyModel(*part);
    // The model is applied before this call, while the part is still away; the other way round the
    // swap would be seen.
    movePartOnChange(type, false);
    co_await engine::WaitSeconds(WAIT_WITH_NEW_PART);

    scrapCar(false);
    if (camera != nullptr) camera->SetCameraPosition(back.position, back.rotation, false, false, true, PART_FLIGHT_TIME);
    co_await engine::WaitWhile([camera] { return camera != nullptr && camera->playingTween; });
    if (AnimationController* animations = AnimationController::Instance()) animations->ToggleCarUpgradesPanel();
    // Cleared before the event, so a listener that reads the flag finds the show over.
    changingPart = false;
    OnPartShown.Invoke();
}

// Moves relative to the present position, and the way back is the same vector negated. An object
// at (0, 1, 2) with move (0, 5, 3) goes to (0, 6, 5), and with there false returns to (0, 1, 2).
// This holds only if calls come in pairs with equal vectors and the first tween has ended.
void CarModelController::movePart(engine::GameObject* go, Vector3 move, bool there) {
    if (go == nullptr) return;
    engine::Transform& at = go->transform();
    engine::Tween::LocalMove(at, at.localPosition() + (there ? move : -move), partMoveTime);
}

// Each object rises by the same 5, so the gaps come from x and z alone: tyres go 6 to the side,
// suspension 3, the wings 3 along z in opposite directions. The one table serves both directions,
// which keeps the way back exact.
void CarModelController::scrapCar(bool there) {
    const std::pair<engine::GameObject*, Vector3> moves[] = {
        {FrontLeftTiresModelR, Vector3(-6, 5, 0)},      {RearLeftTiresModelR, Vector3(-6, 5, 0)},
        {FrontRightTiresModelR, Vector3(6, 5, 0)},      {RearRightTiresModelR, Vector3(6, 5, 0)},
        {FrontLeftSuspensionModelR, Vector3(-3, 5, 0)}, {RearLeftSuspensionModelR, Vector3(-3, 5, 0)},
        {FrontRightSuspensionModelR, Vector3(3, 5, 0)}, {RearRightSuspensionModelR, Vector3(3, 5, 0)},
        {FrontWingModelR, Vector3(0, 5, 3)},            {BodyModelR, Vector3(0, 5, 0)},
        {RearWingModelR, Vector3(0, 5, -3)},
    };
    for (const auto& [object, offset] : moves) movePart(object, offset, there);
}

// These offsets come on top of those from scrapCar. A front left tyre already at (-6, 5, 0) from
// its place ends at (-56, 5, 0), and the call with away false takes it back to (-6, 5, 0), not
// onto the car.
void CarModelController::movePartOnChange(Parts part, bool away) {
    switch (part) {
        case Parts::FrontTires:
            movePart(FrontLeftTiresModelR, Vector3(-50, 0, 0), away);
            movePart(FrontRightTiresModelR, Vector3(50, 0, 0), away);
            break;
        case Parts::RearTires:
            movePart(RearLeftTiresModelR, Vector3(-50, 0, 0), away);
            movePart(RearRightTiresModelR, Vector3(50, 0, 0), away);
            break;
        case Parts::FrontSuspension:
            movePart(FrontLeftSuspensionModelR, Vector3(0, 50, 0), away);
            movePart(FrontRightSuspensionModelR, Vector3(0, 50, 0), away);
            break;
        case Parts::RearSuspension:
            movePart(RearLeftSuspensionModelR, Vector3(0, 75, 0), away);
            movePart(RearRightSuspensionModelR, Vector3(0, 75, 0), away);
            break;
        case Parts::FrontWing: movePart(FrontWingModelR, Vector3(0, 0, 50), away); break;
        case Parts::RearWing: movePart(RearWingModelR, Vector3(0, 75, 0), away); break;
        default: break;  // the body stays: it is swapped where it hovers
    }
}

}  // namespace vantrel
