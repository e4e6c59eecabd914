// Short display texts for the game's numbers: amounts with a suffix scheme ("1.50M", "2.00AB"),
// bonus multipliers as percentages and durations as clock texts; and one list operation.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/AmountNotation.h"
#include "economy/Culture.h"

namespace vantrel {

// A static class. Every text uses the given culture's separators, by default the player's.
// Non-finite values are shown as "∞", "-∞" or "NaN"; nothing here throws.
struct Extensions {
    static constexpr std::array<std::string_view, 3> sufixes0 = {"M", "B", "T"};
    static constexpr std::string_view sufixes1 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // The short amount text in the notation the player chose (AmountNotation::Current()), the
    // suffix scheme unless they chose another. `round` has no effect on the text.
    static std::string ToGoodString(double amount, bool round = false,
                                    const Culture& culture = Culture::Current());
    // Whole numbers with digit groups below a million, then two decimals and a suffix: M, B, T,
    // then two letters AA, AB, … from 10^15 on.
    static std::string ToSuffixString(double amount, const Culture& culture = Culture::Current());
    // The same below a million; from there three significant digits and a power of ten:
    // "1.23e15" (scientific), "123e12" (engineering). A mantissa that rounds up to the next power
    // moves to it ("1.00e15", never "10.0e14"); large negative amounts keep their sign.
    static std::string ToNotationString(double amount, NumberNotation notation,
                                        const Culture& culture = Culture::Current());
    // Two decimals, no percent sign. With `next` false, `amount` is a multiplier (1.02 gives
    // "2.00"); with `next` true it is already the fraction (0.02 gives "2.00").
    static std::string BonusToPercentString(double amount, bool next,
                                            const Culture& culture = Culture::Current());
    // A single-precision value with `decimals` decimals, as a "0.00" format shows it: to the float's
    // seven significant digits first, then half away from zero.
    static std::string ToFixedString(float amount, int decimals, const Culture& culture = Culture::Current());
    // "1H 02:05", "01:23.250": the parts asked for, of `amount` seconds. Minutes are not wrapped
    // into hours when hours are not shown.
    static std::string ToTimeString(float amount, bool hours, bool minutes, bool seconds, bool miliseconds);

    // Scrambles a stored key or value: each 16-bit code unit is combined with `key` by exclusive or.
    // Keeps the length, and applied twice gives the text back.
    static std::u16string EncryptDecrypt(std::u16string_view text, char16_t key);

    // Removes the element at `index` and returns it. An index outside the list changes nothing and
    // returns a default-constructed element.
    template <class T>
    static T RemoveAtAndReturn(std::vector<T>& list, int index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return T{};
        T removed = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
        return removed;
    }
};

}  // namespace vantrel
