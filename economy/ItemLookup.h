// Walks over the registry's arrays that parts, sponsors and the registry itself share.
#pragma once

#include <vector>

namespace vantrel {

// The first item whose `key` equals `value`, or nullptr.
template <class Item, class Key>
Item* FirstWith(const std::vector<Item*>& items, Key Item::*key, Key value) {
    for (Item* item : items)
        if (item->*key == value) return item;
    return nullptr;
}

// The unlock chain of parts and sponsors: true when every item whose `key` is below `own` has a
// level above 0, so the first item is always unlocked.
template <class Item, class Key>
bool EveryEarlierItemOwned(const std::vector<Item*>& items, Key Item::*key, Key own) {
    int earlier = 0;
    int owned = 0;
    for (const Item* item : items) {
        if (!(item->*key < own)) continue;
        ++earlier;
        if (item->Level() > 0) ++owned;
    }
    return earlier == owned;
}

}  // namespace vantrel
