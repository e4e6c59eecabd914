#include "interaction/CarClickHandle.h"

#include <fmt/format.h>

#include <cmath>

#include "economy/Culture.h"
#include "economy/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/StatsController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/TouchControl.h"
#include "ui/AnimationController.h"
#include "ui/SoundsController.h"
#include "ui/CarModelController.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

constexpr float SHAKE_SECONDS = 0.1f;
constexpr float MOVE_DIVISOR = 1.3f;

// "x" and the bonus as a float's general format shows it (seven significant digits, so 1.3 and not
// 1.3000001), with the player's decimal separator.
std::string BonusText(float bonus) {
    const std::string plain = fmt::format("{:.7g}", bonus);
    std::string text = "x";
    for (const char c : plain) {
        if (c == '.')
            text += Culture::Current().decimalSeparator;
        else
            text += c;
    }
    return text;
}

}  // namespace

CarClickHandle::OnCarTappedEvent CarClickHandle::OnCarTapped;

void CarClickHandle::Start() {
    if (TouchControl* touch = TouchControl::Instance())
        Listen(touch->OnTouchStart,
               [this](engine::GameObject* g, engine::Vector2 at) { OnTouchStart(g, at); });
    if (CarModelController* models = CarModelController::Instance()) {
        Listen(models->OnPartChangeStart, [this] { OnPartChangeStart(); });
        Listen(models->OnPartShown, [this] { OnPartShown(); });
    }
    startPositions.clear();
    startRotations.clear();
    for (const engine::GameObject* object : objectsToMove) {
        startPositions.push_back(object->transform().position());
        startRotations.push_back(object->transform().rotation());
    }
    StartRoutine(CheckTaps());
}

void CarClickHandle::OnTouchStart(engine::GameObject* g, engine::Vector2 coordinates) {
    // The camera must have arrived at a viewpoint; on its way back up it still counts as down.
    const CameraMoveController* camera = CameraMoveController::Instance();
    if (g == nullptr || g != car || camera == nullptr || !camera->IsCameraDown || !canClick) return;
    ++clicks;
    if (OnCarTapped.HasSubscribers()) OnCarTapped.Invoke();
    if (UIController* ui = UIController::Instance()) ui->ShowPlusText(coordinates, bonus);
    if (SoundsController* sounds = SoundsController::Instance()) sounds->PlayClickSound();

    // The statistics count the plain RP per tap; the bonus is the player's extra.
    const MoneyController* ledger = MoneyController::Instance();
    if (StatsController* stats = StatsController::Instance(); stats != nullptr && ledger != nullptr)
        stats->Stats.RPEarnedFromTapping += ledger->rppt;

    engine::Random& random = world().random();
    const float r1 = random.Range(0.0f, 1.0f), r2 = random.Range(0.0f, 1.0f);
    const float r3 = random.Range(0.0f, 1.0f), r4 = random.Range(0.0f, 1.0f);
    rotationVector = engine::Vector3(r1, r2, r3) / 2.0f;
    moveVector = engine::Vector3(0.0f, 0.0f, r4 / MOVE_DIVISOR);
    StopRoutine(shake_);
    shake_ = StartRoutine(ShakeAndSqueeze());
}

void CarClickHandle::SetStartPosition() {
    for (size_t i = 0; i < objectsToMove.size() && i < startPositions.size(); ++i) {
        objectsToMove[i]->transform().SetPosition(startPositions[i]);
        objectsToMove[i]->transform().SetRotation(startRotations[i]);
    }
}

// The displacement is per frame, not per second: a tap is a jolt whatever the frame rate, and the
// reset to the rest pose at the end removes any drift.
engine::Routine CarClickHandle::ShakeAndSqueeze() {
    float elapsed = 0.0f;
    for (;;) {
        elapsed += world().time().deltaTime;
        const float sign = elapsed < SHAKE_SECONDS / 2.0f ? 1.0f : -1.0f;
        for (engine::GameObject* object : objectsToMove) {
            object->transform().Translate(moveVector * sign);
            object->transform().Rotate(rotationVector * sign);
        }
        co_await engine::NextFrame();
        if (!(elapsed < SHAKE_SECONDS)) break;
    }
    SetStartPosition();
}

engine::Routine CarClickHandle::CheckTaps() {
    for (;;) {
        startTime = clicks >= 1 ? startTime + waitTime : 0.0f;
        if (startTime > BonusStartTime) {
            ShowBonus();
        } else {
            if (animationShowing)
                if (AnimationController* animations = AnimationController::Instance())
                    animations->SetBonusAnimationValue(true, true);
            animationShowing = false;
            bonus = 1.0f;
        }
        clicks = 0;
        co_await engine::WaitSeconds(waitTime);
    }
}

void CarClickHandle::ShowBonus() {
    if (!animationShowing)
        if (AnimationController* animations = AnimationController::Instance())
            animations->SetBonusAnimationValue(false, true);
    animationShowing = true;
    // Single precision, the quotient truncated first: 1.2 above one BonusStartTime, then +0.1 for
    // each further one, without a cap.
    bonus = std::trunc(startTime / BonusStartTime) / 10.0f + 1.1f;
    if (UIController* ui = UIController::Instance(); ui != nullptr && ui->bonusText != nullptr)
        ui->bonusText->text = BonusText(bonus);
}

}  // namespace vantrel
