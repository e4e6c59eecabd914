// The head-up display: the research-points and money counters with their rates, the tap-streak
// text, the flashes that draw the eye to a counter, and the pool of floating plus texts through
// which tap and reward earnings reach the ledger.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/math/Math.h"
#include "engine/render/Color.h"
#include "ui/UIPoolSystem.h"

namespace engine {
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

protected:
    void Start() override;
    void Update() override;

private:
    // 21 frames from white to flashColor and back. A new flash does not stop a running one.
    engine::Routine Flash(engine::Text* text);
};

}  // namespace vantrel
