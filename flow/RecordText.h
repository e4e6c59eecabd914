// The guards a saved record's text passes before the JSON parser sees it: a bound on its size and
// nesting, numbers beyond a double confined to their own member, and members named twice.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "flow/RecordJson.h"

namespace vantrel {

// Static helpers only; used for the stored records, the ghost lap and imported files alike.
class RecordText {
public:
    // A record is about 5 KB as exported, 100 KB with the ghost lap of a long race.
    static constexpr std::size_t MAX_BYTES = 1024 * 1024;
    // A record nests three deep (the record, its quest data, the quest), the ghost lap three.
    static constexpr int MAX_DEPTH = 64;

    struct Parsed {
        record::Json json;     // discarded when the text is no JSON or fails a guard
        std::string problem;   // why, when discarded: "nests deeper than 64 levels"
        std::string repeated;  // the first member named twice in one object ("Stats.taps"), if any
    };

    // Parses a text that passed the guards. The parser refuses a whole text for one number beyond
    // a double (1e999); such a number is read as a marked text instead, so that it costs only its
    // own member: see OverflowedNumber.
    static Parsed Parse(std::string_view text);

    // The number as written, when `value` holds one that was beyond a double.
    static std::optional<std::string> OverflowedNumber(const record::Json& value);
};

}  // namespace vantrel
