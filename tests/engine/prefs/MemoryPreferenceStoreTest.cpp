/*
 * Checks the store that keeps preferences in memory, with an inner record of what counts as
 * permanent. Set and delete calls change the current values, Save moves the changes into the saved
 * ones, and a new store built from the saved values plays the part of a restart. Saves can be made
 * to fail on demand, and batches join several saves into one commit.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

namespace {

TEST(MemoryPreferenceStore, KeepsValuesAndSavesOnlyWhatChanged) {
    engine::MemoryPreferenceStore store;
    EXPECT_FALSE(store.HasKey(u"sc"));
    EXPECT_EQ(store.GetString(u"sc"), u"");
    EXPECT_EQ(store.GetString(u"sc", u"none"), u"none");
    // A save with no changes succeeds but is not counted as a commit.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.saveCount(), 0) << "nothing to write";

    // Built from single units because the text holds a zero in the middle and a lone surrogate;
    // the store must treat keys and values as plain units and neither cut nor repair them.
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
    // Removing a key that is not there is allowed and has no effect.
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

namespace {

TEST(MemoryPreferenceStore, KeepsWriteOrdersAndFailsOnlyWhenTold) {
    engine::MemoryPreferenceStore store;
    store.SetString(u"sc", u"1");
    ASSERT_TRUE(store.Save());
    store.SetString(u"scAuto", u"2");
    store.FailSaves("disk full");
    // The commit fails as a whole: "scAuto" stays pending and gets no number, so the next
    // successful save gives it 2 and not 3.
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.saveProblem(), "disk full");
    EXPECT_EQ(store.WriteOrder(u"scAuto"), std::nullopt);
    // Ends the failing, as the successful Save on the next line shows.
    store.FailSaves("");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.saveProblem(), "");
    EXPECT_EQ(store.WriteOrder(u"sc"), 1);
    EXPECT_EQ(store.WriteOrder(u"scAuto"), 2) << "a failed save uses no number";

    const engine::MemoryPreferenceStore restarted(store.savedValues(), store.savedOrders());
    EXPECT_EQ(restarted.WriteOrder(u"scAuto"), 2);
    const auto now = *engine::DateTime::FromParts(2026, 12, 23, 11, 26, 56);
    engine::MemoryPreferenceStore copying(store.savedValues());
    EXPECT_EQ(copying.CopyAside("unreadable", now), "prefs.unreadable-20261223-112656");
    // The second copy falls in the same second, so its name gets a "-2" and the first copy is
    // kept.
    EXPECT_EQ(copying.CopyAside("unreadable", now), "prefs.unreadable-20261223-112656-2");
    EXPECT_EQ(copying.copies().at(1).values.at(u"sc"), u"1");
}

}  // namespace

namespace {

// Writers that each call Save inside a batch share the batch's one commit; only the outermost
// batch commits, and one that fails or is dropped leaves everything pending for the next Save.
TEST(MemoryPreferenceStore, ABatchJoinsTheSavesInsideItIntoOneCommit) {
    engine::MemoryPreferenceStore store;
    {
        engine::PreferenceStore::Batch outer(store);
        store.SetString(u"sc", u"record");
        {
            engine::PreferenceStore::Batch inner(store);
            store.SetString(u"leaderboards", u"scores");
            // Inside a batch this only promises the write. True does not yet mean permanent, as
            // the saved values are still empty further down.
            EXPECT_TRUE(store.Save()) << "taken, to go with the batch";
            EXPECT_TRUE(inner.Save());
        }
        EXPECT_EQ(store.saveCount(), 0) << "the outer batch is still open";
        EXPECT_TRUE(store.savedValues().empty());
        EXPECT_TRUE(outer.Save());
    }
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_EQ(store.savedValues().size(), 2u);
    // Both keys went out in the same commit, so they carry the same number.
    EXPECT_EQ(store.WriteOrder(u"sc"), store.WriteOrder(u"leaderboards"));

    store.FailSaves("disk full");
    {
        engine::PreferenceStore::Batch batch(store);
        store.SetString(u"sc", u"second");
        // Still true although saves are set to fail, since nothing is tried until the batch itself
        // saves; the failure appears there.
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(batch.Save());
    }
    store.FailSaves("");
    {
        // Goes out of scope without a Save, so its change stays pending and nothing is rolled
        // back.
        engine::PreferenceStore::Batch dropped(store);
        store.SetString(u"scAuto", u"third");
    }
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save()) << "no batch is left open";
    // One commit for the first batch and one for the save just made, which also carried the
    // "second" left over from the failed batch. The failed attempt is not counted.
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_EQ(store.savedValues().at(u"sc"), u"second");
    EXPECT_EQ(store.savedValues().at(u"scAuto"), u"third");
}

}  // namespace
