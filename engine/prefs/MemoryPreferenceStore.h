// A preference store that lives in memory only: the store of tests and of runs without a disk.
#pragma once

#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// savedValues() and savedOrders() are what a restart would find: the values and write orders as of
// the last Save. A test hands them to a new store to play a restart. Copies set aside are kept in
// memory too, under the names a store on disk would give them.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    struct Copy {
        std::filesystem::path name;
        Values values;
    };

    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(Values saved, Orders orders = {})
        : PreferenceStore(saved, orders), saved_(std::move(saved)), savedOrders_(std::move(orders)) {}

    const Values& savedValues() const { return saved_; }
    const Orders& savedOrders() const { return savedOrders_; }
    // Saves that had something to write.
    int saveCount() const { return saveCount_; }
    const std::vector<Copy>& copies() const { return copies_; }

    // From now on every Save fails with `problem` (a full disk, a read-only file), until cleared
    // with an empty one.
    void FailSaves(std::string problem) { failure_ = std::move(problem); }
    // From now on every CopyAside fails, or works again.
    void FailCopies(bool fail) { failCopies_ = fail; }

    std::filesystem::path CopyAside(std::string_view label, const DateTime& now) override;

protected:
    bool Commit(const Values& values, const Keys& changed, std::int64_t order) override;

private:
    Values saved_;
    Orders savedOrders_;
    int saveCount_ = 0;
    std::vector<Copy> copies_;
    std::string failure_;
    bool failCopies_ = false;
};

}  // namespace engine
