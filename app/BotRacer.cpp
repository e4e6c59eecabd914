#include "app/BotRacer.h"

#include <fmt/format.h>

#include "app/BotTutorialGuide.h"
#include "economy/MoneyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "ui/UIController.h"

namespace app {

namespace {

using vantrel::GameState;

// The offer's button takes touches a moment after the panel opens.
constexpr double kPressable = 0.4;
// Paid from inside a building, the camera flies up and over before the car sets off.
constexpr double kSetOffWait = 10.0;
// A cost that flashed (the money went on something else first) is looked at again after this.
constexpr double kRetry = 0.5;
// A trip to the track, the race and the way home take a minute or two; this is ample.
constexpr double kDriveWait = 300.0;
constexpr float kNoRecord = 999.0f;
// Above the screen's middle: clear of the drive panel on top and the tap hint below.
constexpr float kRaceTapHeight = 0.55f;

std::optional<engine::Vector2> Centre(const engine::GameObject* widget) {
    const auto* rect = widget != nullptr ? widget->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || !widget->activeInHierarchy()) return std::nullopt;
    return rect->screenRect().center();
}

bool Shown(const engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

}  // namespace

void BotRacer::Count(engine::World& world) {
    const auto* game = world.FindInstance<vantrel::GameController>();
    if (game == nullptr || game->noOfDrives <= drivesBefore_) return;
    ++drives_;
    // A reset in the meantime would have set the wins back; a drive ends none.
    if (game->noOfSuccessfulDrives > winsBefore_) ++wins_;
}

std::optional<engine::Vector2> BotRacer::NextTouch(engine::World& world, double time, float tapInterval) {
    auto* game = world.FindInstance<vantrel::GameController>();
    auto* ui = world.FindInstance<vantrel::UIController>();
    const auto* money = world.FindInstance<vantrel::MoneyController>();
    if (game == nullptr || ui == nullptr || money == nullptr) return std::nullopt;
    const GameState state = game->gameState();
    const bool affordable = money->money() >= game->DriveCost();

    switch (step_) {
        case Step::Watching:
            // A drive it paid for that set off late (the shopping held the camera in a building)
            // is raced and counted all the same.
            if (paidPending_ && vantrel::GameController::IsRaceDriveState(state)) {
                step_ = Step::Driving;
                deadline_ = time + kDriveWait;
                return std::nullopt;
            }
            if (!BotTutorialGuide::DrivesAllowed(world)) return std::nullopt;
            if (Shown(ui->DriveOfferPanel)) {
                step_ = Step::OfferOpened;  // opened by someone else: it is answered all the same
                deadline_ = time + kPressable;
                return std::nullopt;
            }
            if (!affordable || state != GameState::None || game->isDriving() || !Shown(ui->DriveOffer))
                return std::nullopt;
            step_ = Step::OfferOpened;
            deadline_ = time + kPressable;
            return Centre(ui->DriveOffer);
        case Step::OfferOpened:
            if (!Shown(ui->DriveOfferPanel)) {
                step_ = Step::Watching;  // the badge was missed, or the offer put away
                return std::nullopt;
            }
            if (time < deadline_) return std::nullopt;
            if (!affordable) {
                // The money went on something else first: the offer waits for the next one.
                step_ = Step::Watching;
                const engine::Transform* close = ui->DriveOfferPanel->transform().Find("Box/Close");
                return Centre(close != nullptr ? &close->gameObject() : nullptr);
            }
            if (ui->DriveOfferButton == nullptr) return std::nullopt;
            drivesBefore_ = game->noOfDrives;
            winsBefore_ = game->noOfSuccessfulDrives;
            step_ = Step::Paid;
            paidPending_ = true;
            deadline_ = time + kSetOffWait;
            return Centre(&ui->DriveOfferButton->gameObject());
        case Step::Paid:
            if (vantrel::GameController::IsRaceDriveState(state)) {
                step_ = Step::Driving;
                deadline_ = time + kDriveWait;
            } else if (!game->isDriving() && Shown(ui->DriveOfferPanel)) {
                step_ = Step::OfferOpened;  // the touch missed or the cost flashed
                deadline_ = time + kRetry;
            } else if (time > deadline_) {
                step_ = Step::Watching;
            }
            return std::nullopt;
        case Step::Driving:
            if (state == GameState::None || time > deadline_) {
                Count(world);
                paidPending_ = false;
                step_ = Step::Watching;
                return std::nullopt;
            }
            if (state != GameState::Race || time < nextTap_) return std::nullopt;
            nextTap_ = time + tapInterval;
            if (const engine::Camera* camera = engine::Camera::Main())
                return engine::Vector2(0.5f * static_cast<float>(camera->pixelWidth()),
                                       kRaceTapHeight * static_cast<float>(camera->pixelHeight()));
            return std::nullopt;
    }
    return std::nullopt;
}

std::string BotRacer::Summary(engine::World& world) const {
    const auto* game = world.FindInstance<vantrel::GameController>();
    if (game == nullptr) return "";
    const std::string record = game->trackRecord < kNoRecord
                                   ? fmt::format("lap record {:.1f} s", game->trackRecord)
                                   : "no lap record";
    return fmt::format(", {} drive{}, {} win{}, {}", drives_, drives_ == 1 ? "" : "s", wins_,
                       wins_ == 1 ? "" : "s", record);
}

}  // namespace app
