// The career's history of the two rates and the two balances for the statistics graphs: samples
// of time played, kept in three bounded tiers so that a year of play stays a few kilobytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "flow/RecordJson.h"

namespace vantrel {

// Plain data saved with the statistics. Every sample holds the means of the four series over
// the stretch of play it covers; every sample of a tier covers the same stretch, so no times are
// stored. The tiers are fed the same play independently, each graph reads exactly one of them.
class StatsHistory {
public:
    enum class Series { RPPS, MPS, RP, Money };
    static constexpr int SERIES_COUNT = 4;
    using Values = std::array<double, SERIES_COUNT>;  // by Series

    enum class Range { Hour, Day, Career };
    static constexpr int RANGE_COUNT = 3;

    struct Tier {
        double span = 0;               // seconds of play each sample covers
        std::vector<Values> samples;   // oldest first
        Values pending{};              // the means over the sample still being filled
        double filled = 0;             // seconds of it so far, always below `span`
        std::uint64_t completed = 0;   // samples finished since this record was made; not saved

        // The play the tier has counted, in seconds: its samples and the pending part.
        double Seconds() const { return span * static_cast<double>(samples.size()) + filled; }
    };

    // The last hour a minute a sample, the last day a quarter of an hour a sample; the career
    // starts at a minute a sample and, once CAREER_CAPACITY samples are full, merges neighbours
    // into samples twice as long, so it always shows between half and all of that many.
    static constexpr double MINUTE = 60.0;
    static constexpr int HOUR_CAPACITY = 60;
    static constexpr double QUARTER_HOUR = 900.0;
    static constexpr int DAY_CAPACITY = 96;
    static constexpr int CAREER_CAPACITY = 64;
    // Past a span this long no play of a lifetime reaches, the record is not one the game wrote.
    static constexpr double MAX_CAREER_SPAN = MINUTE * 1099511627776.0;  // 2^40 minutes

    StatsHistory();

    // Counts `seconds` more of play at `values`. Values that are not finite or below zero count
    // as 0 (or the largest double for +infinity), so a broken rate never poisons the means.
    void Add(double seconds, const Values& values);

    const Tier& Of(Range range) const { return tiers_[static_cast<size_t>(range)]; }
    // All play counted, in seconds.
    double Played() const { return Of(Range::Career).Seconds(); }
    bool Empty() const { return Played() == 0; }

    // The saved form: {"tiers": [{"span", "filled", "pending", "samples": [[rpps, mps, RP, money], …]}]}
    // with four significant digits a value, which the graphs cannot tell from the exact means.
    static record::Json ToJson(const StatsHistory& history);
    // nullopt for anything the game could not have written: a tier too long, a span that is not
    // the tier's (or not a doubling of the career's first), a value not finite or below zero.
    static std::optional<StatsHistory> FromJson(const record::Json& json);
    static constexpr const char* RULE = "must be a history of samples as the game writes it";

    friend bool operator==(const StatsHistory& a, const StatsHistory& b);

private:
    struct TierRule {
        double firstSpan;
        int capacity;
        bool mergesWhenFull;  // the career: merge neighbours rather than drop the oldest
    };
    static constexpr std::array<TierRule, RANGE_COUNT> RULES = {
        TierRule{MINUTE, HOUR_CAPACITY, false}, TierRule{QUARTER_HOUR, DAY_CAPACITY, false},
        TierRule{MINUTE, CAREER_CAPACITY, true}};

    static void AddTo(Tier& tier, const TierRule& rule, double seconds, const Values& values);
    static void Push(Tier& tier, const TierRule& rule, const Values& values);

    std::array<Tier, RANGE_COUNT> tiers_;
};

}  // namespace vantrel
