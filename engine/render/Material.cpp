/*
 * Derives a material's drawn colour from its base colour and its named float properties.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

float Material::GetFloat(const std::string& property, float fallback) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

float Material::opacity() const { return std::clamp(GetFloat(kOpacity, 1.0f), 0.0f, 1.0f); }

// Alpha 0.8 at opacity 0.5 gives 0.4.
Color Material::EffectiveColor() const { return Color(color.r, color.g, color.b, color.a * opacity()); }

}  // namespace engine
