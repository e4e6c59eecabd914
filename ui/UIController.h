// The head-up display: the research-points and money counters with their rates, the tap-streak
// text, the flashes that draw the eye to a counter, and the pool of floating plus texts through
// which tap and reward earnings reach the ledger.
#pragma once

#include <memory>

#include "economy/Constants.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "ui/UIPoolSystem.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace vantrel {

// One behaviour in the game scene, reached through Instance(); lives for the whole run. It keeps
// no game state: the counters are read from the ledger every frame.
class UIController final : public engine::Behaviour {
public:
    static UIController* Instance() { return engine::Instance<UIController>(); }

    // The HUD's texts; scene.
    engine::Text* ResearchPointsText = nullptr;
    engine::Text* ResearchPointsPerSecondText = nullptr;
    engine::Text* MoneyText = nullptr;
    engine::Text* MoneyPerSecondText = nullptr;
    engine::Text* bonusText = nullptr;  // the tap-streak multiplier, written by the car tap handler

    // The building panels, each present while the camera is in its building; scene.
    engine::GameObject* CarAndGaragePanel = nullptr;
    engine::GameObject* PaintPanel = nullptr;
    engine::GameObject* DynoPanel = nullptr;
    engine::GameObject* AeroPanel = nullptr;
    engine::GameObject* OfficePanel = nullptr;

    engine::RectTransform* PlusPanel = nullptr;  // parent of every plus text; scene
    UIPoolSystem::Template PlusText;             // builds one plus text; scene
    std::unique_ptr<UIPoolSystem> PlusTexts;     // created at the first start-up phase
    static constexpr int PLUS_TEXTS_COUNT = 20;

    engine::Color flashColor = engine::colors::kWhite;  // a flash's colour at its peak; scene

    // The plus text of one car tap at screen point `pos`: RP per tap × `force` (the streak bonus).
    void ShowPlusText(engine::Vector2 pos, float force);
    // Reward texts from the screen centre: RP to its left, money to its right; zeros launch nothing.
    void ShowPlusTexts(double rpEarned, double moneyEarned);

    void FlashResearchPointsText();
    void FlashMoneyText();

    // --- Building panels, offers and reward dialogs ---
    // The small offer badges that slide in at the screen's side; scene.
    engine::GameObject* DriveOffer = nullptr;
    engine::GameObject* AdOffer = nullptr;
    engine::GameObject* RateOffer = nullptr;
    engine::GameObject* ResetBonusOffer = nullptr;
    // The drive offer: its cost and the button that pays for the drive; scene.
    engine::GameObject* DriveOfferPanel = nullptr;
    engine::Button* DriveOfferButton = nullptr;
    engine::Text* DriveOfferCostText = nullptr;
    engine::GameObject* NoAdPanel = nullptr;       // no advert is available
    engine::GameObject* LoadingAdPanel = nullptr;  // an advert is being fetched
    engine::GameObject* DrivePanel = nullptr;      // the drive's read-outs
    engine::GameObject* DrivingHands = nullptr;    // the tapping hint of a race

    using OnDriveOfferShownEvent = engine::Event<>;
    OnDriveOfferShownEvent OnDriveOfferShown;  // the drive offer panel has opened

    // Makes the building's panel present (or not); the paint garage's and the dyno's only once
    // owned. Hiding always works.
    void ShowHidePanel(Buildings building, bool show);
    // On arrival in a building: slides its first panel out, or offers to buy the paint garage or
    // the dyno first; in the garage only once income outgrows tapping (30 s of income per tap).
    void SlideOutUIForBuilding(Buildings building);
    void SlideAdOffer(bool slideOut);
    void SlideDriveOffer(bool slideOut);
    void SlideRateOffer(bool slideOut);
    void SlideResetBonusOfferOut(bool slideOut);
    void ShowResetOffer(bool show);
    void ShowNoAdPanel();
    void DrivePanelSetActive(bool active);
    void DrivingHandsSetActive(bool active);
    void SetLoadingAdPanelActive(bool active);
    // The drive badge's action: the drive offer panel with the drive's cost.
    void ShowDriveOffer();
    // The rating badge's action: a dialog whose OK opens the rating page.
    void ShowRateOffer();
    // A reward dialog: the earnings while away (a zero one is not shown) or an advert's reward; it
    // credits the amounts through the plus texts when it is closed, however it is closed.
    void ShowEarnedPoints(double rpEarned, double moneyEarned, bool fromAd, bool showAdOffer);
    // The welcome-back advert has ended: the earnings, doubled if it paid out.
    void ShowEarnedPointsFromStartAd(bool succeeded);

    // The statistics screen in the dyno panel (filled by the statistics controller) and the
    // reset-bonus preview; scene.
    engine::GameObject* StatsContent = nullptr;
    engine::GameObject* PrestigePanel = nullptr;
    engine::Text* prestigeText = nullptr;
    // The reset-bonus badge's action: the preview of what a bonus reset would give now.
    void ShowPrestigePanel();
    void UpdatePrestigeText();
    // --- end of building panels, offers and reward dialogs ---

protected:
    void Start() override;
    void Update() override;

private:
    // 21 frames from white to flashColor and back. A new flash does not stop a running one.
    engine::Routine Flash(engine::Text* text);
};

}  // namespace vantrel
