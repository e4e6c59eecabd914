#include "scene/OptionsPanel.h"

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "scene/OptionsKit.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"
#include "services/LanguageController.h"
#include "services/PredictiveNotificationController.h"
#include "ui/DisplayPanelController.h"
#include "ui/GraphicsController.h"
#include "ui/OptionsPanelController.h"
#include "ui/SoundsController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::PlaceFromTop;
using kit::RectOf;

// Canvas units, as the kit's options box; rows from the box's top. Even sizes keep the phone's
// edges on whole pixels, where a sliced picture draws no seam.
constexpr float ROW_WIDTH = kit::OPTIONS_ROW_WIDTH;
constexpr float MUSIC_TOP = 170.0f, SOUNDS_TOP = 300.0f, SLIDER_ROW_HEIGHT = 110.0f;
constexpr float SLIDER_WIDTH = 520.0f, SLIDER_HEIGHT = 100.0f;
constexpr float GRAPHICS_TOP = 440.0f, CHIP_HEIGHT = 120.0f, CHIP_WIDTH = 252.0f, CHIP_STEP = 276.0f;
constexpr float LANGUAGE_LABEL_TOP = 594.0f;
constexpr float LANGUAGES_TOP = 670.0f;
constexpr int LANGUAGE_COLUMNS = 3;
// The chips span the rows' width with narrow gaps between the columns, and their names come closer
// to the sides than other chips' do: room for the longest name ("bahasa Indonesia") on one line at
// a size that still reads on the phone.
constexpr float LANGUAGE_COLUMN_GAP = 10.0f, LANGUAGE_ROW_GAP = 14.0f;
constexpr float LANGUAGE_WIDTH =
    (ROW_WIDTH - (LANGUAGE_COLUMNS - 1) * LANGUAGE_COLUMN_GAP) / LANGUAGE_COLUMNS;
constexpr float LANGUAGE_HEIGHT = 104.0f;
const Vector2 LANGUAGE_NAME_INSET(-12.0f, -8.0f);
constexpr float LANGUAGES_HEIGHT = 5 * LANGUAGE_HEIGHT + 4 * LANGUAGE_ROW_GAP;
// --- Predictive notifications ---
// Their two toggles in a row under the languages.
constexpr float PREDICT_TOP = LANGUAGES_TOP + LANGUAGES_HEIGHT + 34.0f, PREDICT_HEIGHT = 110.0f;
// --- end of predictive notifications ---
constexpr float SERVICES_TOP = PREDICT_TOP + PREDICT_HEIGHT + 34.0f, SERVICES_HEIGHT = 120.0f;
constexpr float BOTTOM_MARGIN = 44.0f;
// --- Saves and backups ---
// The saves button's row at the box's foot, below whatever rows are shown above it.
constexpr float SAVES_ROW = 34.0f + 120.0f;
// --- end of saves and backups ---
constexpr float BOX_HEIGHT = PREDICT_TOP + PREDICT_HEIGHT + BOTTOM_MARGIN + SAVES_ROW;
constexpr float BOX_HEIGHT_WITH_SERVICES = SERVICES_TOP + SERVICES_HEIGHT + BOTTOM_MARGIN + SAVES_ROW;
// A thumb's 48 px on the phone even with the HUD fitted above the sponsor banner (96% of its size).
constexpr float GEAR_SIZE = 104.0f;

engine::Text& RowLabel(engine::RectTransform& row, const char* key) {
    engine::Text& label = engine::UiFactory::CreateText(row, "Label", "", 50.0f, kit::kOptionsText);
    engine::LocalizedText::Bind(label, key);
    label.bold = true;
    label.wrap = false;
    label.raycastTarget = false;
    label.alignment = engine::TextAnchor::MiddleLeft;
    // The rows' names read as one column: a long one ("Soundeffekte") brings the others down with it.
    label.sizeGroup = "OptionsRowNames";
    RectOf(label).Place(Vector2(0.0f, 0.5f), Vector2(0.0f),
                        Vector2(ROW_WIDTH - SLIDER_WIDTH - 20.0f, 100.0f));
    return label;
}

