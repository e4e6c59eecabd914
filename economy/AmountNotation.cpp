/*
 * Maps notations to their stored names and back through one table, and looks up the current
 * world's choice.
 */
#include "economy/AmountNotation.h"

#include <array>
#include <utility>

#include "engine/core/World.h"

namespace vantrel {

namespace {

// The names are what gets persisted, so renaming one makes choices saved under it unknown. Suffix
// stays first because NotationName falls back to entry 0.
constexpr std::array<std::pair<NumberNotation, std::string_view>, 3> kNames = {{
    {NumberNotation::Suffix, "suffix"},
    {NumberNotation::Scientific, "scientific"},
    {NumberNotation::Engineering, "engineering"},
}};

}  // namespace

std::string_view NotationName(NumberNotation notation) {
    for (const auto& [value, name] : kNames)
        if (value == notation) return name;
    return kNames[0].second;
}

std::optional<NumberNotation> NotationFromName(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (known == name) return value;
    // An unknown name gives nothing instead of a default, so the caller decides.
    return std::nullopt;
}

NumberNotation AmountNotation::Current() {
    // Found, not made: a world whose player never chose keeps the default without a system.
    const engine::World* world = engine::World::Current();
    const AmountNotation* chosen = world != nullptr ? world->FindSystem<AmountNotation>() : nullptr;
    return chosen != nullptr ? chosen->notation : NumberNotation::Suffix;
}

}  // namespace vantrel
