#include "flow/StatsHistory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace vantrel {

namespace {

using record::Json;

// A clock that jumps while the game runs (the player sets the date a year on) hands the
// accrual one long cycle: the graphs count at most a day of it.
constexpr double MAX_ADD_SECONDS = 86400.0;
// What is left of a stretch after splitting it at sample boundaries, when it is only the rounding
// of the subtraction: counted, it would leave a pending sample of a nanosecond.
constexpr double NEGLIGIBLE_SECONDS = 1e-6;

double Sanitised(double value) {
    if (std::isnan(value) || value < 0) return 0;
    if (std::isinf(value)) return std::numeric_limits<double>::max();
    return value;
}

// Four significant digits: "1.235e+25" rather than seventeen, for a value the graphs draw a
// few hundred pixels tall.
double Rounded(double value) {
    if (value == 0 || !std::isfinite(value)) return value;
    const std::string text = fmt::format("{:.3e}", value);
    double rounded = value;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounded);
    // The largest doubles round up past what a double holds: those keep their exact value.
    if (error != std::errc() || !std::isfinite(rounded)) return value;
    return rounded;
}

Json ValuesJson(const StatsHistory::Values& values) {
    Json json = Json::array();
    for (double value : values) json.push_back(Rounded(value));
    return json;
}

std::optional<StatsHistory::Values> ValuesFrom(const Json& json) {
    if (!json.is_array() || json.size() != StatsHistory::SERIES_COUNT) return std::nullopt;
    StatsHistory::Values values{};
    for (size_t i = 0; i < values.size(); ++i) {
        // A number beyond a double reads as a text and fails here too.
        if (!json[i].is_number()) return std::nullopt;
        const double value = json[i].get<double>();
        if (!std::isfinite(value) || value < 0) return std::nullopt;
        values[i] = value;
    }
    return values;
}

std::optional<double> NumberFrom(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number()) return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// The career's span is its first doubled a whole number of times, and never absurdly often.
bool CareerSpan(double span, double first) {
    if (!(span >= first && span <= StatsHistory::MAX_CAREER_SPAN)) return false;
    int exponent = 0;
    return std::frexp(span / first, &exponent) == 0.5;
}

}  // namespace

StatsHistory::StatsHistory() {
    for (size_t i = 0; i < tiers_.size(); ++i) {
        tiers_[i].span = RULES[i].firstSpan;
        tiers_[i].samples.reserve(static_cast<size_t>(RULES[i].capacity) + 1);
    }
}

void StatsHistory::Add(double seconds, const Values& values) {
    if (!(seconds > 0)) return;  // a clock set back, or not a number
    seconds = std::min(seconds, MAX_ADD_SECONDS);
    Values clean{};
    for (size_t i = 0; i < values.size(); ++i) clean[i] = Sanitised(values[i]);
    for (size_t i = 0; i < tiers_.size(); ++i) AddTo(tiers_[i], RULES[i], seconds, clean);
}

// The values hold for the whole stretch, so it splits exactly at the tier's sample boundaries.
// The pending means are running means: a weighted sum of values near the largest double would
// overflow where the mean does not.
void StatsHistory::AddTo(Tier& tier, const TierRule& rule, double seconds, const Values& values) {
    while (seconds > 0) {
        const double filled = tier.filled + seconds;
        const double part = filled < tier.span ? seconds : tier.span - tier.filled;
        const double weight = part / (tier.filled + part);
        for (size_t i = 0; i < values.size(); ++i) tier.pending[i] += (values[i] - tier.pending[i]) * weight;
        if (filled < tier.span) {
            tier.filled = filled;
            return;
        }
        seconds -= part;
        if (seconds < NEGLIGIBLE_SECONDS) seconds = 0;
        Push(tier, rule, tier.pending);
        tier.pending = {};
        tier.filled = 0;
        // Whole samples that would only push each other out of a full ring: keep the last ring's worth.
        const double ring = tier.span * rule.capacity;
        if (!rule.mergesWhenFull && seconds > ring) seconds = ring + std::fmod(seconds, tier.span);
    }
}

void StatsHistory::Push(Tier& tier, const TierRule& rule, const Values& values) {
    const auto capacity = static_cast<size_t>(rule.capacity);
    // A copied or loaded record holds only what it needs; the ring never grows past this.
    if (tier.samples.capacity() < capacity + 1) tier.samples.reserve(capacity + 1);
    tier.samples.push_back(values);
    ++tier.completed;
    if (!rule.mergesWhenFull) {
        if (tier.samples.size() > capacity) tier.samples.erase(tier.samples.begin());
        return;
    }
    if (tier.samples.size() < capacity) return;
    // Neighbours cover equal stretches: the mean of the pair is the mean of their stretch.
    for (size_t i = 0; i < capacity / 2; ++i) {
        const Values& a = tier.samples[2 * i];
        const Values& b = tier.samples[2 * i + 1];
        for (size_t s = 0; s < a.size(); ++s) tier.samples[i][s] = a[s] * 0.5 + b[s] * 0.5;
    }
    tier.samples.resize(capacity / 2);
    tier.span *= 2;
}

Json StatsHistory::ToJson(const StatsHistory& history) {
    Json tiers = Json::array();
    for (const Tier& tier : history.tiers_) {
        Json samples = Json::array();
        for (const Values& values : tier.samples) samples.push_back(ValuesJson(values));
        tiers.push_back(Json{{"span", tier.span},
                             {"filled", tier.filled},
                             {"pending", ValuesJson(tier.pending)},
                             {"samples", std::move(samples)}});
    }
    return Json{{"tiers", std::move(tiers)}};
}

std::optional<StatsHistory> StatsHistory::FromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto tiers = json.find("tiers");
    if (tiers == json.end() || !tiers->is_array() || tiers->size() != RANGE_COUNT) return std::nullopt;
    StatsHistory history;
    for (size_t t = 0; t < RULES.size(); ++t) {
        const Json& read = (*tiers)[t];
        const TierRule& rule = RULES[t];
        if (!read.is_object()) return std::nullopt;
        const auto span = NumberFrom(read, "span");
        const auto filled = NumberFrom(read, "filled");
        const auto pending = read.find("pending");
        const auto samples = read.find("samples");
        if (!span || !filled || pending == read.end() || samples == read.end()) return std::nullopt;
        const bool spanFits = rule.mergesWhenFull ? CareerSpan(*span, rule.firstSpan) : *span == rule.firstSpan;
        // The career merges on reaching its capacity, so it never holds that many.
        const size_t most = static_cast<size_t>(rule.capacity) - (rule.mergesWhenFull ? 1 : 0);
        if (!spanFits || *filled < 0 || *filled >= *span || !samples->is_array() || samples->size() > most)
            return std::nullopt;
        Tier& tier = history.tiers_[t];
        tier.span = *span;
        tier.filled = *filled;
        const auto pendingValues = ValuesFrom(*pending);
        if (!pendingValues) return std::nullopt;
        tier.pending = *pendingValues;
        for (const Json& sample : *samples) {
            const auto values = ValuesFrom(sample);
            if (!values) return std::nullopt;
            tier.samples.push_back(*values);
        }
    }
    return history;
}

bool operator==(const StatsHistory& a, const StatsHistory& b) {
    for (size_t i = 0; i < a.tiers_.size(); ++i) {
        const StatsHistory::Tier& x = a.tiers_[i];
        const StatsHistory::Tier& y = b.tiers_[i];
        if (x.span != y.span || x.filled != y.filled || x.pending != y.pending || x.samples != y.samples)
            return false;
    }
    return true;
}

}  // namespace vantrel
