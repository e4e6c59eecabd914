// The display options: the notation of large amounts, the size of every text and a
// colour-blind-safe palette. Kept in the preference store under keys of their own beside the saved
// game, so neither a reset nor an imported game changes them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "economy/AmountNotation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/render/Color.h"

namespace vantrel {

enum class DisplayPalette { Standard, ColourBlind };

// One behaviour in the game scene, reached through Instance(); lives for the whole run. Its
// start-up reads the stored options and puts them on the screen; each setter stores its option at
// once and applies it. The defaults are the game as it always looked: suffixes, 100 % text and
// the standard colours.
class DisplayOptionsController final : public engine::Behaviour {
public:
    static DisplayOptionsController* Instance() { return engine::Instance<DisplayOptionsController>(); }

    static constexpr std::u16string_view NOTATION_KEY = u"displayNotation";
    static constexpr std::u16string_view TEXT_SIZE_KEY = u"displayTextSize";  // a percentage
    static constexpr std::u16string_view PALETTE_KEY = u"displayPalette";
    static constexpr int MIN_TEXT_PERCENT = 100;
    static constexpr int MAX_TEXT_PERCENT = 150;
    static constexpr int TEXT_PERCENT_STEP = 10;

    // A colour of the standard palette and the one that takes its place in the colour-blind one.
    // Every picture and text drawn in one of them is recoloured; a button drawn in one of them
    // also takes the palette's unaffordable look. Scene values; no colour may appear twice.
    struct ColourSwap {
        engine::Color standard;
        engine::Color colourBlind;
    };
    std::vector<ColourSwap> swaps;
    engine::Color colourBlindFlash = engine::colors::kWhite;  // the counters' flash; scene
    // A disabled button's tint in each palette: the colour-blind one darker, so that an
    // unaffordable button differs in brightness and not in hue alone; scene.
    engine::Color standardDisabledTint{0.6f, 0.6f, 0.6f, 0.6f};
    engine::Color colourBlindDisabledTint{0.45f, 0.45f, 0.45f, 0.85f};

    NumberNotation notation() const { return notation_; }
    int textPercent() const { return textPercent_; }
    DisplayPalette palette() const { return palette_; }

    void SetNotation(NumberNotation notation);
    // Clamped to MIN…MAX_TEXT_PERCENT and rounded to a whole step.
    void SetTextPercent(int percent);
    void SetPalette(DisplayPalette palette);

    std::function<void()> onChanged;  // the panel shows the options anew; scene

protected:
    void Start() override;

private:
    void Load();
    void Store(std::u16string_view key, std::string_view value);
    void ApplyNotation();
    void ApplyTextSize();
    void ApplyPalette(DisplayPalette from);
    void Changed();

    NumberNotation notation_ = NumberNotation::Suffix;
    int textPercent_ = MIN_TEXT_PERCENT;
    DisplayPalette palette_ = DisplayPalette::Standard;
    engine::Color standardFlash_ = engine::colors::kWhite;  // what the scene gave the counters
};

}  // namespace vantrel
