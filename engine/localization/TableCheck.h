// How a translated table differs from the English one: the keys it lacks or adds, and the texts
// whose placeholders are malformed or not the ones English fills. Used when a table is read (so
// the game shows English for those texts) and by the tests over the shipped tables.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TableCheck {
public:
    // The numbered placeholders a text asks for ("{0} of {1}" → {0, 1}; "{{" and "}}" are literal
    // braces). Empty when the text is malformed: an unmatched brace, "{}", "{x}", a format spec.
    static std::optional<std::set<int>> Placeholders(std::string_view text);

    // Keys in the order English lists them (or the table, for `extra`).
    struct Problems {
        std::vector<std::string> missing;        // in English, not in the table
        std::vector<std::string> extra;          // in the table, not in English
        std::vector<std::string> malformed;      // placeholders that cannot be filled
        std::vector<std::string> unlikeEnglish;  // well formed, but not English's numbers

        bool empty() const {
            return missing.empty() && extra.empty() && malformed.empty() && unlikeEnglish.empty();
        }
        // The texts the game must take from English instead: missing, malformed or unlike it.
        std::vector<std::string> Unusable() const;
    };

    // `english` and `table` as (key, text) pairs; any container of pairs in a stable order.
    template <class Texts>
    static Problems Compare(const Texts& english, const Texts& table);

private:
    static void CompareText(const std::string& key, std::string_view englishText, std::string_view text,
                            Problems& problems);
};

template <class Texts>
TableCheck::Problems TableCheck::Compare(const Texts& english, const Texts& table) {
    Problems problems;
    for (const auto& [key, englishText] : english) {
        const auto it = table.find(key);
        if (it == table.end())
            problems.missing.emplace_back(key);
        else
            CompareText(key, englishText, it->second, problems);
    }
    for (const auto& entry : table)
        if (english.find(entry.first) == english.end()) problems.extra.emplace_back(entry.first);
    return problems;
}

}  // namespace engine
