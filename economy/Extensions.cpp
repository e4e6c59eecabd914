#include "economy/Extensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace vantrel {

namespace {

// Digits kept before a custom format rounds: a double shows at most 15 significant digits and a
// float 7, so 0.285 (stored as 0.28499999999999998) shows as "0.29", as a player reads it.
constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;

std::string NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "∞" : "-∞";
}

// Inserts the culture's group separator every three digits of a run of integer digits.
std::string Grouped(std::string_view digits, const Culture& culture) {
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 * culture.groupSeparator.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += culture.groupSeparator;
        text += digits[i];
    }
    return text;
}

// `value` with `decimals` decimals: first to `significant` digits, then half away from zero at
// the last decimal. A result of zero has no minus sign.
std::string FixedText(double value, int decimals, int significant, const Culture& culture) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    // "d.ddd…e±x" of the magnitude.
    char scientific[64];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                                    std::chars_format::scientific, significant - 1)
                          .ptr;
    const char* exponentAt = std::find(static_cast<const char*>(scientific), end, 'e');
    int exponent = 0;
    std::from_chars(exponentAt + 1 + (exponentAt[1] == '+'), end, exponent);
    // The significant digits behind a leading 0 that leaves room for a carry (999.995 → 1000.00).
    // A double has at most 309 integer digits; the array holds them and the decimals.
    char digits[DOUBLE_DIGITS + 1 + 309 + 8];
    size_t count = 0;
    digits[count++] = '0';
    for (const char* c = scientific; c != exponentAt; ++c)
        if (*c != '.') digits[count++] = *c;
    // Keep the digits down to the last decimal: the leading 0, then exponent + 1 integer digits.
    const int keep = std::min(exponent + 2 + decimals, static_cast<int>(sizeof digits));
    if (keep <= 0) {
        count = 0;
    } else if (static_cast<size_t>(keep) < count) {
        const bool roundUp = digits[keep] >= '5';
        count = static_cast<size_t>(keep);
        for (size_t i = count; roundUp && i-- > 0;) {
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
        }
    } else {
        std::fill(digits + count, digits + keep, '0');
        count = static_cast<size_t>(keep);
    }
    // Now the digits spell value × 10^decimals as a whole number.
    const std::string_view whole(digits, count);
    const size_t firstNonZero = whole.find_first_not_of('0');
    const size_t fraction = static_cast<size_t>(decimals);
    const size_t integerDigits = count > fraction ? count - fraction : 0;
    std::string text;
    text.reserve(count + 4);
    if (std::signbit(value) && firstNonZero != std::string_view::npos) text.push_back('-');
    if (firstNonZero < integerDigits)
        text.append(whole.substr(firstNonZero, integerDigits - firstNonZero));
    else
        text.push_back('0');
    if (decimals > 0) {
        text += culture.decimalSeparator;
        // Short of digits only when the value is below one.
        text.append(fraction - (count - integerDigits), '0');
        text.append(whole.substr(integerDigits));
    }
    return text;
}

// A whole number with digit groups, every digit exact.
std::string GroupedIntegerText(double integral, const Culture& culture) {
    char buffer[400];  // the largest double has 309 digits
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(integral), std::chars_format::fixed, 0);
    const std::string_view digits(buffer, static_cast<size_t>(result.ptr - buffer));
    const bool negative = integral < 0;  // -0 shows as "0"
    std::string text = Grouped(digits, culture);
    if (negative) text.insert(text.begin(), '-');
    return text;
}

// The decimal exponent of an amount, truncated toward zero; 0 for a negative amount, whose
// logarithm is not a number.
int DecimalExponent(double amount) {
    if (amount == 0) return 1;
    const double logarithm = std::log10(amount);
    return std::isnan(logarithm) ? 0 : static_cast<int>(logarithm);
}

// A positive finite amount as d.dd × 10^exponent: first to the 15 digits a double shows, then
// half up to three (as FixedText rounds), a carry moving to the next power (9.995 → 1.00e1).
struct SignificantDigits {
    std::string digits;  // three
    int exponent = 0;
};

SignificantDigits ThreeSignificantDigits(double magnitude) {
    char scientific[64];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                    std::chars_format::scientific, DOUBLE_DIGITS - 1)
                          .ptr;
    const char* exponentAt = std::find(static_cast<const char*>(scientific), end, 'e');
    SignificantDigits result;
    std::from_chars(exponentAt + 1 + (exponentAt[1] == '+'), end, result.exponent);
    std::string all;
    for (const char* c = scientific; c != exponentAt; ++c)
        if (*c != '.') all.push_back(*c);
    result.digits = all.substr(0, 3);
    if (all.size() > 3 && all[3] >= '5') {
        size_t i = 3;
        while (i > 0 && result.digits[i - 1] == '9') result.digits[--i] = '0';
        if (i == 0) {
            result.digits = "100";
            ++result.exponent;
        } else {
            ++result.digits[i - 1];
        }
    }
    return result;
}

