// The ranges every member of a saved record lies in when the game wrote it: what an imported
// record must meet, what the load repairs in a stored one, and whether a record's earnings stay
// within what a double can hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/GameController.h"
#include "flow/RecordJson.h"
#include "flow/SaveClass.h"

namespace vantrel {

// Static helpers only, shared by `save import`, the load and the fuzz target. The ranges are those
// the game itself can reach, so that every record it writes passes.
class RecordValidation {
public:
    // No price stays a finite number past level 5030 (the garage's; parts stop near 3150, the
    // bonus buildings near 3820), so no record the game writes holds a higher level. The bound
    // keeps the level loops of the yields short; the earnings check below catches the levels
    // under it whose yields no double can hold.
    static constexpr int MAX_LEVEL = 10000;
    // The longest time away the load pays for: a rate must earn a finite amount over it.
    static constexpr double DAY_SECONDS = 86400.0;
    // The export's member for the ghost lap; the record reader ignores it, so an export stays a
    // record older versions read.
    static constexpr std::string_view GHOST_LAP_MEMBER = "ghostLap";

    struct Problem {
        std::string member;  // "Stats.totalRPEarned"; empty when the text as a whole is refused
        // One line: "Stats.totalRPEarned is -5: must be a finite number, not negative", or for the
        // whole text what it is: "is not a saved game record".
        std::string text;
    };

    // Every member of a record's JSON that the record knows, against its range and kind; the
    // first that fails, in the record's order. Members it does not know are not checked.
    static std::optional<Problem> CheckMembers(const record::Json& json);
    // Gives every known member the load cannot use (not finite, of the wrong kind, a level beyond
    // MAX_LEVEL, a value no enumeration has) the value of a new record, in place, and says which.
    // Year, reset bonus and year multiplier keep the values the load itself migrates.
    static std::vector<Problem> Repair(record::Json& json);
    // A ghost lap as the export writes it: [time, distance] pairs, finite and not negative, times
    // rising. Fills `lap` when it passes.
    static std::optional<Problem> CheckGhostLap(const record::Json& json, GhostLap& lap);
    // Whether the balances and every yield of the record, over a day, stay finite: a day of the
    // saved rates on top of the balances, and the rates its levels and bonuses give. Builds a
    // small world of its own, which a running game beside it neither hears nor feels.
    static std::optional<Problem> CheckEarnings(const SaveClass& record);

    struct Import {
        record::Json json;  // the file's JSON, when it is one
        SaveClass record;
        std::optional<GhostLap> ghostLap;  // the export's ghost lap, when it has one
        std::optional<Problem> problem;    // set: the file must not be imported
    };
    // All of the above for a file to import.
    static Import CheckImport(std::string_view text);
};

}  // namespace vantrel
