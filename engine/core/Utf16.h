// Conversions between UTF-8 (our strings) and 16-bit code units (what the preference store keeps).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Malformed UTF-8 becomes U+FFFD; characters beyond the first plane become surrogate pairs.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD, so any sequence of code units converts.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace engine
