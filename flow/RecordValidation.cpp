// The member ranges: one walk over each record's list of fields, shared by the import's check
// and the load's repair.
#include "flow/RecordValidation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "flow/RecordText.h"

namespace vantrel {

namespace {

using record::Json;

enum class Range {
    NotNegative,  // finite, not negative: balances, rates, totals, rewards, time played
    AtLeastOne,   // finite, at least 1: the reset bonus and the year multiplier
    Finite,       // positions
    Positive,     // finite, above 0: the lap record
    Volume,       // 0 to 1
    Count,        // whole, 0 to MAX_COUNT
    Level,        // whole, 0 to MAX_LEVEL
    Year,         // 2016 or 2017
    PaintJob,     // 0 to 9
    Sponsor,      // a sponsor's ID
    Whole,        // any int: the year as the load migrates it
    QuestText,    // a text of at most MAX_QUEST_TEXT characters: what the quest panel shows
};

// Far above what any counter reaches (a billion taps), and far enough below the largest int that
// the game can go on counting.
constexpr int MAX_COUNT = 1000000000;
constexpr int FIRST_YEAR = 2016;
constexpr int SECOND_YEAR = 2017;
constexpr int PAINT_JOBS = static_cast<int>(Constants::PAINT_CAR_PRICES.size());
// A quest's description is built from one short sentence of the language, a name and numbers (under
// 80 characters in every language); far longer, it would flood the quest panel.
constexpr size_t MAX_QUEST_TEXT = 160;

const char* RuleText(Range range) {
    switch (range) {
        case Range::NotNegative:
            return "must be a finite number, not negative";
        case Range::AtLeastOne:
            return "must be a finite number of at least 1";
        case Range::Finite:
            return "must be a finite number";
        case Range::Positive:
            return "must be a finite number above 0";
        case Range::Volume:
            return "must be a number from 0 to 1";
        case Range::Count:
            return "must be a whole number from 0 to 1000000000";
        case Range::Level:
            return "must be a level from 0 to 10000";
        case Range::Year:
            return "must be 2016 or 2017";
        case Range::PaintJob:
            return "must be a paint job from 0 to 9";
        case Range::Sponsor:
            return "must be a sponsor from 0 to 19";
        case Range::Whole:
            return "must be a whole number";
        case Range::QuestText:
            return "must be a text of at most 160 characters";
    }
    return "";
}

bool Within(Range range, double value) {
    if (!std::isfinite(value)) return false;
    switch (range) {
        case Range::NotNegative:
            return value >= 0;
        case Range::AtLeastOne:
            return value >= 1;
        case Range::Positive:
            return value > 0;
        case Range::Volume:
            return value >= 0 && value <= 1;
        case Range::Count:
            return value >= 0 && value <= MAX_COUNT;
        case Range::Level:
            return value >= 0 && value <= RecordValidation::MAX_LEVEL;
        case Range::Year:
            return value == FIRST_YEAR || value == SECOND_YEAR;
        case Range::PaintJob:
            return value >= 0 && value < PAINT_JOBS;
        case Range::Sponsor:
            return value >= 0 && value < Constants::SPONSORS_COUNT;
        case Range::Whole:
            return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        case Range::Finite:
            return true;
        case Range::QuestText:
            return false;  // a text, never a number
    }
    return false;
}

// Characters, not bytes: a UTF-8 text's bytes that begin one.
size_t Characters(const std::string& text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The load migrates these itself (a year other than the two becomes the first, a reset bonus of 0
// and a multiplier below 1 become 1); it only needs them to be numbers it can compare.
Range ForLoad(Range range) {
    if (range == Range::Year) return Range::Whole;
    if (range == Range::AtLeastOne) return Range::NotNegative;
    return range;
}

// A whole number as a double (exact up to 2^53, far beyond any int), or nullopt.
std::optional<double> Whole(const Json& value) {
    if (value.is_number_unsigned() || value.is_number_integer()) return value.get<double>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && std::trunc(d) == d) return d;
    }
    return std::nullopt;
}

bool Known(Parts, double v) { return v >= 0 && v < Constants::PARTS_COUNT; }
bool Known(Buildings, double v) { return v >= 0 && v < Constants::BUILDINGS_COUNT; }
bool Known(NewTutorialSteps, double v) {
    return v >= 0 && v <= static_cast<int>(NewTutorialSteps::TutorialEnded);
}
bool Known(BulkBuyMode, double v) { return v >= 0 && v < static_cast<double>(BULK_BUY_MODES.size()); }
bool Known(QuestGoalType, double v) {
    // 8 was never a goal.
    return v >= 0 && v <= static_cast<int>(QuestGoalType::WaitingForQuest) && v != 8;
}

template <class T>
constexpr bool IS_RECORD = record::Record<T>;
template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {
    using type = T;
};

// The range of a member whose own differs from its type's usual one.
Range RangeOf(const SaveClass*, std::string_view name, Range usual) {
    const auto in = [&](const auto& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (in(SaveClass::PART_LEVEL_NAMES) || in(SaveClass::BUILDING_LEVEL_NAMES) ||
        in(SaveClass::SPONSOR_LEVEL_NAMES))
        return Range::Level;
    if (name == "resetBonus" || name == "yearMultiplier") return Range::AtLeastOne;
    if (name == "year") return Range::Year;
    if (name == "PaintJobNumber") return Range::PaintJob;
    if (name == "trackRecord") return Range::Positive;
    if (name == "music" || name == "sounds") return Range::Volume;
    return usual;
}
Range RangeOf(const Vector3Record*, std::string_view, Range) { return Range::Finite; }
Range RangeOf(const Quest*, std::string_view name, Range usual) {
    if (name == "description") return Range::QuestText;
    return name == "sponsorNumber" ? Range::Sponsor : usual;
}
template <class T>
Range RangeOf(const T*, std::string_view, Range usual) {
    return usual;
}

// What is wrong with a member's value for a field of type Field in `range`; nullptr when nothing is.
template <class Field>
const char* Refusal(const Json& value, Range range) {
    if constexpr (std::is_same_v<Field, bool>) {
        return value.is_boolean() ? nullptr : "must be true or false";
    } else if constexpr (std::is_enum_v<Field>) {
        const auto number = Whole(value);
        return number && Known(Field{}, *number) ? nullptr : "must be one of the values the game gives it";
    } else if constexpr (std::is_same_v<Field, int>) {
        const auto number = Whole(value);
        return number && Within(range, *number) ? nullptr : RuleText(range);
    } else if constexpr (std::is_floating_point_v<Field>) {
        if (!value.is_number()) return RuleText(range);
        const double d = value.get<double>();
        if (std::is_same_v<Field, float> && std::abs(d) > std::numeric_limits<float>::max())
            return "must be a finite number a float can hold";
        return Within(range, d) ? nullptr : RuleText(range);
    } else if constexpr (std::is_same_v<Field, std::string>) {
        // A number beyond a double reads as a marked text: it is still no text.
        if (!value.is_string() || RecordText::OverflowedNumber(value)) return "must be a text";
        return range == Range::QuestText && Characters(value.get<std::string>()) > MAX_QUEST_TEXT
                   ? RuleText(range)
                   : nullptr;
    } else if constexpr (record::JsonCoded<Field>) {
        return Field::FromJson(value) ? nullptr : Field::RULE;
    } else {
        return value.is_object() ? nullptr : "must be a record (a JSON object)";
    }
}

// A member's value for a line: as written, cut short when long.
std::string Shown(const Json& value) {
    if (auto number = RecordText::OverflowedNumber(value)) return *number;
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr size_t MAX_SHOWN = 40;
    if (text.size() > MAX_SHOWN) text = text.substr(0, MAX_SHOWN) + "...";
    return text;
}

// Calls `refused(path, member value, default value, rule text)` for every member of `object` that
// record type T knows and that fails its range, nested records included, in the record's order.
template <class T, class JsonObject, class Refused>
void Walk(JsonObject& object, const std::string& prefix, bool forLoad, Refused& refused) {
    static const T defaults{};
    T::Visit(defaults, [&](std::string_view name, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        const auto it = object.find(name);
        if (it == object.end()) return;
        const std::string path = prefix + std::string(name);
        constexpr Range usual = std::is_same_v<Field, int> ? Range::Count : Range::NotNegative;
        Range range = RangeOf(static_cast<const T*>(nullptr), name, usual);
        if (forLoad) range = ForLoad(range);
        if (const char* rule = Refusal<Field>(*it, range)) {
            refused(path, *it, record::detail::ToValue(field), rule);
            return;
        }
        if constexpr (IS_RECORD<Field>) {
            Walk<Field>(*it, path + ".", forLoad, refused);
        } else if constexpr (Optional<Field>::value) {
            Walk<typename Optional<Field>::type>(*it, path + ".", forLoad, refused);
        }
    });
}

RecordValidation::Problem MemberProblem(const std::string& path, const Json& value, const char* rule) {
    return {path, path + " is " + Shown(value) + ": " + rule};
}

}  // namespace

std::optional<RecordValidation::Problem> RecordValidation::CheckMembers(const Json& json) {
    if (!json.is_object()) return Problem{"", "is not a saved game record"};
    std::optional<Problem> first;
    const auto refused = [&](const std::string& path, const Json& value, const Json&, const char* rule) {
        if (!first) first = MemberProblem(path, value, rule);
    };
    Walk<SaveClass>(json, "", false, refused);
    return first;
}

std::vector<RecordValidation::Problem> RecordValidation::Repair(Json& json) {
    std::vector<Problem> repaired;
    if (!json.is_object()) return repaired;
    const auto refused = [&](const std::string& path, Json& value, const Json& fresh, const char* rule) {
        repaired.push_back(MemberProblem(path, value, rule));
        value = fresh;
    };
    Walk<SaveClass>(json, "", true, refused);
    return repaired;
}

std::optional<RecordValidation::Problem> RecordValidation::CheckGhostLap(const Json& json, GhostLap& lap) {
    const std::string member(GHOST_LAP_MEMBER);
    if (!json.is_array() || json.empty())
        return Problem{member, member + " is " + Shown(json) + ": must be a list of [time, distance] pairs"};
    GhostLap read;
    read.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        const Json& entry = json[i];
        const auto fits = [](const Json& number) {
            if (!number.is_number()) return false;
            const double d = number.get<double>();
            return std::isfinite(d) && d >= 0 && d <= std::numeric_limits<float>::max();
        };
        const bool pair = entry.is_array() && entry.size() == 2 && fits(entry[0]) && fits(entry[1]);
        // The recording never repeats a time, and the replay relies on their order.
        if (!pair || (!read.empty() && entry[0].get<float>() <= read.back().first)) {
            const std::string path = member + "[" + std::to_string(i) + "]";
            return Problem{path, path + " is " + Shown(entry) +
                                     ": must be a [time, distance] pair of finite numbers, not negative, "
                                     "later than the one before"};
        }
        read.emplace_back(entry[0].get<float>(), entry[1].get<float>());
    }
    lap = std::move(read);
    return std::nullopt;
}

RecordValidation::Import RecordValidation::CheckImport(std::string_view text) {
    Import result;
    RecordText::Parsed parsed = RecordText::Parse(text);
    if (parsed.json.is_discarded()) {
        result.problem =
            Problem{"", parsed.problem == "is not JSON" ? "is not a saved game record" : parsed.problem};
        return result;
    }
    result.json = std::move(parsed.json);
    const Json& json = result.json;
    if (!parsed.repeated.empty()) {
        result.problem =
            Problem{parsed.repeated, parsed.repeated + " is given twice: each member must appear once"};
        return result;
    }
    // Every record the game has written carries both balances.
    if (!json.is_object() || !json.contains("RP") || !json.contains("Money")) {
        result.problem = Problem{"", "is not a saved game record"};
        return result;
    }
    if ((result.problem = CheckMembers(json))) return result;
    if (const auto ghost = json.find(GHOST_LAP_MEMBER); ghost != json.end()) {
        GhostLap lap;
        if ((result.problem = CheckGhostLap(*ghost, lap))) return result;
        result.ghostLap = std::move(lap);
    }
    record::Read(json, result.record);
    result.problem = CheckEarnings(result.record);
    return result;
}

}  // namespace vantrel
