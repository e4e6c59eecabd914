// The three notations of displayed amounts: exact texts at the boundaries, and every text read
// back to within the precision it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "economy/AmountNotation.h"
#include "economy/Extensions.h"
#include "engine/core/World.h"

namespace vantrel {
namespace {

const Culture INVARIANT = Culture::Invariant();
// The group separator comes first and the decimal separator second, the reverse of the invariant
// pair. Both cultures are passed explicitly, so the expected texts don't depend on the locale of
// the machine.
const Culture GERMAN{".", ","};

TEST(ExtensionsNotation, ScientificAndEngineeringTexts) {
    struct Case {
        double amount;
        const char* scientific;
        const char* engineering;
    };
    // Scientific keeps one digit before the decimal separator. Engineering lowers the power to a
    // multiple of three and moves the digits instead: 1.5e13 has power 13, which drops to 12, so
    // the mantissa becomes 15.0. Both keep three digits, which is why 1.23e14 reads "123e12" with
    // no decimals.
    const Case cases[] = {
        {0, "0", "0"},
        {0.75, "0", "0"},
        {-5.5, "-6", "-6"},  // below a million as the suffixes show it
        {1000, "1,000", "1,000"},
        {999999.9, "999,999", "999,999"},
        {1e6, "1.00e6", "1.00e6"},
        {1234567, "1.23e6", "1.23e6"},
        {9.995e6, "1.00e7", "10.0e6"},    // the carry moves scientific to the next power
        {999999999, "1.00e9", "1.00e9"},  // never "1000e6"
        {2.5e9, "2.50e9", "2.50e9"},
        {1.5e13, "1.50e13", "15.0e12"},
        {1.23e14, "1.23e14", "123e12"},
        {999.4e12, "9.99e14", "999e12"},
        {999.995e12, "1.00e15", "1.00e15"},  // where the suffixes show "1000.00T"
        {1e15, "1.00e15", "1.00e15"},
        {1.23e17, "1.23e17", "123e15"},
        {1.005e6, "1.01e6", "1.01e6"},  // a half rounds up
        {1.0049999e6, "1.00e6", "1.00e6"},
        {1.2345e100, "1.23e100", "12.3e99"},
        {-2.5e9, "-2.50e9", "-2.50e9"},
        {std::numeric_limits<double>::max(), "1.80e308", "180e306"},
        {std::numeric_limits<double>::infinity(), "∞", "∞"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::ToNotationString(c.amount, NumberNotation::Scientific, INVARIANT), c.scientific)
            << c.amount;
        EXPECT_EQ(Extensions::ToNotationString(c.amount, NumberNotation::Engineering, INVARIANT),
                  c.engineering)
            << c.amount;
    }
    // The culture changes just the separators; the exponent and the suffix letters stay as they
    // are.
    EXPECT_EQ(Extensions::ToNotationString(1.23e15, NumberNotation::Scientific, GERMAN), "1,23e15");
    EXPECT_EQ(Extensions::ToNotationString(1.5e13, NumberNotation::Engineering, GERMAN), "15,0e12");
    EXPECT_EQ(Extensions::ToNotationString(1234567, NumberNotation::Suffix, GERMAN), "1,23M");
}

// What a player reads off a text: its value and the worth of its last digit (the error a
// correct rounding may leave is half that; a whole number below a million is cut, not rounded).
struct Reading {
    double value = 0;
    // For "1.23M" this is 0.01 times a million, so 10,000.
    double lastDigit = 1;
    // Set when the text has no suffix or exponent, which tells the caller to expect a floor
    // instead of a rounding.
    bool cut = false;
};

// Reads invariant texts only, since it skips "," as grouping and takes "." as the decimal point.
// "-2.50e9" gives mantissa 250 with 2 decimals, so 2.5, then power 9: value -2.5e9, last digit
// 1e7. An ending it doesn't recognise, "∞" among them, gives nullopt.
std::optional<Reading> Read(const std::string& text) {
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++at;
    double mantissa = 0;
    int decimals = -1;  // none seen
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + (c - '0');
            // Digits count as decimals only once the point has set the counter to 0.
            if (decimals >= 0) ++decimals;
        } else if (c == '.') {
            decimals = 0;
        } else if (c != ',') {
            // The first character that is neither digit nor separator starts the suffix or
            // exponent.
            break;
        }
    }
    const int shown = decimals < 0 ? 0 : decimals;
    Reading reading;
    reading.value = mantissa / std::pow(10.0, shown);
    reading.lastDigit = std::pow(10.0, -shown);
    const std::string rest = text.substr(at);
    int power = 0;
    if (rest.empty()) {
        reading.cut = true;
    } else if (rest[0] == 'e') {
        power = std::stoi(rest.substr(1));
    } else if (rest == "M" || rest == "B" || rest == "T") {
        power = rest == "M" ? 6 : rest == "B" ? 9 : 12;
    } else if (rest.size() == 2 && rest[0] >= 'A' && rest[0] <= 'Z' && rest[1] >= 'A' && rest[1] <= 'Z') {
        // Letter pairs count in base 26 from AA at 1e15, three powers per step: BA is step 26, so
        // 15 + 3 * 26 = 93.
        power = 15 + 3 * (26 * (rest[0] - 'A') + (rest[1] - 'A'));
    } else {
        return std::nullopt;
    }
    reading.value *= std::pow(10.0, power) * (negative ? -1 : 1);
    reading.lastDigit *= std::pow(10.0, power);
    return reading;
}

