// The car's paint job: trying one on, paying for it or going back to the owned one.
#include <limits>

#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "flow/GameController.h"
#include "ui/SoundsController.h"
#include "ui/CarModelController.h"
#include "ui/ParticlesController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {
bool IsPaintJob(int no) { return no >= 0 && no < static_cast<int>(Constants::PAINT_CAR_PRICES.size()); }
}  // namespace

bool StateController::IsDifferentPaintJob() const {
    return tempPaintJobNumber >= 0 && tempPaintJobNumber != paintJobNumber;
}

double StateController::GetPaintCost(int no) const {
    if (!IsPaintJob(no)) return std::numeric_limits<double>::infinity();
    return Constants::PAINT_CAR_PRICES[static_cast<size_t>(no)] *
           GameController::Instance()->YearMultiplier();
}

void StateController::SetTempPaintJob(int no) {
    if (!IsPaintJob(no) || MoneyController::Instance()->money() < GetPaintCost(no) || changingColor ||
        no == tempPaintJobNumber)
        return;
    StopRoutine(paintRoutine_);
    paintRoutine_ = StartRoutine(PaintCar(no));
}

void StateController::AcceptPaint() {
    if (!IsPaintJob(tempPaintJobNumber)) return;  // nothing is being tried on
    MoneyController& ledger = *MoneyController::Instance();
    const double cost = GetPaintCost(tempPaintJobNumber);
    if (cost > ledger.money()) return;
    ledger.SetMoney(ledger.money() - cost);
    paintingCar = true;
    paintJobNumber = tempPaintJobNumber;
    // The painted parts' icons show the new paint.
    if (UIController* ui = UIController::Instance())
        for (Parts part : {Parts::FrontWing, Parts::Aerodynamics, Parts::RearWing}) ui->OnPartLevelChanged(part);
    paintingCar = false;
}

void StateController::CancelPaint() {
    if (IsDifferentPaintJob()) {
        StopRoutine(paintRoutine_);
        paintRoutine_ = StartRoutine(PaintCar(paintJobNumber));
    }
    tempPaintJob = false;
    tempPaintJobNumber = paintJobNumber;
}

bool StateController::CheckIfPaintAvaliable() const {
    if (tempPaintJobNumber == -1) return false;
    return IsDifferentPaintJob() && GetPaintCost(tempPaintJobNumber) <= MoneyController::Instance()->money();
}

engine::Routine StateController::PaintCar(int no) {
    changingColor = true;
    tempPaintJob = true;
    tempPaintJobNumber = no;
    // The paint particles decide how long the repaint lasts; the new paint goes on a third of the
    // way through, hidden in the cloud. Without them the repaint is over in two frames.
    ParticlesController* particles = ParticlesController::Instance();
    const double effectSeconds = particles != nullptr ? particles->PlayParticlesForCarPaint(no) : 0.0;
    if (SoundsController* sounds = SoundsController::Instance()) sounds->PlayPaintSound();
    co_await engine::WaitSeconds(effectSeconds / 3.0);
    if (CarModelController* models = CarModelController::Instance()) models->SetPaintJob(true);
    co_await engine::WaitSeconds(effectSeconds / 3.0);
    changingColor = false;
}

}  // namespace vantrel
