// The notation the player chose for large amounts, which every displayed amount of one game uses.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/WorldSystem.h"

namespace engine {
class World;
}

namespace vantrel {

// Persisted by name (NotationName), never by value.
enum class NumberNotation {
    Suffix,       // 1.23AA: the game's letters (Extensions::ToGoodString)
    Scientific,   // 1.23e15
    Engineering,  // 123e12: the exponent a multiple of three
};

std::string_view NotationName(NumberNotation notation);
std::optional<NumberNotation> NotationFromName(std::string_view name);

// One per world, made on first use; the display options set it. Formatting without a world (tools,
// plain tests) uses the suffix scheme.
class AmountNotation final : public engine::WorldSystem {
public:
    explicit AmountNotation(engine::World& /*world*/) {}

    NumberNotation notation = NumberNotation::Suffix;

    // The current world's notation.
    static NumberNotation Current();
};

}  // namespace vantrel
