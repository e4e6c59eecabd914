/*
 * Spoils chosen parts of a SQLite preference file so that tests can meet a damaged store. Some
 * helpers change raw bytes or the file's length, while others go through SQL to alter an entry or
 * to find the page worth spoiling. DamageValueOf and DamageFreeList keep their Raw connection in
 * an inner scope that must end before they touch the bytes, because its destructor is what brings
 * the main file up to date. Page numbers count from 1, so page n starts at (n - 1) * kPageSize.
 */
#include "tests/support/StoreDamage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

constexpr int kPageSize = 4096;

struct Raw {
    explicit Raw(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK); }
    ~Raw() {
        // Back into the main file, so the damage done to it afterwards is what SQLite reads.
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
};

void Overwrite(const fs::path& file, std::uintmax_t offset, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing contents; for writing alone, the
    // stream would empty the file first.
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << file;
}

// The first column of the first row; ?1 is `key` as stored bytes, or else `path` as text.
std::int64_t Number(sqlite3* db, const char* sql, const std::string& key = {}, const std::string& path = {}) {
    sqlite3_stmt* statement = nullptr;
    // Stays -1 when the statement cannot be prepared or yields no row, which the check below
    // reports.
    std::int64_t number = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        if (!key.empty())
            sqlite3_bind_blob(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (!path.empty()) sqlite3_bind_text(statement, 1, path.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) number = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    EXPECT_GE(number, 0) << sql << ": " << sqlite3_errmsg(db);
    return number;
}

}  // namespace

std::string StoredBytes(std::u16string_view text) {
    std::string bytes;
    // Two bytes for each UTF-16 unit, low byte first: u"A" (0x0041) becomes 41 00.
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// Inverts all eight bits, so the byte is sure to change. Reading it first also proves the offset
// lies inside the file, where a write past the end would lengthen it instead.
void FlipByte(const fs::path& file, std::uintmax_t offset) {
    std::string byte(1, '\0');
    {
        std::ifstream in(file, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(byte.data(), 1);
        ASSERT_TRUE(in.good()) << file << " has no byte " << offset;
    }
    byte[0] = static_cast<char>(~byte[0]);
    Overwrite(file, offset, byte);
}

// `offset` counts from the start of the match: bytes found at 8192 with offset 3 flip byte 8195. A
// second match, even an overlapping one, fails the test, since it would be unclear which copy was
// hit.
void FlipByteWithin(const fs::path& file, const std::string& bytes, std::size_t offset) {
    std::ifstream in(file, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(in), {}};
    const size_t at = contents.find(bytes);
    ASSERT_NE(at, std::string::npos) << "not in " << file;
    ASSERT_EQ(contents.find(bytes, at + 1), std::string::npos) << "more than once in " << file;
    FlipByte(file, at + offset);
}

void TruncateTo(const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); }

// `sql` takes the key as ?1, must return no rows and must change exactly one.
void RunOnEntry(const fs::path& file, std::u16string_view key, const char* sql) {
    Raw raw(file);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw.db, sql, -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(raw.db);
    const std::string bytes = StoredBytes(key);
    sqlite3_bind_blob(statement, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE) << sqlite3_errmsg(raw.db);
    EXPECT_EQ(sqlite3_changes(raw.db), 1) << "the entry is there";
    // Finalized before `raw` goes out of scope, because sqlite3_close refuses a connection with
    // statements still open.
    sqlite3_finalize(statement);
}

void DamageValueOf(const fs::path& file, std::u16string_view key) {
    std::int64_t page = -1;
    {
        Raw raw(file);
        ASSERT_EQ(Number(raw.db, "PRAGMA page_size"), kPageSize);
        // The entry's place among the table's cells, leaf by leaf in key order (dbstat's paths are
        // fixed-width, so they sort in tree order), names its first overflow page.
        const std::int64_t index = Number(
            raw.db, "SELECT count(*) FROM prefs WHERE rowid < (SELECT rowid FROM prefs WHERE key = ?1)",
            StoredBytes(key));
        sqlite3_stmt* leaves = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(raw.db,
                               "SELECT path, ncell FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf' "
                               "ORDER BY path",
                               -1, &leaves, nullptr),
            SQLITE_OK)
            << sqlite3_errmsg(raw.db);
        std::int64_t before = 0;
        std::string overflow;
        while (overflow.empty() && sqlite3_step(leaves) == SQLITE_ROW) {
            const std::int64_t cells = sqlite3_column_int64(leaves, 1);
            // `before` counts the cells of the leaves already passed. With leaves of 3 and 5
            // cells, index 4 skips the first and is cell 1 of the second, giving the suffix
            // 001+000000.
            if (index < before + cells) {
                char cell[32];
                std::snprintf(cell, sizeof cell, "%03llx+000000", static_cast<long long>(index - before));
                overflow = reinterpret_cast<const char*>(sqlite3_column_text(leaves, 0)) + std::string(cell);
            }
            before += cells;
        }
        sqlite3_finalize(leaves);
        ASSERT_FALSE(overflow.empty()) << "no such entry";
        page = Number(
            raw.db, "SELECT pageno FROM dbstat WHERE name = 'prefs' AND path = ?1 AND pagetype = 'overflow'",
            {}, overflow);
        // Changing the path's last digit from 0 to 1 names the second page of the same overflow
        // chain, which has to exist.
        ASSERT_GT(Number(raw.db, "SELECT count(*) FROM dbstat WHERE name = 'prefs' AND path = ?1", {},
                         overflow.substr(0, overflow.size() - 1) + "1"),
                  0)
            << "a value of one overflow page would read back garbled rather than fail";
    }
    // An overflow page begins with the number of the next one, so filling it with FF also points
    // the chain at a page that does not exist.
    Overwrite(file, static_cast<std::uintmax_t>(page - 1) * kPageSize, std::string(kPageSize, '\xFF'));
}

void DamageFreeList(const fs::path& file) {
    {
        Raw raw(file);
        // The large value spills over many pages, and deleting it puts them on the free list. The
        // one-byte key cannot clash with one from StoredBytes, whose lengths are even.
        ASSERT_EQ(sqlite3_exec(raw.db,
                               "INSERT INTO prefs (key, value) VALUES (x'00', zeroblob(100000));"
                               "DELETE FROM prefs WHERE key = x'00';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(raw.db);
    }
    std::string header(100, '\0');
    {
        std::ifstream in(file, std::ios::binary);
        in.read(header.data(), static_cast<std::streamsize>(header.size()));
    }
    // Goes through unsigned char because a signed char of 0x80 or more would widen with its high
    // bits set and spoil the number put together below.
    const auto byte = [&](int i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(header[static_cast<size_t>(i)]));
    };
    // The header holds the first free-list trunk page here, high byte first; zero means the list
    // is empty.
    const std::uint32_t trunk = byte(32) << 24 | byte(33) << 16 | byte(34) << 8 | byte(35);
    ASSERT_GT(trunk, 0u) << "the deleted entry left free pages";
    // Skips the trunk's link to the next one and sets its count of leaf pages to 65535, far more
    // than 4096 bytes can list. For trunk 7 the write lands at 6 * 4096 + 4 = 24580. The explicit
    // length keeps the leading zero bytes, at which a plain C string would end.
    Overwrite(file, static_cast<std::uintmax_t>(trunk - 1) * kPageSize + 4,
              std::string("\x00\x00\xFF\xFF", 4));
}

}  // namespace testsupport
