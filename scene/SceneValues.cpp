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
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Line("Scene values: " + file.string() + " is not a JSON object; using built-in defaults");
        return SceneValues(nlohmann::json::object());
    }
    return SceneValues(std::move(root));
}

}  // namespace scene