TEST(ExtensionsNotation, EveryTextReadsBackWithinWhatItShows) {
    std::vector<double> amounts = {0,     1,         999.995, 1e3,        999999,   999999.999,
                                   1e6,   999999999, 1e15,    999.995e12, 9.995e14, 99.95e12,
                                   1e300, -1,        -999999, -1e6,       -3.21e20};
    // Through the whole range, with mantissas that land on and beside the rounding points.
    for (double power = 1; power < 1e300; power *= 10)
        for (double mantissa : {1.0, 1.005, 2.345, 4.9995, 9.995, 9.9949999, 9.9999})
            amounts.push_back(mantissa * power);
    // The same amounts go through all three notations, so a boundary that is harmless in one is
    // still tried in the others.
    for (NumberNotation notation :
         {NumberNotation::Suffix, NumberNotation::Scientific, NumberNotation::Engineering}) {
        for (double amount : amounts) {
            const std::string text = Extensions::ToNotationString(amount, notation, INVARIANT);
            const std::optional<Reading> reading = Read(text);
            // Ends the test on an unreadable text, so the empty optional is never dereferenced
            // below.
            ASSERT_TRUE(reading) << text;
            // The 15 digits a double shows are rounded first, which may move a half by a hair.
            const double slack = std::fabs(amount) * 1e-14;
            if (reading->cut) {
                // A floor lies at or below the amount and less than 1 away from it, for negatives
                // too: -5.5 shows as -6.
                EXPECT_LE(reading->value, amount + slack) << text;
                EXPECT_GT(reading->value, amount - 1 - slack) << text;
            } else {
                // A half sits right on the limit: 2.345e6 shown as "2.35M" is off by 5,000,
                // exactly half of its last digit's 10,000. Without the slack, floating-point noise
                // could fail it.
                EXPECT_LE(std::fabs(reading->value - amount), reading->lastDigit / 2 + slack)
                    << NotationName(notation) << " " << amount << " shown as " << text;
            }
        }
    }
}

// The scientific and engineering texts keep the three significant digits they promise.
TEST(ExtensionsNotation, ThreeSignificantDigitsFromAMillionOn) {
    // A factor below 10 skips no power of ten, and 7.3 keeps changing the mantissa along the way.
    for (double amount = 1e6; amount < 1e40; amount *= 7.3) {
        for (NumberNotation notation : {NumberNotation::Scientific, NumberNotation::Engineering}) {
            const std::string text = Extensions::ToNotationString(amount, notation, INVARIANT);
            const std::string mantissa = text.substr(0, text.find('e'));
            int digits = 0;
            // The comparison yields 0 or 1, so this counts digits and passes over the decimal
            // point.
            for (char c : mantissa) digits += c >= '0' && c <= '9';
            EXPECT_EQ(digits, 3) << text;
            const int power = std::stoi(text.substr(text.find('e') + 1));
            if (notation == NumberNotation::Engineering) {
                EXPECT_EQ(power % 3, 0) << text;
            }
            const double value = std::stod(mantissa);
            EXPECT_GE(value, 1.0) << text;
            // The strict upper limit catches a carry that fails to move the power: 9.995e6 has to
            // become "1.00e7", not "10.00e6".
            EXPECT_LT(value, notation == NumberNotation::Engineering ? 1000.0 : 10.0) << text;
        }
    }
}

TEST(ExtensionsNotation, ToGoodStringFollowsTheNotationOfTheCurrentWorld) {
    // No world exists yet at this point, and the suffix notation is the fallback.
    EXPECT_EQ(Extensions::ToGoodString(1.23e15, true, INVARIANT), "1.23AA") << "without a world";
    {
        engine::World world;
        EXPECT_EQ(AmountNotation::Current(), NumberNotation::Suffix);
        EXPECT_EQ(Extensions::ToGoodString(1.23e15, true, INVARIANT), "1.23AA");
        // The notation is state of the world, so setting it changes later ToGoodString calls that
        // pass no notation themselves.
        world.System<AmountNotation>().notation = NumberNotation::Engineering;
        EXPECT_EQ(Extensions::ToGoodString(1.23e17, true, INVARIANT), "123e15");
        // Below a million the text is the same in each notation.
        EXPECT_EQ(Extensions::ToGoodString(999999, true, INVARIANT), "999,999");
    }
    // The first world is destroyed at the end of the block above, and its engineering setting must
    // go with it.
    engine::World next;
    EXPECT_EQ(Extensions::ToGoodString(1.23e15, true, INVARIANT), "1.23AA") << "a new world starts over";
}

TEST(ExtensionsNotation, NamesRoundTripAndAnUnknownOneIsRefused) {
    for (NumberNotation notation :
         {NumberNotation::Suffix, NumberNotation::Scientific, NumberNotation::Engineering})
        EXPECT_EQ(NotationFromName(NotationName(notation)), notation);
    // Names match by exact spelling, capitals included. An unknown name gives nullopt rather than
    // a default notation, so the caller has to choose the fallback.
    EXPECT_EQ(NotationFromName("Scientific"), std::nullopt);
    EXPECT_EQ(NotationFromName(""), std::nullopt);
}

}  // namespace
}  // namespace vantrel
