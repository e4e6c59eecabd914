/*
 * Damages a preference store on disk and checks what salvage makes of it: the damaged file must
 * end up beside the old place under a new name with its bytes unchanged, and a fresh store must
 * hold the entries that could still be read. The parameterized test runs one sequence for its
 * cases: build a store in a scratch folder, damage it, record its bytes, confirm it no longer
 * opens, salvage it, then open the replacement. The bytes are recorded after the damage, since
 * that is the state salvage has to preserve. A separate test covers a name clash.
 */
#include "engine/prefs/StoreSalvage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;
using engine::StoreSalvage;
using testsupport::TempFolder;

// Fixed, because the tests spell out the time stamp that ends the set-aside name.
const engine::DateTime kNow = *engine::DateTime::FromParts(2026, 12, 23, 11, 26, 56);
// The order counts: a key's index plus one is its expected write order, so "record" at index 3
// must come back with order 4.
const char16_t* const kKeys[] = {u"sc", u"scAuto", u"scAuto2", u"record"};

// A file that can't be opened gives nullopt, not an empty string. Two absent journals therefore
// compare equal, while an absent and an empty one do not.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

// Records long enough to span several overflow pages, each telling its key apart.
std::u16string ValueOf(const std::u16string& key) { return key + std::u16string(12000, u'#') + key; }

// A store of the four keys, written one save each (write orders 1 to 4). With `lastInJournal`
// the files are taken while the store is still open, as a crash leaves them: the last save is then
// only in the write-ahead journal.
void MakeStore(const fs::path& folder, bool lastInJournal) {
    // The store is built in a folder of its own, so the caller's folder receives only the files
    // copied over.
    TempFolder source;
    {
        auto store = SqlitePreferenceStore::Open(source.path()).store;
        ASSERT_TRUE(store);
        for (const char16_t* key : kKeys) {
            store->SetString(key, ValueOf(key));
            ASSERT_TRUE(store->Save());
        }
        if (lastInJournal) {
            for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal"})
                fs::copy_file(source.path() / name, folder / name);
            // An empty journal would mean the last save had already reached the main file, and the
            // case would prove nothing about reading the journal.
            ASSERT_GT(fs::file_size(folder / "prefs.sqlite-wal"), 0u);
            return;
        }
    }
    // Reached only after the block has ended the store's life, so the main file is taken alone,
    // with no journal beside it.
    fs::copy_file(source.path() / "prefs.sqlite", folder / "prefs.sqlite");
}

struct DamageCase {
    const char* name;
    bool lastInJournal;
    std::function<void(const fs::path& file)> damage;
    std::vector<std::u16string> kept;  // the keys the new store holds, with their values and orders
};

class Salvage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Salvage, MovesTheFileAsideWholeAndKeepsEveryEntryThatStillReads) {
    TempFolder folder;
    const fs::path file = folder.path() / "prefs.sqlite";
    MakeStore(folder.path(), GetParam().lastInJournal);
    GetParam().damage(file);
    const auto original = ReadFile(file);
    const auto originalJournal = ReadFile(file.string() + "-wal");
    // Makes sure the damage really stops a normal open; otherwise the rest would be salvaging a
    // healthy store.
    ASSERT_EQ(SqlitePreferenceStore::Open(folder.path()).error, SqlitePreferenceStore::OpenError::Unreadable);

    const StoreSalvage::Result result = StoreSalvage::Salvage(file, kNow);
    EXPECT_TRUE(result.moved);
    EXPECT_EQ(result.problem, "");
    EXPECT_EQ(result.aside, folder.path() / "prefs.sqlite.unreadable-20261223-112656");
    EXPECT_EQ(ReadFile(result.aside), original) << "the damaged file is kept byte for byte";
    EXPECT_EQ(ReadFile(result.aside.string() + "-wal"), originalJournal) << "and its journal beside it";
    EXPECT_EQ(result.kept, GetParam().kept.size());

    auto opened = SqlitePreferenceStore::Open(folder.path());
    ASSERT_TRUE(opened.store) << opened.message;
    EXPECT_EQ(opened.store->values().size(), GetParam().kept.size());
    EXPECT_EQ(opened.store->unreadableEntries(), 0u);
    for (const std::u16string& key : GetParam().kept) {
        EXPECT_TRUE(opened.store->GetString(key) == ValueOf(key)) << "the value of a kept key is whole";
        // Orders are not renumbered when an entry is lost: without "scAuto", the other three keep
        // 1, 3 and 4.
        const auto position = std::find(std::begin(kKeys), std::end(kKeys), key) - std::begin(kKeys);
        EXPECT_EQ(opened.store->WriteOrder(key), position + 1) << "and it keeps its write order";
    }
    // No working copy may be left behind in the folder.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().find(".copy-"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Stores, Salvage,
    ::testing::Values(
        DamageCase{"SignatureByteFlipped",
                   false,
                   [](const fs::path& f) { testsupport::FlipByte(f, 3); },
                   {u"sc", u"scAuto", u"scAuto2", u"record"}},
        DamageCase{"SignatureFlippedWithTheLastSaveOnlyInTheJournal",
                   true,
                   [](const fs::path& f) { testsupport::FlipByte(f, 3); },
                   {u"sc", u"scAuto", u"scAuto2", u"record"}},
        DamageCase{"OneValueDamaged",
                   false,
                   [](const fs::path& f) { testsupport::DamageValueOf(f, u"scAuto"); },
                   {u"sc", u"scAuto2", u"record"}},
        DamageCase{"CutToOneByte", false, [](const fs::path& f) { testsupport::TruncateTo(f, 1); }, {}},
        DamageCase{"NotAStoreAtAll", false, [](const fs::path& f) { std::ofstream(f) << "my notes\n"; }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both files carry the same time stamp, so the second must take the "-2" suffix and the earlier
// one must keep its content.
TEST(StoreSalvage, AnAsideNameAlreadyTakenIsNeverReplaced) {
    TempFolder folder;
    const fs::path file = folder.Write("prefs.sqlite", "first damaged store");
    const fs::path earlier = folder.Write("prefs.sqlite.unreadable-20261223-112656", "an earlier one");
    const StoreSalvage::Result result = StoreSalvage::Salvage(file, kNow);
    EXPECT_EQ(result.aside, folder.path() / "prefs.sqlite.unreadable-20261223-112656-2");
    EXPECT_EQ(ReadFile(result.aside), "first damaged store");
    EXPECT_EQ(ReadFile(earlier), "an earlier one");
}

}  // namespace
