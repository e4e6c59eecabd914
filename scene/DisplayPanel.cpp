/*
 * Builds the closed display panel on its own canvas and ties its widgets to
 * DisplayOptionsController. A chip or the slider passes the player's choice to the controller's
 * setters; the controller's onChanged hook and the panel's onOpen hook both run
 * ShowCurrentOptions, which writes the options back into the widgets without running their
 * listeners. The three row builders fill one shared Widgets record, and all of them must have run
 * before either hook does, because ShowCurrentOptions uses the pointers unchecked.
 */
#include "scene/DisplayPanel.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "economy/AmountNotation.h"
#include "economy/Extensions.h"
#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "scene/SceneValues.h"
#include "scene/UiKit.h"
#include "ui/DisplayOptionsController.h"
#include "ui/DisplayPanelController.h"

namespace scene {

namespace {

using engine::Color;
using engine::ColorFromHex;
using engine::Vector2;
using kit::PlaceFromTop;
using kit::RectOf;
using vantrel::DisplayOptionsController;
using vantrel::DisplayPalette;
using vantrel::NumberNotation;

// Canvas units, as the options panel's: every control at least 100 units both ways. Rows from the
// box's top.
constexpr float BOX_WIDTH = 880.0f;
// Leaves 40 units on each side of the 880-unit box; the chip and slider measures below are chosen
// to fill this width.
constexpr float ROW_WIDTH = 800.0f;
constexpr float CORNER = 36.0f;
constexpr float TITLE_TOP = 36.0f, TITLE_HEIGHT = 110.0f;
constexpr float CLOSE_SIZE = 110.0f;
constexpr float LABEL_HEIGHT = 64.0f;
// The label ends at 170 + 64 = 234, 10 units above its chips; the palette label keeps the same
// distance, 620 + 64 = 684 against 694.
constexpr float NOTATION_LABEL_TOP = 170.0f, NOTATIONS_TOP = 244.0f;
// Three chips fill the row exactly: two steps of 274 plus one width of 252 make 800, with gaps of
// 22 between them.
constexpr float CHIP_HEIGHT = 120.0f, CHIP_WIDTH = 252.0f, CHIP_STEP = 274.0f;
constexpr float EXAMPLE_TOP = 378.0f, EXAMPLE_HEIGHT = 64.0f;
constexpr float TEXT_SIZE_TOP = 476.0f, SLIDER_ROW_HEIGHT = 110.0f;
constexpr float SIZE_LABEL_WIDTH = 250.0f, SIZE_VALUE_WIDTH = 150.0f, SLIDER_HEIGHT = 100.0f;
// Two chips of 390 leave a gap of 20 in the 800-unit row.
constexpr float PALETTE_LABEL_TOP = 620.0f, PALETTES_TOP = 694.0f, PALETTE_WIDTH = 390.0f;
// Follows the last row: 694 + 120 + 44 = 858. A row added below the palettes has to be counted in
// here.
constexpr float BOX_HEIGHT = PALETTES_TOP + CHIP_HEIGHT + 44.0f;
// An amount long enough to show each notation's difference: 123.46AA, 1.23e17, 123e15.
constexpr double EXAMPLE_AMOUNT = 123456789012345678.0;

const Color kControl = ColorFromHex(0x2B3A5C);
const Color kOn = ColorFromHex(0x2F80ED);  // blue in both palettes
const Color kTextColour = ColorFromHex(0xF4F7FA);
const Color kAccent = ColorFromHex(0xFFD400);

// The colour-blind palette's colours in place of the standard ones, from the Okabe-Ito set that
// every common kind of colour blindness tells apart: the RP buy buttons' green and the money buy
// buttons' teal become blue and orange (darkened, so that white letters read on it), the added
// yields' light green sky blue, the reset's red vermilion. The drive's bars are orange and light
// blue in both palettes.
constexpr std::array<std::array<unsigned, 2>, 4> kSwaps = {{
    {0x27AE60, 0x0072B2},
    {0x1F8FA6, 0xC47000},
    {0x7CE38B, 0x56B4E9},
    {0xEB5757, 0xD55E00},
}};
// Kept apart from kSwaps because only the colour-blind side is given here, with no standard colour
// to pair it with.
constexpr unsigned kColourBlindFlash = 0xE69F00;

// One choice of the notation row: the value its chip sets and the key of the chip's text.
struct Notation {
    NumberNotation value;
    const char* key;
};
// The order is the chips' order from left to right, and the index is shared with
// Widgets::notations. BuildNotationRow centres the row on index 1, so a fourth entry would also
// need a new offset and narrower chips.
constexpr std::array<Notation, 3> kNotationChoices = {{
    {NumberNotation::Suffix, "Display.Suffix"},
    {NumberNotation::Scientific, "Display.Scientific"},
    {NumberNotation::Engineering, "Display.Engineering"},
}};

// The text is created empty because the binding to `key` supplies the words.
engine::Text& SectionLabel(engine::RectTransform& box, const char* name, const char* key, float top) {
    engine::Text& label = engine::UiFactory::CreateText(box, name, "", 46.0f, kAccent);
    engine::LocalizedText::Bind(label, key);
    label.bold = true;
    label.wrap = false;
    label.raycastTarget = false;
    label.alignment = engine::TextAnchor::MiddleLeft;
    PlaceFromTop(RectOf(label), top, Vector2(ROW_WIDTH, LABEL_HEIGHT));
    return label;
}

// An on/off chip, dark when off and blue when on, with the text of `key` across it.
engine::Toggle& Chip(engine::RectTransform& parent, const std::string& name, const char* key, Vector2 size) {
    // Made switched off, whatever the options say; ShowCurrentOptions lights the right chip later.
    engine::Toggle& toggle = engine::UiFactory::CreateToggle(parent, name, false);
    auto& body = *toggle.gameObject().GetComponent<engine::Image>();
    body.color = kControl;
    engine::UiFactory::MakeRounded(body, 28.0f);
    // The cast is not checked at run time: it relies on the widget factory giving the toggle an
    // Image as its graphic.
    auto& lit = *static_cast<engine::Image*>(toggle.graphic);
    lit.color = kOn;
    engine::UiFactory::MakeRounded(lit, 28.0f, 4.0f, ColorFromHex(0xB8D8FF));
    RectOf(lit).Stretch();
    // Only the size is set here; the row builders set each chip's position.
    RectOf(toggle).sizeDelta = size;
    engine::Text& label = engine::UiFactory::CreateText(RectOf(toggle), "Label", "", 42.0f, kTextColour);
    label.bold = true;
    label.raycastTarget = false;
    label.lineSpacing = 0.95f;
    engine::LocalizedText::Bind(label, key);
    RectOf(label).Stretch();
    // On a stretched rectangle a negative size is a margin: 10 units left and right, 4 above and
    // below, so a chip of 252 by 120 has a label of 232 by 112.
    RectOf(label).sizeDelta = Vector2(-20.0f, -8.0f);
    return toggle;
}

// An empty row whose group ties its chips into a single choice. The group sits on the row's own
// object, so callers get the chips' parent from the returned group.
engine::ToggleGroup& ChoiceRow(engine::RectTransform& box, const char* name, float top) {
    engine::RectTransform& row = engine::RectTransform::Create(box.gameObject().scene(), name, &box);
    PlaceFromTop(row, top, Vector2(ROW_WIDTH, CHIP_HEIGHT));
    return row.gameObject().AddComponent<engine::ToggleGroup>();
}

// The widgets that show an option's value. The pointers are plain and own nothing, so the record
// is of use only while the panel's objects exist.
struct Widgets {
    std::array<engine::Toggle*, kNotationChoices.size()> notations{};
    engine::Text* example = nullptr;
    engine::Slider* textSize = nullptr;
    engine::Text* textSizeValue = nullptr;
    engine::Toggle* standard = nullptr;
    engine::Toggle* colourBlind = nullptr;
};

void BuildNotationRow(engine::RectTransform& box, DisplayOptionsController& options, Widgets& widgets) {
    SectionLabel(box, "NotationLabel", "Display.Numbers", NOTATION_LABEL_TOP);
    engine::ToggleGroup& group = ChoiceRow(box, "Notations", NOTATIONS_TOP);
    auto& row = *group.gameObject().GetComponent<engine::RectTransform>();
    for (size_t i = 0; i < kNotationChoices.size(); ++i) {
        const Notation choice = kNotationChoices[i];
        engine::Toggle& chip = Chip(row, std::string(vantrel::NotationName(choice.value)), choice.key,
                                    Vector2(CHIP_WIDTH, CHIP_HEIGHT));
        // Index 0, 1 and 2 give -274, 0 and 274; with half a chip of 126 the outer edges stand at
        // 400 either way, the ends of the row.
        RectOf(chip).anchoredPosition = Vector2((static_cast<float>(i) - 1.0f) * CHIP_STEP, 0.0f);
        chip.SetGroup(&group);
        // Choosing one chip switches another off, and that change is reported too; without the
        // test the chip going off could set its own notation again.
        chip.onValueChanged.AddListener([&options, choice](bool on) {
            if (on) options.SetNotation(choice.value);
        });
        widgets.notations[i] = &chip;
    }
    // How an amount reads in the chosen notation.
    engine::Text& example = engine::UiFactory::CreateText(box, "Example", "", 40.0f, kTextColour);
    example.raycastTarget = false;
    example.wrap = false;
    PlaceFromTop(RectOf(example), EXAMPLE_TOP, Vector2(ROW_WIDTH, EXAMPLE_HEIGHT));
    // The words are put together anew at each refresh. The lambda passes only the amount, so a
    // change of notation shows up here once ShowCurrentOptions refreshes the text.
    engine::LocalizedText::BindComposed(example, "Display.Example", [](const engine::Localization& texts) {
        return texts.Format(texts.Get("Display.Example"), vantrel::Extensions::ToGoodString(EXAMPLE_AMOUNT));
    });
    widgets.example = &example;
}

void BuildTextSizeRow(engine::RectTransform& box, DisplayOptionsController& options, Widgets& widgets) {
    engine::RectTransform& row = engine::RectTransform::Create(box.gameObject().scene(), "TextSize", &box);
    PlaceFromTop(row, TEXT_SIZE_TOP, Vector2(ROW_WIDTH, SLIDER_ROW_HEIGHT));
    engine::Text& label = engine::UiFactory::CreateText(row, "Label", "", 46.0f, kAccent);
    engine::LocalizedText::Bind(label, "Display.TextSize");
    label.bold = true;
    label.wrap = false;
    label.raycastTarget = false;
    label.alignment = engine::TextAnchor::MiddleLeft;
    RectOf(label).Place(Vector2(0.0f, 0.5f), Vector2(0.0f), Vector2(SIZE_LABEL_WIDTH, SLIDER_HEIGHT));

    // One notch per step: 100 %, 110 %, … 150 %.
    constexpr int step = DisplayOptionsController::TEXT_PERCENT_STEP;
    // The slider counts notches instead of percent, so 100 to 150 becomes 10 to 15. The divisions
    // are between whole numbers: a limit that is not a multiple of the step would be rounded down.
    engine::Slider& slider = engine::UiFactory::CreateSlider(
        row, "Slider", DisplayOptionsController::MIN_TEXT_PERCENT / step,
        DisplayOptionsController::MAX_TEXT_PERCENT / step, DisplayOptionsController::MIN_TEXT_PERCENT / step);
    slider.wholeNumbers = true;
    // The space for the slider is 800 - 250 - 150 - 20 = 380 units. Its rectangle is one knob
    // narrower, 280, and starts at 310, so a knob centred on either end reaches from 260 to 640
    // and stays 10 units clear of the label and the value.
    const float sliderWidth = ROW_WIDTH - SIZE_LABEL_WIDTH - SIZE_VALUE_WIDTH - 20.0f;
    RectOf(slider).Place(Vector2(0.0f, 0.5f), Vector2(SIZE_LABEL_WIDTH + 10.0f + SLIDER_HEIGHT / 2.0f, 0.0f),
                         Vector2(sliderWidth - SLIDER_HEIGHT, SLIDER_HEIGHT));
    auto& track = *slider.gameObject().GetComponent<engine::Image>();
    track.color = kControl;
    engine::UiFactory::MakeRounded(track, SLIDER_HEIGHT / 2.0f);
    auto& fill = *slider.fillRect->gameObject().GetComponent<engine::Image>();
    fill.color = kOn;
    engine::UiFactory::MakeRounded(fill, SLIDER_HEIGHT / 2.0f);
    auto& knob = *slider.handleRect->gameObject().GetComponent<engine::Image>();
    engine::UiFactory::MakeRounded(knob, SLIDER_HEIGHT / 2.0f, 6.0f, kOn);
    // Touches on the knob pass to the track beneath, which belongs to the slider's own object.
    knob.raycastTarget = false;
    slider.handleRect->sizeDelta = Vector2(SLIDER_HEIGHT, 0.0f);
    // Rounded to the nearest notch before the conversion, so that 12.999 gives 130 percent; a
    // plain cast would give 120.
    slider.onValueChanged.AddListener(
        [&options](float notch) { options.SetTextPercent(static_cast<int>(std::lround(notch)) * step); });
    widgets.textSize = &slider;

    engine::Text& value = engine::UiFactory::CreateText(row, "Value", "", 46.0f, kTextColour);
    value.bold = true;
    value.wrap = false;
    value.raycastTarget = false;
    value.alignment = engine::TextAnchor::MiddleRight;
    RectOf(value).Place(Vector2(1.0f, 0.5f), Vector2(0.0f), Vector2(SIZE_VALUE_WIDTH, SLIDER_HEIGHT));
    // Reads the percentage when the text is composed, hence the captured options; it too needs a
    // refresh after each change.
    engine::LocalizedText::BindComposed(
        value, "Display.Percent", [&options](const engine::Localization& texts) {
            return texts.Format(texts.Get("Display.Percent"), options.textPercent());
        });
    widgets.textSizeValue = &value;
}

void BuildPaletteRow(engine::RectTransform& box, DisplayOptionsController& options, Widgets& widgets) {
    SectionLabel(box, "PaletteLabel", "Display.Colours", PALETTE_LABEL_TOP);
    engine::ToggleGroup& group = ChoiceRow(box, "Palettes", PALETTES_TOP);
    auto& row = *group.gameObject().GetComponent<engine::RectTransform>();
    // This helper may capture everything by reference because it is used only inside this
    // function. The listener it adds lives on, so that one copies the palette and refers only to
    // the controller.
    const auto add = [&](const char* name, const char* key, DisplayPalette palette, float x) {
        engine::Toggle& chip = Chip(row, name, key, Vector2(PALETTE_WIDTH, CHIP_HEIGHT));
        RectOf(chip).anchoredPosition = Vector2(x, 0.0f);
        chip.SetGroup(&group);
        chip.onValueChanged.AddListener([&options, palette](bool on) {
            if (on) options.SetPalette(palette);
        });
        return &chip;
    };
    // (800 - 390) / 2 = 205, so the chips reach from 10 to 400 units on either side of the middle.
    const float x = (ROW_WIDTH - PALETTE_WIDTH) / 2.0f;
    widgets.standard = add("Standard", "Display.Standard", DisplayPalette::Standard, -x);
    widgets.colourBlind = add("ColourBlind", "Display.ColourBlind", DisplayPalette::ColourBlind, x);
}

// The widgets as the options are now, without running their actions.
void ShowCurrentOptions(const DisplayOptionsController& options, const Widgets& widgets) {
    // Only the matching chip is switched on; putting out the one lit before is left to the toggle
    // group.
    for (size_t i = 0; i < kNotationChoices.size(); ++i)
        if (kNotationChoices[i].value == options.notation()) widgets.notations[i]->SetIsOn(true, false);
    // Turns percent back into notches, 130 / 10 = 13. Reporting this as a change would call
    // SetTextPercent again from within the controller's own onChanged.
    widgets.textSize->SetValue(
        static_cast<float>(options.textPercent() / DisplayOptionsController::TEXT_PERCENT_STEP), false);
    const bool colourBlind = options.palette() == DisplayPalette::ColourBlind;
    (colourBlind ? widgets.colourBlind : widgets.standard)->SetIsOn(true, false);
    // Neither composed text is told when an option changes, so both are refreshed by hand, after
    // every change and at each opening.
    for (engine::Text* text : {widgets.example, widgets.textSizeValue})
        if (auto* localized = text->gameObject().GetComponent<engine::LocalizedText>()) localized->Refresh();
}

// Each pair goes in as standard colour first, replacement second. The pairs are appended, so a
// second call on the same controller would enter them twice.
void ConfigurePalette(DisplayOptionsController& options) {
    for (const auto& [standard, colourBlind] : kSwaps)
        options.swaps.push_back({ColorFromHex(standard), ColorFromHex(colourBlind)});
    options.colourBlindFlash = ColorFromHex(kColourBlindFlash);
}

}  // namespace

void BuildDisplayPanel(engine::World& world, const SceneValues& values) {
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world, kDisplayCanvas, 0.5f);
    canvas.sortingOrder = 22;  // above the options panel, below the consent panel and the dialog
    engine::Image& panel = kit::TouchBlocker(RectOf(canvas), "Panel");
    // Both controllers sit on the canvas object and not on the panel, because the panel is
    // switched off while closed and they must stay active to open it and to hold the options.
    auto& controller = canvas.gameObject().AddComponent<vantrel::DisplayPanelController>();
    auto& options = canvas.gameObject().AddComponent<DisplayOptionsController>();
    ConfigurePalette(options);
    controller.panel = &panel.gameObject();
    // One action for both ways out, a touch on the backdrop beside the box and the cross.
    const auto close = [&controller] { controller.Close(); };

