// A preference store that lives in memory only: the store of tests and of runs without a disk.
#pragma once

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// savedValues() is what a restart would find: the values as of the last Save. A test hands them to
// a new store to play a restart.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(Values saved) : PreferenceStore(saved), saved_(std::move(saved)) {}

    const Values& savedValues() const { return saved_; }
    // Saves that had something to write.
    int saveCount() const { return saveCount_; }

protected:
    bool Commit(const Values& values, const Keys& changed) override;

private:
    Values saved_;
    int saveCount_ = 0;
};

}  // namespace engine
