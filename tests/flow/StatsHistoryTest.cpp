// The history behind the statistics graphs: bounded after a year of play, every sample the exact
// mean of the play it covers after any merging, saved and read back with the record, and a
// damaged history dropped on its own.
#include "flow/StatsHistory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "flow/RecordText.h"
#include "flow/RecordValidation.h"
#include "flow/SaveClass.h"

namespace vantrel {
namespace {

using Range = StatsHistory::Range;
using Values = StatsHistory::Values;
using record::Json;

constexpr Range kRanges[] = {Range::Hour, Range::Day, Range::Career};
constexpr double kYear = 365.0 * 86400.0;

// A stretch of play at constant values, as the accrual hands them over.
struct Piece {
    double seconds;
    Values values;
};

// Irregular stretches (so that they straddle every sample boundary) of values that climb from 1
// to 1e30 over `total` seconds with a wobble, each series its own.
std::vector<Piece> Play(double total, double meanStep) {
    std::vector<Piece> pieces;
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>(seed >> 8) / static_cast<double>(1u << 24);
    };
    for (double t = 0; t < total;) {
        const double seconds = std::min(meanStep * (0.2 + 1.6 * next()), total - t);
        const double decades = 30.0 * t / total;
        Values values{};
        for (size_t s = 0; s < values.size(); ++s)
            values[s] = std::pow(10.0, decades * (1.0 - 0.1 * static_cast<double>(s))) * (1.0 + next());
        pieces.push_back({seconds, values});
        t += seconds;
    }
    return pieces;
}

StatsHistory Fed(const std::vector<Piece>& pieces) {
    StatsHistory history;
    for (const Piece& piece : pieces) history.Add(piece.seconds, piece.values);
    return history;
}

// The exact mean of series `s` over [from, to) seconds of the play.
double MeanOver(const std::vector<Piece>& pieces, size_t s, double from, double to) {
    double sum = 0, t = 0;
    for (const Piece& piece : pieces) {
        const double a = std::max(t, from), b = std::min(t + piece.seconds, to);
        if (b > a) sum += piece.values[s] * (b - a);
        t += piece.seconds;
    }
    return sum / (to - from);
}

TEST(StatsHistory, AYearOfPlayStaysWithinItsBoundsAndAFewKilobytes) {
    const StatsHistory history = Fed(Play(kYear, 61.0));
    EXPECT_NEAR(history.Played(), kYear, 1e-3);
    EXPECT_EQ(history.Of(Range::Hour).samples.size(), 60u);
    EXPECT_EQ(history.Of(Range::Day).samples.size(), 96u);
    const StatsHistory::Tier& career = history.Of(Range::Career);
    EXPECT_GE(career.samples.size(), 32u);
    EXPECT_LT(career.samples.size(), 64u);
    EXPECT_GE(career.span * static_cast<double>(career.samples.size()), kYear / 2);
    // Saved with values of 1e30 and more, whose texts are the longest.
    const std::string saved = StatsHistory::ToJson(history).dump();
    EXPECT_LT(saved.size(), 10u * 1024u) << saved.size() << " bytes";
}

TEST(StatsHistory, EverySampleIsTheMeanOfThePlayItCoversAfterAnyMerging) {
    // Three days and a bit: the hour and the day rings have dropped their oldest, the career
    // has merged its neighbours seven times.
    const std::vector<Piece> pieces = Play(3.3 * 86400.0, 37.0);
    const StatsHistory history = Fed(pieces);
    const double played = history.Played();
    for (Range range : kRanges) {
        const StatsHistory::Tier& tier = history.Of(range);
        SCOPED_TRACE(static_cast<int>(range));
        ASSERT_FALSE(tier.samples.empty());
        const double pendingStart = played - tier.filled;

        const auto n = static_cast<double>(tier.samples.size());
        for (size_t i = 0; i < tier.samples.size(); ++i) {
            const double from = pendingStart - (n - static_cast<double>(i)) * tier.span;
            for (size_t s = 0; s < Values().size(); ++s) {
                const double expected = MeanOver(pieces, s, from, from + tier.span);
                ASSERT_NEAR(tier.samples[i][s], expected, expected * 1e-9) << "sample " << i << " series " << s;
            }
        }
        for (size_t s = 0; s < Values().size() && tier.filled > 0; ++s) {
            const double expected = MeanOver(pieces, s, pendingStart, played);
            EXPECT_NEAR(tier.pending[s], expected, expected * 1e-9) << "pending, series " << s;
        }
    }
    EXPECT_EQ(history.Of(Range::Career).span, 60.0 * 128);
}

TEST(StatsHistory, TheCareerMergesNeighboursWhenFull) {
    StatsHistory history;
    for (int minute = 0; minute < 64; ++minute) {
        const double v = minute;
        history.Add(60.0, {v, 2 * v, 3 * v, 4 * v});
    }
    const StatsHistory::Tier& career = history.Of(Range::Career);
    ASSERT_EQ(career.samples.size(), 32u);
    EXPECT_EQ(career.span, 120.0);
    EXPECT_EQ(career.samples[0], (Values{0.5, 1.0, 1.5, 2.0}));
    EXPECT_EQ(career.samples[31], (Values{62.5, 125.0, 187.5, 250.0}));
    // The hour keeps the last sixty minutes, one by one.
    ASSERT_EQ(history.Of(Range::Hour).samples.size(), 60u);
    EXPECT_EQ(history.Of(Range::Hour).samples.front()[0], 4.0);
    EXPECT_EQ(history.Of(Range::Hour).samples.back()[0], 63.0);
}

TEST(StatsHistory, BrokenValuesAndAbsurdStretchesNeitherPoisonNorHang) {
    StatsHistory history;
    const double inf = std::numeric_limits<double>::infinity();
    history.Add(30.0, {std::nan(""), -5.0, inf, 7.0});
    history.Add(std::nan(""), {1, 1, 1, 1});
    history.Add(-10.0, {1, 1, 1, 1});
    history.Add(inf, {2, 2, 2, 2});   // counts as a day
    history.Add(1e300, {3, 3, 3, 3});  // and so does this
    EXPECT_NEAR(history.Played(), 30.0 + 2 * 86400.0, 1e-6);
    EXPECT_EQ(history.Of(Range::Hour).samples.back(), (Values{3, 3, 3, 3}));
    const StatsHistory::Tier& career = history.Of(Range::Career);
    EXPECT_LT(career.samples.size(), 64u);
    // The first minute's means: the not-a-number and the negative as 0, the infinity as the
    // largest double (halved by its 30 s share), never a number the save cannot write.
    const std::string saved = StatsHistory::ToJson(history).dump();
    EXPECT_EQ(saved.find("null"), std::string::npos) << saved;
    const auto read = StatsHistory::FromJson(Json::parse(saved));
    ASSERT_TRUE(read);
    EXPECT_NEAR(read->Played(), history.Played(), 1e-6);
}

TEST(StatsHistory, ARecordRoundTripKeepsTheHistoryAndAnOldOneStartsEmpty) {
    SaveClass record;
    record.RP = 42;
    record.stats.history = Fed(Play(2.5 * 86400.0, 13.0));
    const std::string text = record.ToJson();
    const auto read = SaveClass::FromJson(text);
    ASSERT_TRUE(read);
    for (Range range : kRanges) {
        const StatsHistory::Tier& before = record.stats.history.Of(range);
        const StatsHistory::Tier& after = read->stats.history.Of(range);
        EXPECT_EQ(after.span, before.span);
        EXPECT_EQ(after.filled, before.filled);
        ASSERT_EQ(after.samples.size(), before.samples.size());
        for (size_t i = 0; i < before.samples.size(); ++i)
            for (size_t s = 0; s < Values().size(); ++s)
                ASSERT_NEAR(after.samples[i][s], before.samples[i][s], before.samples[i][s] * 5e-4);
    }
    // Rounded once, it is written the same ever after.
    EXPECT_EQ(read->ToJson(), text);

    Json old = Json::parse(text);
    old["Stats"].erase("history");
    const auto fromOld = SaveClass::FromJson(old.dump());
    ASSERT_TRUE(fromOld);
    EXPECT_TRUE(fromOld->stats.history.Empty());
    EXPECT_EQ(fromOld->stats.history, StatsHistory());
    EXPECT_EQ(fromOld->RP, 42);
}

// A record the game wrote with a history, damaged in one place of the history.
TEST(StatsHistory, ADamagedHistoryIsDroppedAndTheRestOfTheRecordLoads) {
    SaveClass written;
    written.RP = 42;
    // What a new game writes, so that an import's checks pass but for the history.
    written.resetBonus = 1;
    written.yearMultiplier = 1;
    written.year = 2016;
    written.stats.taps = 7;
    written.stats.history = Fed(Play(2 * 86400.0, 30.0));
    const Json good = Json::parse(written.ToJson());
    struct Case {
        const char* what;
        std::string (*damage)(Json& history);  // returns a text to splice in, or "" to use the JSON
    };
    const Case cases[] = {
        {"a huge count", [](Json& h) {
             Json& samples = h["tiers"][0]["samples"];
             for (int i = 0; i < 20000; ++i) samples.push_back(samples[0]);  // within a record's size
             return std::string();
         }},
        {"one sample past the ring", [](Json& h) {
             h["tiers"][1]["samples"].push_back(h["tiers"][1]["samples"][0]);
             return std::string();
         }},
        {"a career as long as its capacity", [](Json& h) {
             Json& samples = h["tiers"][2]["samples"];
             while (samples.size() < 64) samples.push_back(samples[0]);
             return std::string();
         }},
        {"a number beyond a double", [](Json& h) {
             h["tiers"][0]["samples"][3][2] = "@";
             return std::string("1e999");
         }},
        {"a negative value", [](Json& h) {
             h["tiers"][2]["pending"][1] = -1.0;
             return std::string();
         }},
        {"three values to a sample", [](Json& h) {
             h["tiers"][0]["samples"][0].erase(3);
             return std::string();
         }},
        {"a text for a value", [](Json& h) {
             h["tiers"][1]["samples"][5][0] = "NaN";
             return std::string();
         }},
        {"the hour's span changed", [](Json& h) {
             h["tiers"][0]["span"] = 61.0;
             return std::string();
         }},
        {"a career span no doubling gives", [](Json& h) {
             h["tiers"][2]["span"] = 180.0;
             return std::string();
         }},
        {"a full pending sample", [](Json& h) {
             h["tiers"][0]["filled"] = 60.0;
             return std::string();
         }},
        {"two tiers", [](Json& h) {
             h["tiers"].erase(1);
             return std::string();
         }},
        {"no pending", [](Json& h) {
             h["tiers"][2]["pending"] = nullptr;
             return std::string();
         }},
        {"not a history at all", [](Json& h) {
             h = 5;
             return std::string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json json = good;
        const std::string splice = c.damage(json["Stats"]["history"]);
        std::string text = json.dump();
        if (!splice.empty()) text.replace(text.find("\"@\""), 3, splice);

        std::vector<std::string> repaired;
        const auto read = SaveClass::FromJson(text, &repaired);
        ASSERT_TRUE(read);
        EXPECT_TRUE(read->stats.history.Empty());
        EXPECT_EQ(read->RP, 42);
        EXPECT_EQ(read->stats.taps, 7);
        ASSERT_EQ(repaired.size(), 1u);
        EXPECT_EQ(repaired[0].rfind("Stats.history is ", 0), 0u) << repaired[0];
        // An import of it is refused, naming the member.
        const auto problem = RecordValidation::CheckMembers(RecordText::Parse(text).json);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->member, "Stats.history");
    }
    // The undamaged record passes both.
    std::vector<std::string> repaired;
    ASSERT_TRUE(SaveClass::FromJson(good.dump(), &repaired));
    EXPECT_TRUE(repaired.empty());
    EXPECT_FALSE(RecordValidation::CheckMembers(good));
}

}  // namespace
}  // namespace vantrel
