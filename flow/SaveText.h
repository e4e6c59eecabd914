// A saved game as one line of text that survives a chat message: the export's JSON compressed,
// in base64, behind a short prefix and followed by a checksum. Reading one back refuses any text
// that is not whole before the record's own checks see it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// Static helpers only. The text is "VANTREL1:<base64 of the zlib-compressed JSON>:<CRC-32 of the
// JSON, 8 hex digits>". Spaces and line breaks a chat program adds are ignored when reading.
class SaveText {
public:
    static constexpr std::string_view PREFIX = "VANTREL1:";
    // A record of the largest size the import takes, compressed as badly as can be, in base64:
    // anything longer is refused before a byte of it is decoded.
    static constexpr std::size_t MAX_TEXT = 2 * 1024 * 1024;

    enum class Problem {
        None,
        Empty,        // nothing was pasted
        TooLong,      // longer than MAX_TEXT
        NotSaveText,  // no prefix
        Damaged,      // not three parts, not base64, or not a whole compressed stream
        TooLarge,     // expands past the largest record the import takes
        Checksum,     // decoded whole, but not what was copied
    };

    static std::string Encode(std::string_view json);

    struct Decoded {
        std::string json;  // set when problem is None
        Problem problem = Problem::None;
    };
    static Decoded Decode(std::string_view text);

    // The base64 and checksum steps on their own, for tests that build hostile texts.
    static std::string Base64(std::string_view bytes);
    static std::optional<std::string> FromBase64(std::string_view text);
    static std::string Checksum(std::string_view json);
};

}  // namespace vantrel