// A volume row: its name on the left, a thick rounded slider with a round knob on the right.
engine::Slider& VolumeRow(engine::RectTransform& box, const char* name, const char* key, float top) {
    engine::RectTransform& row = engine::RectTransform::Create(box.gameObject().scene(), name, &box);
    PlaceFromTop(row, top, Vector2(ROW_WIDTH, SLIDER_ROW_HEIGHT));
    RowLabel(row, key);
    engine::Slider& slider = engine::UiFactory::CreateSlider(row, "Slider", 0.0f, 1.0f, 1.0f);
    RectOf(slider).Place(Vector2(1.0f, 0.5f), Vector2(-SLIDER_HEIGHT / 2.0f, 0.0f),
                         Vector2(SLIDER_WIDTH - SLIDER_HEIGHT, SLIDER_HEIGHT));
    kit::MakeRoundSlider(slider, SLIDER_HEIGHT);
    return slider;
}

// An on/off chip with its name across it: the text of `key` when one is given, else `text` as it
// is (a language's own name).
engine::Toggle& Chip(engine::RectTransform& parent, const std::string& name, const std::string& text,
                     Vector2 size, float fontSize, const char* key = nullptr) {
    // Dark when off, green when on.
    const kit::ChipLook look{ColorFromHex(0x27AE60), ColorFromHex(0xB8F5CF), fontSize, 0.95f,
                             Vector2(-20.0f, -8.0f)};
    return kit::Chip(parent, name, text, key, size, look);
}

// The box's buttons, their labels 48 units tall.
engine::Button& BoxButton(engine::RectTransform& parent, const char* name, const char* text, Color colour,
                          Vector2 size, const char* key = nullptr) {
    return kit::OptionsButton(parent, name, text, colour, size, 48.0f, key);
}

void BuildGraphicsRow(engine::RectTransform& box, vantrel::GraphicsController& graphics) {
    engine::RectTransform& row = engine::RectTransform::Create(box.gameObject().scene(), "Graphics", &box);
    PlaceFromTop(row, GRAPHICS_TOP, Vector2(ROW_WIDTH, CHIP_HEIGHT));
    const Vector2 size(CHIP_WIDTH, CHIP_HEIGHT);
    engine::Toggle& fps = Chip(row, "FPS30", "", size, 44.0f, "Interface.FPS30");
    engine::Toggle& shadows = Chip(row, "Shadows", "", size, 44.0f, "Interface.Shadows");
    engine::Toggle& snow = Chip(row, "Snow", "", size, 44.0f, "Interface.Snow");
    RectOf(fps).anchoredPosition = Vector2(-CHIP_STEP, 0.0f);
    RectOf(snow).anchoredPosition = Vector2(CHIP_STEP, 0.0f);
    fps.onValueChanged.AddListener([&graphics](bool on) { graphics.Switch30fps(on); });
    shadows.onValueChanged.AddListener([&graphics](bool on) { graphics.ShowShadows(on); });
    snow.onValueChanged.AddListener([&graphics](bool on) { graphics.ShowSnow(on); });
    graphics.FPS30Option = &fps;
    graphics.ShadowsOption = &shadows;
    graphics.SnowOption = &snow;
}

// A language's name reads on one line, however long ("bahasa Indonesia"), and at the size of all
// the others: the longest one that must shrink brings them down with it, rather than standing out
// smaller than its neighbours or breaking in two.
void OneLineLikeTheOthers(engine::Toggle& chip) {
    for (engine::Transform* child : chip.gameObject().transform().children())
        if (auto* label = child->gameObject().GetComponent<engine::Text>()) {
            label->wrap = false;
            label->sizeGroup = "LanguageNames";
            RectOf(*label).sizeDelta = LANGUAGE_NAME_INSET;
        }
}

// Every supported language as a choice of one. A language without its own table yet reads the
// English texts (the localization falls back key by key), so all of them can be chosen.
engine::ToggleGroup& BuildLanguagePicker(engine::RectTransform& box) {
    kit::SectionLabel(box, "LanguageLabel", "Interface.Language", LANGUAGE_LABEL_TOP);

    engine::RectTransform& grid = engine::RectTransform::Create(box.gameObject().scene(), "Languages", &box);
    PlaceFromTop(grid, LANGUAGES_TOP, Vector2(ROW_WIDTH, LANGUAGES_HEIGHT));
    auto& group = grid.gameObject().AddComponent<engine::ToggleGroup>();
    const auto& languages = vantrel::LanguageController::availableLanguages;
    for (size_t i = 0; i < languages.size(); ++i) {
        const vantrel::LanguagePair& pair = languages[i];
        engine::Toggle& choice =
            Chip(grid, pair.code, pair.displayName, Vector2(LANGUAGE_WIDTH, LANGUAGE_HEIGHT), 36.0f);
        OneLineLikeTheOthers(choice);
        const auto column = static_cast<float>(i % LANGUAGE_COLUMNS),
                   line = static_cast<float>(i / LANGUAGE_COLUMNS);
        RectOf(choice).Place(Vector2(0.0f, 1.0f),
                             Vector2(column * (LANGUAGE_WIDTH + LANGUAGE_COLUMN_GAP),
                                     -line * (LANGUAGE_HEIGHT + LANGUAGE_ROW_GAP)),
                             Vector2(LANGUAGE_WIDTH, LANGUAGE_HEIGHT));
        choice.SetGroup(&group);
        const std::string code = pair.code;
        choice.onValueChanged.AddListener([code](bool on) {
            vantrel::LanguageController* language = vantrel::LanguageController::Instance();
            if (on && language != nullptr && language->CurrentLanguageCode() != code)
                language->SetLanguage(code);
        });
    }
    return group;
}

