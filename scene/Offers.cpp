#include "scene/Offers.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameController.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"
#include "services/LanguageController.h"
#include "ui/UIController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::RectOf;

// Canvas units (1080 wide): a badge is 80 px at 540x960, stacked under the counters bar.
constexpr float BADGE_SIZE = 160.0f;
constexpr float BADGE_GAP = 24.0f;
constexpr float BADGES_TOP = 260.0f;
constexpr float BUTTON_HEIGHT = 140.0f;  // 70 px at 540x960
const Color kCardColour = ColorFromHex(0x16213A);

engine::Text& ButtonLabel(engine::Button& button) {
    for (engine::Transform* child : button.gameObject().transform().children())
        if (auto* text = child->gameObject().GetComponent<engine::Text>()) return *text;
    return *button.gameObject().GetComponent<engine::Text>();
}

engine::Button& RoundButton(engine::RectTransform& parent, const char* name, const char* label,
                            unsigned colour, float fontSize) {
    engine::Button& button = engine::UiFactory::CreateButton(parent, name, label, ColorFromHex(colour));
    engine::UiFactory::MakeRounded(*button.gameObject().GetComponent<engine::Image>(), 30.0f);
    engine::Text& text = ButtonLabel(button);
    text.fontSize = fontSize;
    text.bold = true;
    text.wrap = false;
    return button;
}

// A badge at the right edge: a round coloured button with a glyph, the `slot`-th from the top.
engine::GameObject& Badge(engine::RectTransform& column, const char* name, const char* glyph, unsigned colour,
                          int slot, std::function<void()> action) {
    engine::Button& button = RoundButton(column, name, glyph, colour, 80.0f);
    RectOf(button).Place(Vector2(1.0f, 1.0f), Vector2(-30.0f, -(slot * (BADGE_SIZE + BADGE_GAP))),
                         Vector2(BADGE_SIZE));
    RectOf(button).pivot = Vector2(1.0f, 1.0f);
    button.onClick.AddListener(std::move(action));
    button.gameObject().SetActive(false);
    return button.gameObject();
}

// A card in the middle of the screen over a dimmed backdrop that swallows touches; a tap on the
// backdrop or the close cross puts it away.
struct Card {
    engine::GameObject* root;
    engine::RectTransform* box;
};
Card CenteredCard(engine::RectTransform& parent, const char* name, Vector2 size, Color accent) {
    engine::Button& backdrop = kit::DimmedBackdrop(parent, name, 0.55f);
    engine::GameObject* root = &backdrop.gameObject();
    backdrop.onClick.AddListener([root] { root->SetActive(false); });
    engine::Image& box = kit::CentredBox(RectOf(backdrop), kCardColour, size);
    engine::UiFactory::MakeRounded(box, 40.0f, 4.0f, accent);
    engine::Button& cross = RoundButton(RectOf(box), "Close", "X", 0x2B3A5C, 56.0f);
    RectOf(cross).Place(Vector2(1.0f, 1.0f), Vector2(-30.0f, -30.0f), Vector2(110.0f));
    RectOf(cross).pivot = Vector2(1.0f, 1.0f);
    cross.onClick.AddListener([root] { root->SetActive(false); });
    root->SetActive(false);
    return {root, &RectOf(box)};
}

engine::Text& CardText(engine::RectTransform& box, const char* name, float top, Vector2 size, float fontSize,
                       Color colour) {
    engine::Text& text = engine::UiFactory::CreateText(box, name, "", fontSize, colour);
    text.raycastTarget = false;
    kit::PlaceFromTop(RectOf(text), top, size);
    return text;
}

