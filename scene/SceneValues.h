// The tunable values of the game's scene, read from assets/scene.json.
#pragma once

#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/math/Math.h"

namespace scene {

// Read once when the scene is built. A missing or broken file gives every value its fallback,
// with one log line, so the game still starts.
class SceneValues {
public:
    static SceneValues Load(const std::filesystem::path& file);
    explicit SceneValues(nlohmann::json root) : root_(std::move(root)) {}

    // The value at a JSON pointer such as "/save/defaultPaint", or `fallback` when it is absent or
    // of another type; a fallback is told in one log line, so a mistyped key shows.
    template <class T>
    T Get(std::string_view pointer, T fallback) const {
        const nlohmann::json* value = Find(pointer);
        if (value != nullptr) {
            if constexpr (std::is_same_v<T, bool>) {
                if (value->is_boolean()) return value->get<bool>();
            } else if constexpr (std::is_arithmetic_v<T>) {
                if (value->is_number()) return value->get<T>();
            } else {
                if (value->is_string()) return value->get<T>();
            }
        }
        LogFallback(pointer);
        return fallback;
    }

    // Whether there is a value at the pointer: for lists of any length, read until the first gap.
    bool Has(std::string_view pointer) const { return Find(pointer) != nullptr; }

    // The JSON at the pointer as it is (a list of records, say), or null when it is absent.
    nlohmann::json Json(std::string_view pointer) const;

    // [x, y, z]: positions and Euler angles.
    engine::Vector3 GetVector3(std::string_view pointer, engine::Vector3 fallback) const;
    // [minimum, maximum]: a range such as camera bounds; a reversed pair counts as broken.
    std::array<float, 2> GetRange(std::string_view pointer, std::array<float, 2> fallback) const;

private:
    const nlohmann::json* Find(std::string_view pointer) const;
    // Fills `out` from an array of that many numbers; false when the value is anything else.
    bool Numbers(std::string_view pointer, float* out, size_t count) const;
    static void LogFallback(std::string_view pointer);

    nlohmann::json root_;
};

}  // namespace scene
