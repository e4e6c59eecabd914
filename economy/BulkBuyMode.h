// How many levels one press of an upgrade button buys: one (the game's own way), ten, a hundred,
// or as many as the balance pays for. The player's choice, saved with the options.
#pragma once

#include <array>

namespace vantrel {

// Persisted by value in the saved game's options; the values must not change.
enum class BulkBuyMode { One = 0, Ten = 1, Hundred = 2, Max = 3 };

inline constexpr std::array<BulkBuyMode, 4> BULK_BUY_MODES = {BulkBuyMode::One, BulkBuyMode::Ten,
                                                              BulkBuyMode::Hundred, BulkBuyMode::Max};

// The fixed number of levels a mode buys; 0 for Max, whose count the balance decides.
constexpr int FixedLevelsOf(BulkBuyMode mode) {
    switch (mode) {
        case BulkBuyMode::One:
            return 1;
        case BulkBuyMode::Ten:
            return 10;
        case BulkBuyMode::Hundred:
            return 100;
        case BulkBuyMode::Max:
            return 0;
    }
    return 1;
}

constexpr bool IsKnownBulkBuyMode(int value) {
    return value >= 0 && value < static_cast<int>(BULK_BUY_MODES.size());
}

}  // namespace vantrel
