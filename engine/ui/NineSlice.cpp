/*
 * Turns a bordered image into at most nine textured rectangles. The Image overload of Cut brings
 * the drawn border to pixels and the sprite's border to texture units, then hands both to the
 * plain overload, which lays four cut lines along each axis and emits the cells between them.
 * Applies has to hold before the Image overload is called, since that one reads the sprite and its
 * texture directly.
 */
#include "engine/ui/NineSlice.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace engine {

namespace {

// Shrinks a pair of opposite corners that would not fit side by side.
void Fit(float& low, float& high, float room) {
    const float sum = low + high;
    if (sum <= room || sum <= 0.0f) return;
    // One factor for both keeps their ratio: 30 and 10 in a room of 20 become 15 and 5. A negative
    // room counts as zero.
    const float keep = std::max(room, 0.0f) / sum;
    low *= keep;
    high *= keep;
}

bool AnyPositive(Vector4 v) { return v.x > 0.0f || v.y > 0.0f || v.z > 0.0f || v.w > 0.0f; }

}  // namespace

int NineSlice::Cut(const Rect& area, Vector4 border, Vector4 uv, Vector4 uvBorder, Pieces& out) {
    float left = std::max(border.x, 0.0f), bottom = std::max(border.y, 0.0f);
    float right = std::max(border.z, 0.0f), top = std::max(border.w, 0.0f);
    Fit(left, right, area.width);
    Fit(bottom, top, area.height);
    const std::array<float, 4> xs{area.xMin(), area.xMin() + left, area.xMax() - right, area.xMax()};
    const std::array<float, 4> ys{area.yMin(), area.yMin() + bottom, area.yMax() - top, area.yMax()};
    // The texture cuts ignore any shrinking by Fit, so a smaller corner shows its whole picture
    // squeezed rather than cropped.
    const std::array<float, 4> us{uv.x, uv.x + uvBorder.x, uv.x + uv.z - uvBorder.z, uv.x + uv.z};
    // Texture rows run from the top, screen rows from the bottom: vs[i] is the row at ys[i].
    const std::array<float, 4> vs{uv.y + uv.w, uv.y + uv.w - uvBorder.y, uv.y + uvBorder.w, uv.y};
    int count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float width = xs[column + 1] - xs[column];
            const float height = ys[row + 1] - ys[row];
            // With a border on the left and right only, the top and bottom rows are flat and three
            // pieces remain.
            if (width <= 0.0f || height <= 0.0f) continue;
            out[static_cast<size_t>(count++)] = SlicedPiece{
                Rect{xs[column], ys[row], width, height},
                Vector4(us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1])};
        }
    }
    return count;
}

bool NineSlice::Applies(const Image& image) {
    return image.sprite && image.sprite->texture && AnyPositive(image.border) &&
           AnyPositive(image.sprite->border);
}

int NineSlice::Cut(const Image& image, const Rect& area, Vector2 scale, Pieces& out) {
    const Sprite& sprite = *image.sprite;
    const float w = static_cast<float>(sprite.texture->width());
    const float h = static_cast<float>(sprite.texture->height());
    const Vector4 pixels(image.border.x * scale.x, image.border.y * scale.y, image.border.z * scale.x,
                         image.border.w * scale.y);
    // Divided by the whole texture's size, not the sprite's part: 8 texels of a 64 wide texture
    // give 0.125.
    const Vector4 uvBorder(sprite.border.x / w, sprite.border.y / h, sprite.border.z / w,
                           sprite.border.w / h);
    return Cut(area, pixels, sprite.uvRect, uvBorder, out);
}

}  // namespace engine
