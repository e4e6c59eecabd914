#include "engine/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryPreferenceStore, KeepsValuesAndSavesOnlyWhatChanged) {
    engine::MemoryPreferenceStore store;
    EXPECT_FALSE(store.HasKey(u"sc"));
    EXPECT_EQ(store.GetString(u"sc"), u"");
    EXPECT_EQ(store.GetString(u"sc", u"none"), u"none");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.saveCount(), 0) << "nothing to write";

    const std::u16string odd{u'a', char16_t(0xD800), u'\0', char16_t(0xFFFF)};  // not valid UTF-16
    store.SetString(odd, odd);
    store.SetString(u"sc", u"first");
    EXPECT_TRUE(store.HasKey(odd));
    EXPECT_EQ(store.GetString(odd), odd);
    EXPECT_TRUE(store.savedValues().empty()) << "nothing is permanent before Save";
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_EQ(store.savedValues().at(u"sc"), u"first");

    store.SetString(u"sc", u"first");
    EXPECT_FALSE(store.HasUnsavedChanges()) << "the same value again is no change";
    store.DeleteKey(u"sc");
    store.DeleteKey(u"never there");
    EXPECT_FALSE(store.HasKey(u"sc"));
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());

    // A restart finds what was saved.
    const engine::MemoryPreferenceStore restarted(store.savedValues());
    EXPECT_FALSE(restarted.HasKey(u"sc"));
    EXPECT_EQ(restarted.GetString(odd), odd);
    EXPECT_FALSE(restarted.HasUnsavedChanges());
}

}  // namespace
