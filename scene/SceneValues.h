// The tunable values of the game's scene, read from assets/scene.json.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

namespace scene {

// Read once when the scene is built. A missing or broken file gives every value its fallback,
// with one log line, so the game still starts.
class SceneValues {
public:
    static SceneValues Load(const std::filesystem::path& file);
    explicit SceneValues(nlohmann::json root) : root_(std::move(root)) {}

    // The value at a JSON pointer such as "/save/defaultPaint", or `fallback` when it is absent or
    // of another type.
    template <class T>
    T Get(std::string_view pointer, T fallback) const {
        const nlohmann::json::json_pointer at{std::string(pointer)};
        if (!root_.contains(at)) return fallback;
        const nlohmann::json& value = root_.at(at);
        if constexpr (std::is_same_v<T, bool>) {
            return value.is_boolean() ? value.get<bool>() : fallback;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return value.is_number() ? value.get<T>() : fallback;
        } else {
            return value.is_string() ? value.get<T>() : fallback;
        }
    }

private:
    nlohmann::json root_;
};

}  // namespace scene
