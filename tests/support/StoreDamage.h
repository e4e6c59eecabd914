// Small, exact damage to a preference store file on disk, for the tests of what the game does with
// a store it cannot read. Each works on a closed store whose journal has been written back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace testsupport {

// The bytes a key or value is kept as: code units, low byte first.
std::string StoredBytes(std::u16string_view text);

// Flips every bit of the byte at `offset`.
void FlipByte(const std::filesystem::path& file, std::uintmax_t offset);
// Flips the byte `offset` bytes into the one place where `bytes` occur in the file (a value's
// stored bytes, say); fails the test unless they occur exactly once.
void FlipByteWithin(const std::filesystem::path& file, const std::string& bytes, std::size_t offset);
void TruncateTo(const std::filesystem::path& file, std::uintmax_t size);
// Runs SQL on the file with `key` bound as ?1 (its stored bytes): to give an entry's value another
// type, say. Fails the test when the SQL does not run.
void RunOnEntry(const std::filesystem::path& file, std::u16string_view key, const char* sql);
// Overwrites the first page of the value's overflow chain with 0xFF bytes, so that reading that
// one entry fails with "database disk image is malformed" and every other entry still reads. The
// value must span at least two overflow pages (some 9,000 code units).
void DamageValueOf(const std::filesystem::path& file, std::u16string_view key);
// Leaves a free list (from a deleted entry) whose first trunk page claims 65,535 leaves: the file
// opens and reads, and the next write that needs a page fails as malformed.
void DamageFreeList(const std::filesystem::path& file);

}  // namespace testsupport
