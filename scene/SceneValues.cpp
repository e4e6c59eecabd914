/*
 * Holds a JSON object tree and hands out typed values from it by JSON pointer. Load puts an empty
 * object in place of a file it cannot use, so later lookups of named keys miss and callers get
 * their fallbacks. Lookups go through Find, and the getters log the pointer whenever they have to
 * fall back.
 */
#include "scene/SceneValues.h"

#include <fstream>

#include "engine/core/Log.h"

namespace scene {

SceneValues SceneValues::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Line("Scene values: cannot read " + file.string() + "; using built-in defaults");
        return SceneValues(nlohmann::json::object());
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the check
    // below catches.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Line("Scene values: " + file.string() +
                          " is not a JSON object; using built-in defaults");
        return SceneValues(nlohmann::json::object());
    }
    return SceneValues(std::move(root));
}

const nlohmann::json* SceneValues::Find(std::string_view pointer) const {
    // A pointer that is not well formed ("camera/x") finds nothing rather than throwing.
    if (!pointer.empty() && pointer.front() != '/') return nullptr;
    const nlohmann::json::json_pointer at{std::string(pointer)};
    // Asks contains first because at throws on a missing key. The address points into root_, so it
    // must not outlive this object.
    return root_.contains(at) ? &root_.at(at) : nullptr;
}

nlohmann::json SceneValues::Json(std::string_view pointer) const {
    const nlohmann::json* value = Find(pointer);
    if (value == nullptr) LogFallback(pointer);
    return value != nullptr ? *value : nlohmann::json();
}

// May leave `out` partly written on failure: [1, "a", 3] sets out[0], then returns false. Callers
// read it only after true.
bool SceneValues::Numbers(std::string_view pointer, float* out, size_t count) const {
    const nlohmann::json* value = Find(pointer);
    if (value == nullptr || !value->is_array() || value->size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!(*value)[i].is_number()) return false;
        out[i] = (*value)[i].get<float>();
    }
    return true;
}

engine::Vector3 SceneValues::GetVector3(std::string_view pointer, engine::Vector3 fallback) const {
    float xyz[3];
    if (Numbers(pointer, xyz, 3)) return {xyz[0], xyz[1], xyz[2]};
    LogFallback(pointer);
    return fallback;
}

std::array<float, 2> SceneValues::GetRange(std::string_view pointer, std::array<float, 2> fallback) const {
    std::array<float, 2> range{};
    if (Numbers(pointer, range.data(), 2) && range[0] <= range[1]) return range;
    LogFallback(pointer);
    return fallback;
}

void SceneValues::LogFallback(std::string_view pointer) {
    engine::Log::Line("Scene values: no usable " + std::string(pointer) + "; using the built-in value");
}

}  // namespace scene
