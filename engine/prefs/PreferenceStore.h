// The key-value store the game keeps its records in: strings of 16-bit code units by key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/DateTime.h"

namespace engine {

// Keys and values are any sequences of 16-bit code units, unpaired surrogates and zeros included:
// the game stores scrambled texts that need not be valid UTF-16. Every store keeps its values in
// memory, so reads never touch the disk; Save makes all changes since the last successful Save
// permanent at once, all or nothing. Changes not saved are lost when the store goes away.
//
// Beside each saved key the store keeps its write order: the number of the Save that last wrote
// it, rising by one with every Save that wrote anything. It tells which of two keys was written
// last whatever the clock said when they were; keys written by one Save share their number.
class PreferenceStore {
public:
    using Values = std::map<std::u16string, std::u16string, std::less<>>;
    using Keys = std::set<std::u16string, std::less<>>;
    using Orders = std::map<std::u16string, std::int64_t, std::less<>>;

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    virtual ~PreferenceStore() = default;

    bool HasKey(std::u16string_view key) const;
    // The value under key, or `fallback` when there is none.
    std::u16string GetString(std::u16string_view key, std::u16string_view fallback = {}) const;
    void SetString(std::u16string_view key, std::u16string_view value);
    void DeleteKey(std::u16string_view key);
    // False when the changes could not be made permanent; they then stay pending for the next Save,
    // and saveProblem() says why.
    bool Save();

    // Joins the Saves of several writers into one commit, so a saved game and what its saving
    // sets off (the scores it posts) cost the disk one synchronous write, not one each. While a
    // batch is open, Save makes nothing permanent and answers true: what it would have written
    // stays pending and goes with the batch's own Save, all or nothing. Batches nest; only the
    // outermost one's Save commits. A batch dropped without its Save leaves the changes pending
    // for the next Save.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store) : store_(&store) { ++store.openBatches_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() {
            if (store_ != nullptr) --store_->openBatches_;
        }
        // Closes the batch and saves what it gathered (unless an outer batch is still open).
        bool Save() {
            PreferenceStore& store = *std::exchange(store_, nullptr);
            --store.openBatches_;
            return store.Save();
        }

    private:
        PreferenceStore* store_;
    };

    const Values& values() const { return values_; }
    bool HasUnsavedChanges() const { return !changed_.empty(); }
    // The write order of a saved key; nullopt when it has none: not saved yet, or saved by a store
    // that kept no order (the game's first versions did not).
    std::optional<std::int64_t> WriteOrder(std::u16string_view key) const;
    const Orders& writeOrders() const { return orders_; }
    // Why the last Save failed; empty after one that succeeded.
    const std::string& saveProblem() const { return saveProblem_; }

    // Entries the store holds but could not read as texts, so values() lacks them. A Save may
    // replace them; whoever cares keeps a copy first (CopyAside), then lets them go.
    virtual std::size_t unreadableEntries() const { return 0; }
    // The next successful Save removes the unreadable entries too.
    virtual void DropUnreadableEntries() {}
    // Keeps a whole copy of what is saved, unreadable entries included, under a name of its own
    // that never collides with another ("<store>.<label>-<stamp>"). Returns the name, or an empty
    // path when no copy could be made.
    virtual std::filesystem::path CopyAside(std::string_view label, const DateTime& now) = 0;

protected:
    PreferenceStore() = default;
    PreferenceStore(Values initial, Orders orders);

    // Makes the changed keys permanent in one step: each is set to its entry of `values` with the
    // write order `order`, or removed (with its order) when `values` has none. Returns false,
    // having changed nothing, when it cannot; a failing store says why through SetSaveProblem.
    virtual bool Commit(const Values& values, const Keys& changed, std::int64_t order) = 0;
    void SetSaveProblem(std::string problem) { saveProblem_ = std::move(problem); }

private:
    Values values_;
    Keys changed_;
    Orders orders_;
    std::int64_t nextOrder_ = 1;
    std::string saveProblem_;
    int openBatches_ = 0;
};

}  // namespace engine