void BuildDriveOffer(engine::RectTransform& root, vantrel::UIController& ui, Color accent) {
    const Card card = CenteredCard(root, "DriveOfferPanel", Vector2(880.0f, 720.0f), accent);
    ui.DriveOfferPanel = card.root;
    engine::Text& title = CardText(*card.box, "Title", 50.0f, Vector2(560.0f, 120.0f), 64.0f, accent);
    title.bold = true;
    engine::LocalizedText::Bind(title, "Interface.RaceDay", true);
    engine::Text& explain =
        CardText(*card.box, "Explain", 190.0f, Vector2(760.0f, 200.0f), 42.0f, engine::colors::kWhite);
    explain.lineSpacing = 1.15f;
    engine::LocalizedText::Bind(explain, "Interface.RaceExplain");
    engine::RectTransform& cost = engine::RectTransform::Create(root.gameObject().scene(), "Cost", card.box);
    kit::PlaceFromTop(cost, 410.0f, Vector2(760.0f, 110.0f));
    // The icon and the amount beside it sit about the card's middle for the amounts a drive costs
    // (three to seven characters, most often four or five).
    kit::Icon(cost, "Icon", "$", kit::kMoneyColour, Vector2(0.5f), Vector2(-100.0f, 0.0f), 90.0f);
    engine::Text& amount = kit::Label(cost, "CostText", 64.0f, engine::TextAnchor::MiddleLeft);
    amount.color = kit::kMoneyColour;
    amount.outline = false;
    RectOf(amount).Place(Vector2(0.5f), Vector2(135.0f, 0.0f), Vector2(360.0f, 110.0f));
    ui.DriveOfferCostText = &amount;
    engine::Button& drive = RoundButton(*card.box, "DriveOfferButton", "", 0x27AE60, 56.0f);
    engine::LocalizedText::Bind(ButtonLabel(drive), "Ingame.Drive", true);
    kit::PlaceFromTop(RectOf(drive), 550.0f, Vector2(440.0f, BUTTON_HEIGHT));
    ui.DriveOfferButton = &drive;
    // Paying closes the offer; without the money the cost flashes and the offer stays.
    drive.onClick.AddListener([] {
        if (vantrel::GameController* game = vantrel::GameController::Instance()) game->Drive();
    });
}

void BuildPrestige(engine::RectTransform& root, vantrel::UIController& ui, Color accent) {
    const Card card = CenteredCard(root, "PrestigePanel", Vector2(880.0f, 760.0f), accent);
    ui.PrestigePanel = card.root;
    engine::Text& title = CardText(*card.box, "Title", 50.0f, Vector2(560.0f, 120.0f), 60.0f, accent);
    title.bold = true;
    ui.prestigeTitleText = &title;
    engine::Text& bonus =
        CardText(*card.box, "PrestigeText", 190.0f, Vector2(760.0f, 260.0f), 48.0f, engine::colors::kWhite);
    bonus.lineSpacing = 1.15f;
    ui.prestigeText = &bonus;
    engine::Text& current =
        CardText(*card.box, "CurrentText", 450.0f, Vector2(760.0f, 80.0f), 40.0f, ColorFromHex(0xB8C4DC));
    ui.prestigeCurrentText = &current;
    // The labels come from the language table when the panel opens.
    engine::Button& reset = RoundButton(*card.box, "ResetButton", "", 0xEB5757, 56.0f);
    kit::PlaceFromTop(RectOf(reset), 570.0f, Vector2(480.0f, BUTTON_HEIGHT));
    ui.prestigeResetButton = &reset;
    vantrel::UIController* owner = &ui;
    reset.onClick.AddListener([owner] { owner->ResetFromPrestigePanel(); });
}

// A notice strip across the middle with the text of `key`, tapped away.
engine::GameObject& Notice(engine::RectTransform& root, const char* name, const char* key) {
    engine::Button& strip = RoundButton(root, name, "", 0x16213A, 48.0f);
    engine::LocalizedText::Bind(ButtonLabel(strip), key);
    RectOf(strip).Place(Vector2(0.5f), Vector2(0.0f, -200.0f), Vector2(880.0f, 180.0f));
    ButtonLabel(strip).wrap = true;
    engine::GameObject* object = &strip.gameObject();
    strip.onClick.AddListener([object] { object->SetActive(false); });
    object->SetActive(false);
    return *object;
}

// The progress strip of the HUD's read-outs, where the counters bar was; none in a bare scene.
engine::RectTransform* ProgressStrip(engine::RectTransform& root) {
    for (engine::Transform* child : root.transform().children())
        if (child->gameObject().name() == "ProgressPanel")
            return child->gameObject().GetComponent<engine::RectTransform>();
    return nullptr;
}

