/*
 * Loads three display options from the preference store and puts them into effect on the amounts,
 * the canvases and the coloured graphics. At start-up the stored values are read first and then
 * applied directly, without storing them again or calling onChanged. Later each setter drops a
 * value equal to the present one, then records, stores and applies the new one and calls onChanged
 * last. The palette works by recognising colours already on the screen, so it depends on knowing
 * which palette was applied before.
 */
#include "ui/DisplayOptionsController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIController.h"

namespace vantrel {

namespace {

// These names are what the store holds: changing one makes values already stored under it
// unreadable.
constexpr std::string_view STANDARD_NAME = "standard";
constexpr std::string_view COLOUR_BLIND_NAME = "colourBlind";

// Colours are compared as the 8-bit values they were written as.
bool SameColour(engine::Color a, engine::Color b) {
    // Neighbouring 8-bit values differ by 1/255, twice this tolerance, so rounding is forgiven but
    // the next value does not match. Alpha is not compared.
    constexpr float HALF_STEP = 0.5f / 255.0f;
    return std::fabs(a.r - b.r) < HALF_STEP && std::fabs(a.g - b.g) < HALF_STEP &&
           std::fabs(a.b - b.b) < HALF_STEP;
}

// The number has to fill the whole text: "120" gives 120, while "120%", " 120" and an empty text
// give nothing.
std::optional<int> PercentFromText(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int StepPercent(int percent) {
    const int clamped = std::clamp(percent, DisplayOptionsController::MIN_TEXT_PERCENT,
                                   DisplayOptionsController::MAX_TEXT_PERCENT);
    const int step = DisplayOptionsController::TEXT_PERCENT_STEP;
    // Integer division rounds to the nearest step, halves upwards: 124 gives 129 / 10 * 10 = 120,
    // and 125 gives 130. Clamping first keeps the result in range, as both limits are whole steps.
    return (clamped + step / 2) / step * step;
}

}  // namespace

void DisplayOptionsController::Start() {
    // Taken before any palette is applied, because ApplyPalette overwrites flashColor and this is
    // the value to go back to.
    if (const UIController* ui = UIController::Instance()) standardFlash_ = ui->flashColor;
    Load();
    // Before the rows are first filled (the UI's second start-up phase), so no figure shows in a
    // notation the player left.
    ApplyNotation();
    ApplyTextSize();
    // The scene is drawn in the standard colours, so that is the palette to change from, whatever
    // was loaded. With the standard one loaded there is nothing to recolour.
    if (palette_ != DisplayPalette::Standard) ApplyPalette(DisplayPalette::Standard);
}

void DisplayOptionsController::Load() {
    const engine::PreferenceStore& store = world().prefs();
    // A value this game cannot read (a later version's, a hand-edited one) is left in the store
    // and the default used.
    const auto read = [&store](std::u16string_view key) -> std::optional<std::string> {
        if (!store.HasKey(key)) return std::nullopt;
        return engine::Utf16ToUtf8(store.GetString(key));
    };
    const auto unreadable = [](std::u16string_view key, const std::string& value) {
        engine::Log::Line("DISPLAY OPTIONS - " + engine::Utf16ToUtf8(key) + " = " + value +
                          " is not an option; the default is used");
    };
    if (const auto text = read(NOTATION_KEY)) {
        if (const auto notation = NotationFromName(*text))
            notation_ = *notation;
        else
            unreadable(NOTATION_KEY, *text);
    }
    if (const auto text = read(TEXT_SIZE_KEY)) {
        const auto percent = PercentFromText(*text);
        // Accepts only what SetTextPercent could have stored. 115 would round to 120 and 200 would
        // clamp to 150, so both are reported and the default of 100 stays.
        if (percent && *percent == StepPercent(*percent))
            textPercent_ = *percent;
        else
            unreadable(TEXT_SIZE_KEY, *text);
    }
    if (const auto text = read(PALETTE_KEY)) {
        if (*text == COLOUR_BLIND_NAME || *text == STANDARD_NAME)
            palette_ = *text == COLOUR_BLIND_NAME ? DisplayPalette::ColourBlind : DisplayPalette::Standard;
        else
            unreadable(PALETTE_KEY, *text);
    }
}

void DisplayOptionsController::Store(std::u16string_view key, std::string_view value) {
    engine::PreferenceStore& store = world().prefs();
    store.SetString(key, engine::Utf8ToUtf16(value));
    // At once, as the player chose it; a store that cannot write now keeps the change for the
    // game's next save.
    if (!store.Save()) engine::Log::Line("DISPLAY OPTIONS - not stored yet: " + store.saveProblem());
}

void DisplayOptionsController::SetNotation(NumberNotation notation) {
    if (notation == notation_) return;
    notation_ = notation;
    Store(NOTATION_KEY, NotationName(notation));
    // Has to come before the rows are written again below, or they would be filled in the old
    // notation.
    ApplyNotation();
    // The rows keep their texts until their item changes: write them all again now.
    if (UIController* ui = UIController::Instance()) {
        ui->UpdateEverything();
        ui->FillPaintCosts();
    }
    Changed();
}

void DisplayOptionsController::SetTextPercent(int percent) {
    // Rounded before the comparison, so a request for 124 while the size is 120 stores nothing and
    // calls nobody.
    percent = StepPercent(percent);
    if (percent == textPercent_) return;
    textPercent_ = percent;
    Store(TEXT_SIZE_KEY, std::to_string(percent));
    ApplyTextSize();
    Changed();
}

void DisplayOptionsController::SetPalette(DisplayPalette palette) {
    if (palette == palette_) return;
    // ApplyPalette needs the palette now on the screen to recognise its colours, and palette_ is
    // about to be overwritten.
    const DisplayPalette from = palette_;
    palette_ = palette;
    Store(PALETTE_KEY, palette == DisplayPalette::ColourBlind ? COLOUR_BLIND_NAME : STANDARD_NAME);
    ApplyPalette(from);
    Changed();
}

void DisplayOptionsController::ApplyNotation() { world().System<AmountNotation>().notation = notation_; }

void DisplayOptionsController::ApplyTextSize() {
    // Every canvas, shown or not: a panel opened later reads at the same size.
    const float scale = static_cast<float>(textPercent_) / 100.0f;
    for (const auto& object : world().scene().objects())
        if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->textScale = scale;
}

// Reads the new palette from palette_, which has to be set already, and takes the old one as from.
// Each graphic is matched by its present colour against the old palette's side of swaps and given
// the other side; one that matches no entry keeps its colour.
void DisplayOptionsController::ApplyPalette(DisplayPalette from) {
    const bool toColourBlind = palette_ == DisplayPalette::ColourBlind;
    const engine::Color disabledTint = toColourBlind ? colourBlindDisabledTint : standardDisabledTint;
    for (const auto& object : world().scene().objects()) {
        auto* graphic = object->GetComponent<engine::Graphic>();
        if (graphic == nullptr) continue;
        for (const ColourSwap& swap : swaps) {
            const engine::Color was = from == DisplayPalette::ColourBlind ? swap.colourBlind : swap.standard;
            if (!SameColour(graphic->color, was)) continue;
            const engine::Color now = toColourBlind ? swap.colourBlind : swap.standard;
            // Keeps the graphic's own alpha, which the match ignored, so faded pictures stay
            // faded.
            graphic->color = engine::Color(now.r, now.g, now.b, graphic->color.a);
            // Only reached when the object's graphic matched a swap, so buttons in other colours
            // keep their disabled tint.
            if (auto* button = object->GetComponent<engine::Selectable>()) {
                button->disabledColor = disabledTint;
                button->RefreshTint();
            }
            // One swap per graphic: going on could match the new colour against a later entry and
            // change it a second time.
            break;
        }
    }
    if (UIController* ui = UIController::Instance())
        ui->flashColor = toColourBlind ? colourBlindFlash : standardFlash_;
}

void DisplayOptionsController::Changed() {
    if (onChanged) onChanged();
}

}  // namespace vantrel
