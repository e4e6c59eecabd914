#include "ui/UIController.h"

#include <string>

#include "economy/Building.h"
#include "economy/Extensions.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "services/LanguageController.h"

namespace vantrel {

namespace {

// Reward texts start this many pixels either side of the screen centre.
constexpr int REWARD_OFFSET = 100;
constexpr int FLASH_STEPS = 20;

void SetText(engine::Text* text, std::string value) {
    if (text != nullptr && text->text != value) text->text = std::move(value);
}

}  // namespace

void UIController::Start() {
    // The scene builds the building panels present, so that their slides learn where they rest;
    // the player sees one only inside its building.
    for (engine::GameObject* panel : {CarAndGaragePanel, PaintPanel, DynoPanel, AeroPanel, OfficePanel})
        if (panel != nullptr) panel->SetActive(false);
    if (PlusPanel != nullptr && PlusText)
        PlusTexts = std::make_unique<UIPoolSystem>(PLUS_TEXTS_COUNT, PlusText, *PlusPanel);
}

// After the load: the rows show the levels it restored.
void UIController::LateStart() {
    AdjustForTallScreen();
    Listen(Part::OnPartLevelChanged, [this](Parts part) { OnPartLevelChanged(part); });
    Listen(Building::OnBuildingLevelChanged,
           [this](Buildings building) { OnBuildingLevelChanged(building); });
    Listen(Person::OnPersonBought, [this](Parts part) { OnPersonBought(part); });
    Listen(Sponsor::OnSponsorBought, [this](int id) { OnSponsorBought(id); });
    UpdateRowNames();
    UpdatePartBuildingSponsor();
    FillPeopleCosts();
    FillPaintCosts();
    StartRoutine(UpdateButtonsInteractable());
}

void UIController::AdjustForTallScreen() {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || camera->aspect() >= TALL_SCREEN_ASPECT) return;
    // Phones taller than 1:2 keep the full width; the extra height goes to the scene.
    if (canvasScaler != nullptr) canvasScaler->matchWidthOrHeight = 0.0f;
    if (contentRectTransform != nullptr) {
        // The content's lower edge: its bottom anchor moved up by the offset, its top kept.
        engine::RectTransform& content = *contentRectTransform;
        const float bottom = content.anchoredPosition.y - content.sizeDelta.y * content.pivot.y;
        const float raise = TALL_SCREEN_CONTENT_BOTTOM - bottom;
        content.sizeDelta.y -= raise;
        content.anchoredPosition.y += raise * (1.0f - content.pivot.y);
    }
}

void UIController::Update() { UpdateHud(); }

void UIController::UpdateHud() {
    const MoneyController* ledger = MoneyController::Instance();
    if (ledger == nullptr) return;
    SetText(ResearchPointsText, Extensions::ToGoodString(ledger->researchPoints(), false));
    SetText(ResearchPointsPerSecondText, Extensions::ToGoodString(ledger->rpps, true) + "/S");
    SetText(MoneyText, Extensions::ToGoodString(ledger->money(), false));
    SetText(MoneyPerSecondText, Extensions::ToGoodString(ledger->mps, true) + "/S");
    if (PrestigePanel != nullptr && PrestigePanel->activeInHierarchy()) UpdatePrestigeText();
    UpdateDriveReadouts();
}

void UIController::UpdatePrestigeText() {
    const GameController* game = GameController::Instance();
    const LanguageController* language = LanguageController::Instance();
    if (game == nullptr || language == nullptr) return;
    const float bonus = game->CurrentSingleResetBonus();
    if (bonus < MIN_SHOWN_RESET_BONUS) {
        SetText(prestigeText, language->INGAME_NO_BONUS);
        return;
    }
    // In single precision, as the bonus is kept: 1.01 shows as 101.
    const float percent = bonus * 100.0f;
    SetText(prestigeText, world().localization().Format(language->INGAME_RESET_BONUS, percent));
}

void UIController::ShowPlusText(engine::Vector2 pos, float force) {
    if (PlusTexts == nullptr) return;
    const MoneyController* ledger = MoneyController::Instance();
    const double rppt = ledger != nullptr ? ledger->rppt : 0.0;
    PlusTexts->GetObject(pos, rppt * static_cast<double>(force), true);
}

void UIController::ShowPlusTexts(double rpEarned, double moneyEarned) {
    if (PlusTexts == nullptr) return;
    // The camera draws the whole screen, so its pixel size is the screen's.
    const engine::Screen& screen = engine::Screen::Of(world());
    const int halfWidth = screen.width() / 2, halfHeight = screen.height() / 2;
    if (rpEarned > 0.0)
        PlusTexts->GetObject(engine::Vector2(halfWidth - REWARD_OFFSET, halfHeight), rpEarned, true);
    if (moneyEarned > 0.0)
        PlusTexts->GetObject(engine::Vector2(halfWidth + REWARD_OFFSET, halfHeight), moneyEarned, false);
}

void UIController::FlashResearchPointsText() {
    if (ResearchPointsText != nullptr) StartRoutine(Flash(ResearchPointsText));
}

void UIController::FlashMoneyText() {
    if (MoneyText != nullptr) StartRoutine(Flash(MoneyText));
}

void UIController::FlashProgressBarFill() {
    if (GoalProgressBarFill != nullptr) StartRoutine(Flash(GoalProgressBarFill));
}

engine::Routine UIController::Flash(engine::Graphic* graphic) {
    const engine::Color white = engine::colors::kWhite;
    for (int i = 0; i <= FLASH_STEPS; ++i) {
        // Towards the flash colour over the first ten steps, back to white over the last ten.
        const engine::Color colour =
            i < FLASH_STEPS / 2
                ? white - (2.0f * i / FLASH_STEPS) * (white - flashColor)
                : flashColor + (2.0f * (i - FLASH_STEPS / 2) / FLASH_STEPS) * (white - flashColor);
        graphic->color = engine::Color(engine::Vector3(colour), 1.0f);
        co_await engine::NextFrame();
    }
}

}  // namespace vantrel
