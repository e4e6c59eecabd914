/*
 * Turns a game's JSON into one line of text and back. Encode compresses it with zlib, writes the
 * bytes as base64 and appends the CRC-32 of the JSON as it was before compression. Decode undoes
 * this in reverse: it drops white space, checks the prefix and colons, unpacks the base64,
 * inflates under a size limit and compares the checksum last. The first failure ends the work with
 * a Problem and an empty json. No state is kept between calls.
 */
#include "flow/SaveText.h"

#include <zlib.h>

#include <array>
#include <cstdio>

#include "flow/RecordText.h"

namespace vantrel {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the character's place in ALPHABET, 0 to 63, or -1 for anything else. '=' counts as
// anything else, which is how FromBase64 refuses padding in the first two places of a group.
int Sextet(char c) {
    const auto at = ALPHABET.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Inflates at most `limit` bytes; a stream that would give more, or ends early, is refused.
SaveText::Decoded Inflate(const std::string& packed, std::size_t limit) {
    SaveText::Decoded result;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        result.problem = SaveText::Problem::Damaged;
        return result;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::array<char, 16384> chunk{};
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // avail_out is what zlib left unused: 6384 left of 16384 means 10000 new bytes. The limit
        // is tested before they are appended, so json never grows past it.
        const std::size_t produced = chunk.size() - stream.avail_out;
        if (result.json.size() + produced > limit) {
            result.problem = SaveText::Problem::TooLarge;
            break;
        }
        result.json.append(chunk.data(), produced);
        // No progress with input left is a stream that cannot go on.
        if (status == Z_BUF_ERROR || (status == Z_OK && produced == 0 && stream.avail_in == 0)) break;
    }
    // Bytes after the stream's end are not part of what was copied.
    if (result.problem == SaveText::Problem::None && (status != Z_STREAM_END || stream.avail_in != 0))
        result.problem = SaveText::Problem::Damaged;
    inflateEnd(&stream);
    if (result.problem != SaveText::Problem::None) result.json.clear();
    return result;
}

}  // namespace

std::string SaveText::Base64(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast keeps a byte of 0x80 or more from turning negative where char is signed, which
        // would set bits belonging to its neighbours. A lone 'M' (0x4D) makes the group 0x4D0000,
        // whose sextets 19 and 16 give "TQ==".
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        text += ALPHABET[(group >> 18) & 63];
        text += ALPHABET[(group >> 12) & 63];
        text += left > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        text += left > 2 ? ALPHABET[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> SaveText::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int padding = (text[i + 3] == '=') + (text[i + 2] == '=');
        // Padding may stand only at the end of the last group, as "xxx=" or "xx=="; a '=' followed
        // by another character is refused.
        if (padding > 0 && (!last || (padding == 1 && text[i + 2] == '='))) return std::nullopt;
        std::uint32_t group = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const int value = Sextet(text[i + static_cast<std::size_t>(k)]);
            if (value < 0) return std::nullopt;
            // The reverse of Base64: for "TQ==", 19 << 18 | 16 << 12 is 0x4D0000, and with two
            // padding characters only the top byte, 'M', is kept.
            group |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
        }
        bytes += static_cast<char>((group >> 16) & 0xFF);
        if (padding < 2) bytes += static_cast<char>((group >> 8) & 0xFF);
        if (padding < 1) bytes += static_cast<char>(group & 0xFF);
    }
    return bytes;
}

std::string SaveText::Checksum(std::string_view json) {
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(json.data()),
                            static_cast<uInt>(json.size()));
    // Eight digits and the terminating zero. Short values are padded because Decode takes exactly
    // eight characters, and its comparison expects the letters in lower case.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08lx", static_cast<unsigned long>(crc & 0xFFFFFFFFUL));
    return hex;
}

std::string SaveText::Encode(std::string_view json) {
    uLongf size = compressBound(static_cast<uLong>(json.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(json.data()),
              static_cast<uLong>(json.size()), Z_BEST_COMPRESSION);
    // compress2 has set size to the length really used. Spare bytes from the bound would follow
    // the stream's end, and Inflate refuses those.
    packed.resize(size);
    return std::string(PREFIX) + Base64(packed) + ":" + Checksum(json);
}

SaveText::Decoded SaveText::Decode(std::string_view text) {
    Decoded result;
    if (text.size() > MAX_TEXT) {
        result.problem = Problem::TooLong;
        return result;
    }
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) compact += c;
    if (compact.empty()) {
        result.problem = Problem::Empty;
        return result;
    }
    if (!compact.starts_with(PREFIX)) {
        result.problem = Problem::NotSaveText;
        return result;
    }
    // With the prefix, a missing checksum is a text cut short.
    const auto second = compact.find(':', PREFIX.size());
    // The search starts behind the prefix's own colon. Base64 holds no colon, so exactly one more
    // may follow: the one before the checksum.
    if (second == std::string::npos || compact.find(':', second + 1) != std::string::npos) {
        result.problem = Problem::Damaged;
        return result;
    }
    const std::string_view body = std::string_view(compact).substr(PREFIX.size(), second - PREFIX.size());
    const std::string_view checksum = std::string_view(compact).substr(second + 1);
    const std::optional<std::string> packed = FromBase64(body);
    if (!packed || checksum.size() != 8) {
        result.problem = Problem::Damaged;
        return result;
    }
    result = Inflate(*packed, RecordText::MAX_BYTES);
    if (result.problem == Problem::None && Checksum(result.json) != checksum) {
        result.json.clear();
        result.problem = Problem::Checksum;
    }
    return result;
}

}  // namespace vantrel