    // Lighter than the options panel's: that panel is already dimmed beneath.
    engine::Button& backdrop = kit::DimmedBackdrop(RectOf(panel), "Backdrop", 0.35f);
    backdrop.onClick.AddListener(close);

    engine::Image& boxImage =
        kit::CentredBox(RectOf(panel), kit::ColourValue(values, "/modalPanel/boxColor", 0x16213A),
                        Vector2(BOX_WIDTH, BOX_HEIGHT));
    engine::UiFactory::MakeRounded(boxImage, CORNER, 4.0f, ColorFromHex(0x3C4F78));
    engine::RectTransform& box = RectOf(boxImage);

    engine::Text& title = engine::UiFactory::CreateText(
        box, "Title", "", 60.0f, kit::ColourValue(values, "/modalPanel/accentColor", 0xFFD400));
    engine::LocalizedText::Bind(title, "Display.Title", true);
    title.bold = true;
    title.raycastTarget = false;
    // 800 - 2 * 110 = 580 units, centred in the box, so the title ends at 730 and the cross, 30
    // units in from the right edge, starts at 740.
    PlaceFromTop(RectOf(title), TITLE_TOP, Vector2(ROW_WIDTH - 2.0f * CLOSE_SIZE, TITLE_HEIGHT));
    engine::Button& cross = engine::UiFactory::CreateButton(box, "Close", "X", kControl);
    engine::UiFactory::MakeRounded(*cross.gameObject().GetComponent<engine::Image>(), 28.0f);
    RectOf(cross).Place(Vector2(1.0f, 1.0f), Vector2(-30.0f, -30.0f), Vector2(CLOSE_SIZE));
    if (auto* glyph = cross.gameObject().GetComponentInChildren<engine::Text>(true)) {
        glyph->fontSize = 48.0f;
        glyph->bold = true;
    }
    cross.onClick.AddListener(close);

    // Shared with the callbacks below, which live as long as the panel.
    auto widgets = std::make_shared<Widgets>();
    BuildNotationRow(box, options, *widgets);
    BuildTextSizeRow(box, options, *widgets);
    BuildPaletteRow(box, options, *widgets);
    // Needed for the first opening, since the chips are all created off.
    controller.onOpen = [&options, widgets] { ShowCurrentOptions(options, *widgets); };
    // Runs as a result of the widgets' own listeners, which is why ShowCurrentOptions must set
    // values silently: otherwise widget and controller would keep calling each other.
    options.onChanged = [&options, widgets] { ShowCurrentOptions(options, *widgets); };
    // Hidden last, once everything in it is built and wired; from here on the controller shows it
    // through its panel pointer.
    panel.gameObject().SetActive(false);
}

}  // namespace scene