// Seconds a clock text can show: NaN as 0, and no more than int can count, so that no
// conversion below leaves the range of int.
float ClockSeconds(float amount) {
    constexpr float LIMIT = 2147483520.0f;  // the largest float below 2^31
    if (std::isnan(amount)) return 0.0f;
    return std::clamp(amount, -LIMIT, LIMIT);
}

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (value < 10) text.insert(text.begin(), '0');
    return text;
}

}  // namespace

std::string Extensions::ToGoodString(double amount, bool /*round*/, const Culture& culture) {
    return ToNotationString(amount, AmountNotation::Current(), culture);
}

std::string Extensions::ToNotationString(double amount, NumberNotation notation, const Culture& culture) {
    if (notation == NumberNotation::Suffix) return ToSuffixString(amount, culture);
    if (!std::isfinite(amount)) return NonFiniteText(amount);
    // The same threshold as the suffixes', so small amounts read alike in every notation.
    if (DecimalExponent(std::fabs(amount)) < 6) return GroupedIntegerText(std::floor(amount), culture);
    SignificantDigits digits = ThreeSignificantDigits(std::fabs(amount));
    // Scientific keeps one digit before the point; engineering up to three, so that its exponent
    // is a multiple of three.
    const int before = notation == NumberNotation::Engineering ? 1 + digits.exponent % 3 : 1;
    std::string text = std::signbit(amount) ? "-" : "";
    text.append(digits.digits, 0, static_cast<size_t>(before));
    if (before < 3) text.append(culture.decimalSeparator).append(digits.digits, static_cast<size_t>(before));
    return text + "e" + std::to_string(digits.exponent - (before - 1));
}

std::string Extensions::ToSuffixString(double amount, const Culture& culture) {
    if (!std::isfinite(amount)) return NonFiniteText(amount);
    const int e = DecimalExponent(amount);
    if (e < 6) return GroupedIntegerText(std::floor(amount), culture);
    const double p = std::pow(10.0, 3 * (e / 3));
    std::string text = FixedText(amount / p, 2, DOUBLE_DIGITS, culture);
    if (e < 15) return text.append(sufixes0[static_cast<size_t>((e - 6) / 3)]);
    const int n = static_cast<int>(sufixes1.size());
    const int c = static_cast<int>(static_cast<double>(e - 15) / (3.0 * n));
    const int first = std::clamp(c, 0, n - 1);
    const int second = std::clamp(static_cast<int>((e - 15 - 3 * n * c) / 3.0), 0, n - 1);
    text.push_back(sufixes1[static_cast<size_t>(first)]);
    text.push_back(sufixes1[static_cast<size_t>(second)]);
    return text;
}

std::string Extensions::BonusToPercentString(double amount, bool next, const Culture& culture) {
    const double percent = next ? amount * 100.0 : (amount - 1.0) * 100.0;
    return FixedText(percent, 2, DOUBLE_DIGITS, culture);
}

std::string Extensions::ToFixedString(float amount, int decimals, const Culture& culture) {
    return FixedText(amount, decimals, FLOAT_DIGITS, culture);
}

std::string Extensions::ToTimeString(float amount, bool hours, bool minutes, bool seconds, bool miliseconds) {
    // Single precision throughout, as the timers that feed it count.
    amount = ClockSeconds(amount);
    const int h = static_cast<int>(amount / 3600.0f);
    const int m = static_cast<int>(amount / 60.0f) - (hours ? h * 60 : 0);
    const int s = static_cast<int>(std::fmod(amount, 60.0f));
    std::string text;
    if (hours) text += std::to_string(h) + "H ";
    if (minutes) text += TwoDigits(m) + ":";
    if (seconds) text += TwoDigits(s) + (miliseconds ? "." : "");
    if (miliseconds) {
        const float ms = (amount - static_cast<float>(s) - static_cast<float>(m * 60)) * 1000.0f;
        // The padding is decided on the unrounded value, so 99.6 ms shows as "0100".
        if (ms < 100.0f) text += "0";
        if (ms < 10.0f) text += "0";
        text += FixedText(ms, 0, FLOAT_DIGITS, Culture::Invariant());
    }
    return text;
}

}  // namespace vantrel
