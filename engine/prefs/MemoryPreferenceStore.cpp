/*
 * Stands in for a disk by keeping the last committed values and orders apart from the live ones in
 * the base class, so unsaved edits never show in them.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <algorithm>

#include "engine/prefs/AsideFile.h"

namespace engine {

bool MemoryPreferenceStore::Commit(const Values& values, const Keys& changed, std::int64_t order) {
    // Tested before anything is touched, so a failed commit leaves the saved state as it was.
    if (!failure_.empty()) {
        SetSaveProblem(failure_);
        return false;
    }
    saved_ = values;
    for (const std::u16string& key : changed) {
        if (values.find(key) != values.end())
            savedOrders_.insert_or_assign(key, order);
        else
            savedOrders_.erase(key);
    }
    ++saveCount_;
    return true;
}

std::filesystem::path MemoryPreferenceStore::CopyAside(std::string_view label, const DateTime& now) {
    if (failCopies_) return {};
    const std::string base = "prefs." + std::string(label) + "-" + AsideFile::Stamp(now);
    std::filesystem::path name = base;
    for (int n = 2;
         std::any_of(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.name == name; }); ++n)
        name = base + "-" + std::to_string(n);
    copies_.push_back({name, saved_});
    return name;
}

}  // namespace engine
