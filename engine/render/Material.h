// How a surface looks: a colour, an optional texture and named float properties. "_Opacity"
// below 1 (or a colour alpha below 1) draws the surface transparent, sorted back to front.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

// Shared by the renderers that use it; MeshRenderer::material() gives an object its own copy.
class Material {
public:
    static constexpr const char* kOpacity = "_Opacity";

    std::string name;
    Color color = colors::kWhite;
    std::shared_ptr<Texture> mainTexture;  // nullptr (or a missing texture) draws the colour alone
    bool unlit = false;                    // ignores the light: signs, glowing parts

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property, float fallback = 0.0f) const;
    bool HasProperty(const std::string& property) const { return floats_.count(property) != 0; }

    float opacity() const;  // "_Opacity" clamped to [0, 1], 1 when absent
    bool IsTransparent() const { return opacity() < 1.0f || color.a < 1.0f; }
    // The colour to draw with: alpha multiplied by the opacity.
    Color EffectiveColor() const;

private:
    std::map<std::string, float> floats_;
};

}  // namespace engine
