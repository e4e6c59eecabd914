#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

bool MemoryPreferenceStore::Commit(const Values& values, const Keys& /*changed*/) {
    saved_ = values;
    ++saveCount_;
    return true;
}

}  // namespace engine