// --- Predictive notifications ---
// Two chips side by side: tell me when the income while away pays for the next item, and when it
// reaches its one-day cap.
void BuildPredictiveRow(engine::RectTransform& box, vantrel::PredictiveNotificationController& predictions) {
    engine::RectTransform& row = engine::RectTransform::Create(box.gameObject().scene(), "Predictions", &box);
    PlaceFromTop(row, PREDICT_TOP, Vector2(ROW_WIDTH, PREDICT_HEIGHT));
    const Vector2 size((ROW_WIDTH - 30.0f) / 2.0f, PREDICT_HEIGHT);
    engine::Toggle& afford = Chip(row, "CanAfford", "", size, 38.0f, "Predict.OptionAfford");
    engine::Toggle& full = Chip(row, "EarningsFull", "", size, 38.0f, "Predict.OptionFull");
    RectOf(afford).anchoredPosition = Vector2(-(size.x + 30.0f) / 2.0f, 0.0f);
    RectOf(full).anchoredPosition = Vector2((size.x + 30.0f) / 2.0f, 0.0f);
    afford.onValueChanged.AddListener([&predictions](bool on) { predictions.SetCanAfford(on); });
    full.onValueChanged.AddListener([&predictions](bool on) { predictions.SetEarningsFull(on); });
    predictions.CanAffordOption = &afford;
    predictions.EarningsFullOption = &full;
}
// --- end of predictive notifications ---

// What the panel shows when it opens: the options as they are now, whoever changed them last.
void ShowCurrentOptions(vantrel::SoundsController& sounds, const vantrel::GraphicsController& graphics,
                        engine::ToggleGroup& languages) {
    sounds.UpdateUI();
    graphics.FPS30Option->SetIsOn(graphics.fps30, false);
    graphics.ShadowsOption->SetIsOn(graphics.showShadows, false);
    graphics.SnowOption->SetIsOn(graphics.showSnow, false);
    const vantrel::LanguageController* language = vantrel::LanguageController::Instance();
    const std::string code = language != nullptr ? language->CurrentLanguageCode() : "";
    engine::Toggle* current = nullptr;
    for (engine::Toggle* choice : languages.toggles())
        if (choice->gameObject().name() == code) current = choice;
    if (current != nullptr)
        current->SetIsOn(true, false);
    else
        languages.SetAllTogglesOff(false);
}

void BuildGear(engine::World& world, const std::function<void()>& open) {
    engine::GameObject* bar = world.scene().Find("HUD/TopBar");
    if (bar == nullptr) return;
    engine::Button& gear =
        engine::UiFactory::CreateButton(RectOf(*bar), "OptionsButton", "\u2699", kit::kOptionsControl);
    engine::UiFactory::MakeRounded(*gear.gameObject().GetComponent<engine::Image>(), GEAR_SIZE / 2.0f, 4.0f,
                                   ColorFromHex(0x8FA3C7));
    // At the bar's foot between the two counters' rates, where their figures leave room.
    RectOf(gear).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, 10.0f), Vector2(GEAR_SIZE));
    for (engine::Transform* child : gear.gameObject().transform().children())
        if (auto* label = child->gameObject().GetComponent<engine::Text>()) {
            label->fontSize = 70.0f;
            label->color = kit::kOptionsText;
        }
    gear.onClick.AddListener(open);
}

}  // namespace

