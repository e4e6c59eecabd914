// The key-value store the game keeps its records in: strings of 16-bit code units by key.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Keys and values are any sequences of 16-bit code units, unpaired surrogates and zeros included:
// the game stores scrambled texts that need not be valid UTF-16. Every store keeps its values in
// memory, so reads never touch the disk; Save makes all changes since the last successful Save
// permanent at once, all or nothing. Changes not saved are lost when the store goes away.
class PreferenceStore {
public:
    using Values = std::map<std::u16string, std::u16string, std::less<>>;
    using Keys = std::set<std::u16string, std::less<>>;

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    virtual ~PreferenceStore() = default;

    bool HasKey(std::u16string_view key) const;
    // The value under key, or `fallback` when there is none.
    std::u16string GetString(std::u16string_view key, std::u16string_view fallback = {}) const;
    void SetString(std::u16string_view key, std::u16string_view value);
    void DeleteKey(std::u16string_view key);
    // False when the changes could not be made permanent; they then stay pending for the next Save.
    bool Save();

    const Values& values() const { return values_; }
    bool HasUnsavedChanges() const { return !changed_.empty(); }

protected:
    PreferenceStore() = default;
    explicit PreferenceStore(Values initial) : values_(std::move(initial)) {}

    // Makes the changed keys permanent in one step: each is set to its entry of `values`, or
    // removed when `values` has none. Returns false, having changed nothing, when it cannot.
    virtual bool Commit(const Values& values, const Keys& changed) = 0;

private:
    Values values_;
    Keys changed_;
};

}  // namespace engine
