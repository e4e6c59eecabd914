// Upper-casing of UTF-8 texts in the scripts the game is translated into: Latin (with its
// Western, Central European and Turkish letters), Greek and Cyrillic. Scripts without case
// (Korean, Chinese) pass through untouched.
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct TextCase {
    // Letters with a one-letter capital are mapped; others (ß, malformed bytes) are kept as they
    // are, so the text never grows or loses a character. With a Turkish or Azerbaijani
    // `languageCode`, the dotted i becomes the dotted capital İ.
    static std::string ToUpper(std::string_view utf8, std::string_view languageCode = "");
};

}  // namespace engine