void BuildOptionsPanel(engine::World& world, const SceneValues& values, vantrel::SoundsController& sounds,
                       vantrel::GraphicsController& graphics) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kOptionsCanvas, 0.5f);
    canvas.sortingOrder = 20;  // above the HUD, below the modal dialog
    // The whole panel catches every touch, so nothing behind it can be tapped while it is open.
    engine::Image& panel = kit::TouchBlocker(RectOf(canvas), "Panel");
    auto& controller = canvas.gameObject().AddComponent<vantrel::OptionsPanelController>();
    controller.panel = &panel.gameObject();
    const auto close = [&controller] { controller.Close(); };

    engine::Button& backdrop = kit::DimmedBackdrop(RectOf(panel), "Backdrop", 0.6f);
    backdrop.onClick.AddListener(close);  // a tap beside the box closes it

    engine::RectTransform& box = kit::OptionsBox(RectOf(panel), values, BOX_HEIGHT, "Interface.Options");
    kit::CornerButton(box, "Close", "X", true, 48.0f).onClick.AddListener(close);

    engine::Slider& music = VolumeRow(box, "Music", "Interface.Music", MUSIC_TOP);
    engine::Slider& effects = VolumeRow(box, "Sounds", "Interface.Sounds", SOUNDS_TOP);
    music.onValueChanged.AddListener([&sounds](float v) { sounds.MusicSliderHandle(v); });
    effects.onValueChanged.AddListener([&sounds](float v) { sounds.SoundSliderHandle(v); });
    sounds.musicSlider = &music;
    sounds.soundsSlider = &effects;
    BuildGraphicsRow(box, graphics);
    engine::ToggleGroup& languages = BuildLanguagePicker(box);

    engine::RectTransform& services = engine::RectTransform::Create(world.scene(), "Services", &box);
    PlaceFromTop(services, SERVICES_TOP, Vector2(ROW_WIDTH, SERVICES_HEIGHT));
    const Vector2 serviceSize((ROW_WIDTH - 30.0f) / 2.0f, SERVICES_HEIGHT);
    RectOf(BoxButton(services, "Achievements", "", ColorFromHex(0x9B51E0), serviceSize,
                     "Interface.Achievements"))
        .anchoredPosition = Vector2(-(serviceSize.x + 30.0f) / 2.0f, 0.0f);
    RectOf(BoxButton(services, "Leaderboards", "", ColorFromHex(0x2F80ED), serviceSize,
                     "Interface.Leaderboards"))
        .anchoredPosition = Vector2((serviceSize.x + 30.0f) / 2.0f, 0.0f);
    services.gameObject().SetActive(false);

    // --- Saves and backups ---
    // Opens the saves panel (scene/SavesPanel.cpp wires it); anchored to the foot, so it stays
    // under the services row when that shows.
    engine::Button& saves = BoxButton(box, "Saves", "", ColorFromHex(0x2F80ED),
                                      Vector2(ROW_WIDTH, SAVES_ROW - 34.0f), "Saves.OpenButton");
    RectOf(saves).Place(Vector2(0.5f, 0.0f), Vector2(0.0f, BOTTOM_MARGIN), Vector2(ROW_WIDTH, SAVES_ROW - 34.0f));
    // --- end of saves and backups ---
    // --- Display options ---
    // "Aa" at the box's top left, across from the close cross: the display panel opens above.
    kit::CornerButton(box, "DisplayButton", "Aa", false, 48.0f).onClick.AddListener([] {
        if (vantrel::DisplayPanelController* panel = vantrel::DisplayPanelController::Instance())
            panel->Open();
    });
    // --- end of display options ---
    // --- Predictive notifications ---
    // Their options live beside the panel's own controller, on the canvas that stays active.
    BuildPredictiveRow(box, canvas.gameObject().AddComponent<vantrel::PredictiveNotificationController>());
    // --- end of predictive notifications ---

    controller.onOpen = [&sounds, &graphics, &languages] { ShowCurrentOptions(sounds, graphics, languages); };
    BuildGear(world, [&controller] { controller.Open(); });
    panel.gameObject().SetActive(false);
}

void ShowServiceButtons(engine::World& world, bool show) {
    engine::GameObject* services = world.scene().Find(kServices);
    engine::GameObject* box = world.scene().Find(kOptionsBox);
    if (services == nullptr || box == nullptr) return;
    services->SetActive(show);
    RectOf(*box).sizeDelta = Vector2(kit::OPTIONS_BOX_WIDTH, show ? BOX_HEIGHT_WITH_SERVICES : BOX_HEIGHT);
}

}  // namespace scene
