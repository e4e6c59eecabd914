#include "flow/RecordText.h"

#include <charconv>
#include <climits>
#include <set>
#include <vector>

namespace vantrel {

namespace {

// A number beyond a double becomes a text that begins with this code unit, which no text the
// game writes begins with.
constexpr char OVERFLOW_MARK = '\0';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberChar(char c) { return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// The power of ten of a number token's first significant digit (2 for "512.5", -3 for "0.001e0");
// LONG_MIN when every digit is 0. Exponents too large to matter saturate.
long DecimalMagnitude(std::string_view token) {
    size_t i = token.starts_with('-') ? 1 : 0;
    const size_t mantissaEnd = token.find_first_of("eE", i);
    const std::string_view mantissa = token.substr(i, mantissaEnd - i);
    const size_t point = mantissa.find('.');
    const long integerDigits = static_cast<long>(point == std::string_view::npos ? mantissa.size() : point);
    long magnitude = LONG_MIN;
    for (size_t d = 0; d < mantissa.size(); ++d) {
        if (mantissa[d] == '.' || mantissa[d] == '0') continue;
        const long place = static_cast<long>(d);
        magnitude = place < integerDigits ? integerDigits - 1 - place : integerDigits - place;
        break;
    }
    if (magnitude == LONG_MIN || mantissaEnd == std::string_view::npos) return magnitude;
    size_t e = mantissaEnd + 1;
    const bool negative = e < token.size() && token[e] == '-';
    if (e < token.size() && (token[e] == '-' || token[e] == '+')) ++e;
    long exponent = 0;
    for (; e < token.size() && IsDigit(token[e]); ++e)
        exponent = std::min(exponent * 10 + (token[e] - '0'), 1000000L);
    return magnitude + (negative ? -exponent : exponent);
}

// True for a number the JSON parser would refuse as too large for a double. One too small reads
// as 0, which the parser accepts.
bool Overflows(std::string_view token) {
    double value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    return result.ec == std::errc::result_out_of_range && DecimalMagnitude(token) > 0;
}

struct Nesting {
    bool object = false;
    std::set<std::string, std::less<>> keys;
    std::string key;  // the member being read
};

std::string MemberPath(const std::vector<Nesting>& open) {
    std::string path;
    for (const Nesting& level : open) {
        if (!level.object) continue;
        if (!path.empty()) path += '.';
        path += level.key;
    }
    return path;
}

}  // namespace

RecordText::Parsed RecordText::Parse(std::string_view text) {
    Parsed parsed;
    parsed.json = record::Json(record::Json::value_t::discarded);
    if (text.size() > MAX_BYTES) {
        parsed.problem = "is larger than " + std::to_string(MAX_BYTES / (1024 * 1024)) + " MiB";
        return parsed;
    }
    // One pass over the brackets and numbers outside the texts, before the parser: writing a
    // parsed value out recurses, so a text nested thousands deep must never become one.
    std::string prepared;
    prepared.reserve(text.size());
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            prepared += c;
            if (c == '\\' && i + 1 < text.size())
                prepared += text[++i];
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) {
                parsed.problem = "nests deeper than " + std::to_string(MAX_DEPTH) + " levels";
                return parsed;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == '-' || IsDigit(c)) {
            size_t end = i;
            while (end < text.size() && IsNumberChar(text[end])) ++end;
            const std::string_view token = text.substr(i, end - i);
            if (Overflows(token)) {
                // Only digits, signs, points and exponents: nothing to escape inside the quotes.
                prepared += "\"\\u0000";
                prepared += token;
                prepared += '"';
            } else {
                prepared += token;
            }
            i = end - 1;
            continue;
        }
        prepared += c;
    }

    std::vector<Nesting> open;
    const auto watch = [&](int /*depth*/, record::Json::parse_event_t event, record::Json& value) {
        using Event = record::Json::parse_event_t;
        if (event == Event::object_start || event == Event::array_start) {
            open.push_back(Nesting{event == Event::object_start, {}, {}});
        } else if ((event == Event::object_end || event == Event::array_end) && !open.empty()) {
            open.pop_back();
        } else if (event == Event::key && !open.empty() && value.is_string()) {
            Nesting& level = open.back();
            level.key = value.get<std::string>();
            if (!level.keys.insert(level.key).second && parsed.repeated.empty())
                parsed.repeated = MemberPath(open);
        }
        return true;
    };
    parsed.json = record::Json::parse(prepared, watch, false);
    if (parsed.json.is_discarded()) parsed.problem = "is not JSON";
    return parsed;
}

std::optional<std::string> RecordText::OverflowedNumber(const record::Json& value) {
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() < 2 || text[0] != OVERFLOW_MARK) return std::nullopt;
    return text.substr(1);
}

}  // namespace vantrel
