/*
 * Edits change values_ at once and note their key in changed_. Save hands both to the subclass's
 * Commit with the next order number, and only after success records the orders, raises the number
 * and clears the keys. While a batch is open, Save returns before any of this.
 */
#include "engine/prefs/PreferenceStore.h"

#include <algorithm>

namespace engine {

PreferenceStore::PreferenceStore(Values initial, Orders orders)
    : values_(std::move(initial)), orders_(std::move(orders)) {
    // Numbering goes on past the highest loaded order: 3 and 7 give 8, and none leaves it at 1.
    for (const auto& [key, order] : orders_) nextOrder_ = std::max(nextOrder_, order + 1);
}

bool PreferenceStore::HasKey(std::u16string_view key) const { return values_.find(key) != values_.end(); }

std::u16string PreferenceStore::GetString(std::u16string_view key, std::u16string_view fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() ? it->second : std::u16string(fallback);
}

void PreferenceStore::SetString(std::u16string_view key, std::u16string_view value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second == value) return;  // unchanged: nothing for Save to write
        it->second.assign(value);
    } else {
        values_.emplace(std::u16string(key), std::u16string(value));
    }
    changed_.emplace(key);
}

void PreferenceStore::DeleteKey(std::u16string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A key in changed_ but not in values_ is how Commit knows to remove it.
    changed_.emplace(key);
}

bool PreferenceStore::Save() {
    if (changed_.empty() || openBatches_ > 0) return true;
    // On failure changed_ and nextOrder_ stay as they are, so the next Save retries these keys
    // under the same number.
    if (!Commit(values_, changed_, nextOrder_)) return false;
    for (const std::u16string& key : changed_) {
        if (values_.find(key) != values_.end())
            orders_.insert_or_assign(key, nextOrder_);
        else
            orders_.erase(key);
    }
    ++nextOrder_;
    changed_.clear();
    saveProblem_.clear();
    return true;
}

std::optional<std::int64_t> PreferenceStore::WriteOrder(std::u16string_view key) const {
    const auto it = orders_.find(key);
    if (it == orders_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
