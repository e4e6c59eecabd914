#include "engine/ui/RoundedRectSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/render/Resources.h"

namespace engine {

namespace {

// Texels of plain middle between the corners: enough that linear filtering at the cuts samples
// only the straight edge.
constexpr int kMiddle = 4;

// Signed distance from a point to a rounded box centred at the origin: negative inside.
float BoxDistance(Vector2 p, Vector2 half, float radius) {
    const Vector2 q = glm::abs(p) - (half - Vector2(radius));
    return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// How much of a texel a shape covers, from the distance at its centre: a one-texel ramp.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

std::string Hex(Color c) {
    const auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return text;
}

// The colour of the texels a stretched middle samples, the ring round the border included (linear
// filtering reaches one texel out), if they are all alike; alpha -1 if not (a thick outline).
Color UniformMiddle(const std::vector<std::uint8_t>& rgba, int size, int radius) {
    const int from = std::max(radius - 1, 0), to = std::min(size - radius, size - 1);
    const auto at = [&](int x, int y) {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
    };
    const std::uint8_t* first = at(from, from);
    for (int y = from; y <= to; ++y)
        for (int x = from; x <= to; ++x)
            if (!std::equal(first, first + 4, at(x, y))) return Color(0.0f, 0.0f, 0.0f, -1.0f);
    return Color(first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f);
}

}  // namespace

std::string RoundedRectSprite::Path(const RoundedRectStyle& style) {
    return "UI/RoundedRect/r" + std::to_string(style.radius) + " o" + std::to_string(style.outline) + " " +
           Hex(style.fill) + " " + Hex(style.outlineColor);
}

std::shared_ptr<Sprite> RoundedRectSprite::Make(const RoundedRectStyle& style) {
    const int radius = std::max(style.radius, 1);
    const int outline = std::clamp(style.outline, 0, radius);
    const int size = 2 * radius + kMiddle;
    auto texture = std::make_shared<Texture>(size, size, colors::kClear);
    const Vector2 half(static_cast<float>(size) * 0.5f);
    const Color edge = outline > 0 ? style.outlineColor : style.fill;
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 p = Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - half;
            const float outer = Coverage(BoxDistance(p, half, static_cast<float>(radius)));
            // The fill's edge runs `outline` texels inside the outer one, with the radius shrunk alike.
            const float inner = outline > 0
                                    ? Coverage(BoxDistance(p, half - Vector2(static_cast<float>(outline)),
                                                           static_cast<float>(radius - outline)))
                                    : 1.0f;
            // Fill over outline, then cut by the outer shape, added up premultiplied.
            const Color fill = style.fill, ring = style.outlineColor;
            const float alpha = outer * (fill.a * inner + ring.a * (1.0f - inner));
            Color out = edge;
            if (alpha > 0.0f) {
                const float fw = outer * fill.a * inner, rw = outer * ring.a * (1.0f - inner);
                out = Color((fill.r * fw + ring.r * rw) / alpha, (fill.g * fw + ring.g * rw) / alpha,
                            (fill.b * fw + ring.b * rw) / alpha, alpha);
            } else {
                out.a = 0.0f;
            }
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4;
            const auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            };
            rgba[i] = byte(out.r);
            rgba[i + 1] = byte(out.g);
            rgba[i + 2] = byte(out.b);
            rgba[i + 3] = byte(out.a);
        }
    }
    const Color middle = UniformMiddle(rgba, size, radius);
    texture->SetPixels(std::move(rgba));
    auto sprite = std::make_shared<Sprite>();
    if (middle.a >= 0.0f) {
        sprite->middle = middle;
        sprite->middleVersion = texture->version();
    }
    sprite->name = Path(style);
    texture->name = sprite->name;
    // Made again from its style if ever needed: the window keeps only the GL copy.
    texture->releaseAfterUpload = true;
    sprite->texture = std::move(texture);
    const float border = static_cast<float>(radius);
    sprite->border = Vector4(border);
    return sprite;
}

std::shared_ptr<Sprite> RoundedRectSprite::Get(Resources& resources, const RoundedRectStyle& style) {
    const std::string path = Path(style);
    if (auto known = resources.Get<Sprite>(path)) return known;
    auto made = Make(style);
    resources.Add<Sprite>(path, made);
    return made;
}

}  // namespace engine
