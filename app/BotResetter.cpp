#include "app/BotResetter.h"

#include <fmt/format.h>

#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "interaction/CameraMoveController.h"
#include "scene/SceneNames.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace app {

namespace {

// A dialog or panel asked for shows within a fraction of a second; this is ample.
constexpr double kScreenWait = 3.0;
constexpr int kFirstYear = 2016;
constexpr float kRisen = -2.0f;  // canvas units below its resting place

std::optional<engine::Vector2> Centre(const engine::GameObject* widget) {
    const auto* rect = widget != nullptr ? widget->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr || !widget->activeInHierarchy()) return std::nullopt;
    return rect->screenRect().center();
}

// The dialog's box rests at the height 0 of its parent once it has risen.
bool Risen(const vantrel::ModalPanelController& dialog) {
    return dialog.modalPanelContent == nullptr || dialog.modalPanelContent->anchoredPosition.y > kRisen;
}

const engine::GameObject* Named(const engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (const engine::Transform* child : root.transform().children())
        if (const engine::GameObject* found = Named(child->gameObject(), name)) return found;
    return nullptr;
}

// The middle of the object's tap box on the screen, when it is on the screen.
std::optional<engine::Vector2> OnScreen(const engine::GameObject* object) {
    const engine::Camera* camera = engine::Camera::Main();
    const auto* box = object != nullptr ? object->GetComponent<engine::BoxCollider>() : nullptr;
    if (camera == nullptr || box == nullptr) return std::nullopt;
    const engine::Vector3 at = camera->WorldToScreenPoint(box->WorldBox().center);
    if (at.z <= 0.0f || at.x < 0.0f || at.y < 0.0f || at.x >= static_cast<float>(camera->pixelWidth()) ||
        at.y >= static_cast<float>(camera->pixelHeight()))
        return std::nullopt;
    return engine::Vector2(at.x, at.y);
}

// The year sign offers the next year in the first year once the gearbox is bought, to a camera
// resting over the compound with the car at home.
bool YearOffered(const vantrel::GameController& game, const vantrel::CameraMoveController* camera) {
    const auto* registry = vantrel::StateController::Instance();
    return game.year == kFirstYear && registry != nullptr && registry->Gearbox != nullptr &&
           registry->Gearbox->Level() > 0 && camera != nullptr && camera->IsCameraUp && camera->canMove &&
           !camera->playingTween && game.gameState() == vantrel::GameState::None;
}

}  // namespace

void BotResetter::Expect(Step step, double time) {
    step_ = step;
    deadline_ = time + kScreenWait;
}

std::optional<engine::Vector2> BotResetter::NextTouch(engine::World& world, double time) {
    auto* game = world.FindInstance<vantrel::GameController>();
    auto* dialog = world.FindInstance<vantrel::ModalPanelController>();
    auto* ui = world.FindInstance<vantrel::UIController>();
    if (game == nullptr || dialog == nullptr || ui == nullptr) return std::nullopt;
    if (game->IsResetting()) {
        step_ = Step::Resetting;
        return std::nullopt;
    }
    if (step_ == Step::Resetting) {
        ++(yearReset_ ? yearResets_ : bonusResets_);
        step_ = Step::Watching;
    }
    if (dialog->IsShowing()) {
        // Only the dialogs it asked for are its to answer, once they have risen into place.
        if (step_ != Step::YearHelpAsked && step_ != Step::ConfirmAsked) return std::nullopt;
        answering_ = true;
        deadline_ = time + kScreenWait;
        if (!Risen(*dialog) || dialog->OKButton == nullptr) return std::nullopt;
        return Centre(&dialog->OKButton->gameObject());
    }
    if (answering_) {
        // Answered: the year's help leads to the confirmation, the confirmation to the reset.
        answering_ = false;
        Expect(step_ == Step::YearHelpAsked ? Step::ConfirmAsked : Step::AnswerGiven, time);
        return std::nullopt;
    }
    if (step_ != Step::Watching) {
        if (time < deadline_) return std::nullopt;
        step_ = Step::Watching;
    }

    if (ui->PrestigePanel != nullptr && ui->PrestigePanel->activeInHierarchy()) {
        if (game->CurrentSingleResetBonus() >= kWorthwhileBonus && ui->prestigeResetButton != nullptr) {
            yearReset_ = false;
            Expect(Step::ConfirmAsked, time);
            return Centre(&ui->prestigeResetButton->gameObject());
        }
        return Centre(Named(*ui->PrestigePanel, "Close"));
    }
    if (ui->ResetBonusOffer != nullptr && ui->ResetBonusOffer->activeInHierarchy())
        return Centre(ui->ResetBonusOffer);
    if (YearOffered(*game, world.FindInstance<vantrel::CameraMoveController>())) {
        if (auto sign = OnScreen(world.scene().Find(scene::names::kYearSign))) {
            yearReset_ = true;
            Expect(Step::YearHelpAsked, time);
            return sign;
        }
    }
    return std::nullopt;
}

std::string BotResetter::Summary(engine::World& world) const {
    const auto* game = world.FindInstance<vantrel::GameController>();
    if (game == nullptr) return "";
    // A reset that ended after the last look is counted here.
    const bool ended = step_ == Step::Resetting && !game->IsResetting();
    const int bonus = bonusResets_ + (ended && !yearReset_ ? 1 : 0);
    const int year = yearResets_ + (ended && yearReset_ ? 1 : 0);
    return fmt::format(", {} bonus reset{}, {} year reset{}, earnings x{:g}, year {}", bonus,
                       bonus == 1 ? "" : "s", year, year == 1 ? "" : "s", game->resetBonus, game->year);
}

}  // namespace app