void BuildDriveBars(engine::RectTransform& root, vantrel::UIController& ui) {
    engine::RectTransform& panel =
        engine::RectTransform::Create(root.gameObject().scene(), "DrivePanel", &root);
    panel.Stretch();
    ui.DrivePanel = &panel.gameObject();
    // The goal bar and the car's lap bar ride on the progress strip, shown and hidden with the
    // drive panel: as a race ends they slide away with the strip, clear of the counters coming
    // back, rather than wait under them for the drive panel to close.
    engine::RectTransform* strip = ProgressStrip(root);
    if (strip != nullptr) strip->transform().SetParent(&panel.transform(), false);
    engine::RectTransform& holder = strip != nullptr ? *strip : panel;
    const float top = strip != nullptr ? -strip->anchoredPosition.y : 0.0f;
    const auto bar = [&](const char* name, const char* glyph, Color colour, float y) {
        engine::RectTransform& row = engine::RectTransform::Create(root.gameObject().scene(), name, &holder);
        row.Place(Vector2(0.5f, 1.0f), Vector2(0.0f, y + top), Vector2(940.0f, 60.0f));
        kit::Icon(row, "Icon", glyph, colour, Vector2(0.0f, 0.5f), Vector2(30.0f, 0.0f), 56.0f);
        engine::Slider& slider = engine::UiFactory::CreateSlider(row, "Bar", 0.0f, 1.0f, 0.0f);
        RectOf(slider).Place(Vector2(0.5f), Vector2(40.0f, 0.0f), Vector2(840.0f, 36.0f));
        slider.SetInteractable(false);
        slider.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
        // The colour lives in the fill's picture and the image stays white, so that a flash, which
        // runs from white to the flash colour and back to white, ends on the bar's own colour.
        if (auto* fill = slider.fillRect->gameObject().GetComponent<engine::Image>()) {
            fill->color = colour;
            engine::UiFactory::MakeRounded(*fill, 18.0f, 1.0f, colour);
        }
        slider.handleRect->gameObject().SetActive(false);
        return &slider;
    };
    bar("GoalProgressBar", "\u2691", kit::kRPColour, -65.0f);
    bar("CarProgressBar", "\u25B6", ColorFromHex(0x56CCF2), -135.0f);
    panel.gameObject().SetActive(false);

    engine::Text& hands = kit::Label(root, "DrivingHands", 64.0f, engine::TextAnchor::MiddleCenter);
    engine::LocalizedText::Bind(hands, "Interface.TapTapTap", true);
    hands.color = ColorFromHex(0xFFD400);
    RectOf(hands).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, 360.0f), Vector2(800.0f, 120.0f));
    ui.DrivingHands = &hands.gameObject();
    hands.gameObject().SetActive(false);
}

}  // namespace

void BuildOffers(engine::RectTransform& root, vantrel::UIController& ui, const SceneValues& values) {
    const Color accent = kit::ColourValue(values, "/modalPanel/accentColor", 0xFFD400);
    BuildDriveBars(root, ui);

    engine::RectTransform& column = engine::RectTransform::Create(root.gameObject().scene(), "Offers", &root);
    column.anchorMin = Vector2(1.0f, 0.0f);
    column.anchorMax = Vector2(1.0f, 1.0f);
    column.pivot = Vector2(1.0f, 1.0f);
    column.sizeDelta = Vector2(BADGE_SIZE + 60.0f, -BADGES_TOP);
    column.anchoredPosition = Vector2(0.0f, -BADGES_TOP);
    vantrel::UIController* owner = &ui;
    ui.DriveOffer = &Badge(column, "DriveOffer", "\u2691", 0x27AE60, 0, [owner] {
        owner->SlideDriveOffer(false);
        owner->ShowDriveOffer();
    });
    // What an advert pays comes with the advert service; until then the badge never slides out.
    ui.AdOffer = &Badge(column, "AdOffer", "\u25B6", 0x9B51E0, 1, [owner] { owner->SlideAdOffer(false); });
    ui.RateOffer = &Badge(column, "RateOffer", "\u2605", 0xF2C94C, 2, [owner] { owner->ShowRateOffer(); });
    ui.ResetBonusOffer = &Badge(column, "ResetBonusOffer", "%", 0xEB5757, 3, [owner] {
        owner->SlideResetBonusOfferOut(false);
        owner->ShowResetOffer(false);
        owner->ShowPrestigePanel();
    });

    BuildDriveOffer(root, ui, accent);
    BuildPrestige(root, ui, accent);
    ui.NoAdPanel = &Notice(root, "NoAdPanel", "Interface.NoVideo");
    ui.LoadingAdPanel = &Notice(root, "LoadingAdPanel", "Interface.LoadingVideo");
}

}  // namespace scene
