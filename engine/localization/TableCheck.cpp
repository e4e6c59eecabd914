/*
 * Checks that a translated text asks for the same numbered values as the English one. CompareText
 * has Placeholders read both texts and files the key under the kind of problem found.
 */
#include "engine/localization/TableCheck.h"

namespace engine {

// Gives the distinct numbers used, so order and repeats do not count: "{1} of {0}" equals "{0} of
// {1}". Doubled braces are literal text, and nullopt means a malformed text, unlike the empty set
// of a text without placeholders.
std::optional<std::set<int>> TableCheck::Placeholders(std::string_view text) {
    std::set<int> numbers;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        // Only a plain index between the braces: the game formats its amounts itself, so a
        // translator's "{0:>5}" is a slip, and the formatter would refuse most of them anyway.
        size_t end = i + 1;
        int number = 0;
        // Reads at most three digits, which keeps the number from overflowing; "{1000}" then fails
        // because its fourth digit is not a closing brace.
        while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - i <= 3) {
            number = number * 10 + (text[end] - '0');
            ++end;
        }
        if (end == i + 1 || end >= text.size() || text[end] != '}') return std::nullopt;
        numbers.insert(number);
        i = end;
    }
    return numbers;
}

std::vector<std::string> TableCheck::Problems::Unusable() const {
    std::vector<std::string> keys = missing;
    keys.insert(keys.end(), malformed.begin(), malformed.end());
    keys.insert(keys.end(), unlikeEnglish.begin(), unlikeEnglish.end());
    return keys;
}

void TableCheck::CompareText(const std::string& key, std::string_view englishText, std::string_view text,
                             Problems& problems) {
    const std::optional<std::set<int>> wanted = Placeholders(englishText);
    const std::optional<std::set<int>> given = Placeholders(text);
    // If the English text is itself malformed there is nothing to compare with, so a well-formed
    // translation passes.
    if (!given)
        problems.malformed.push_back(key);
    else if (wanted && *given != *wanted)
        problems.unlikeEnglish.push_back(key);
}

}  // namespace engine
