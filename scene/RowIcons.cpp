/*
 * Draws small square icons in code and registers each one under its path as a sprite that is
 * painted on first use. RegisterRowIcons gives every path a paint function; when one runs, Tiles
 * copies the model's background tile, a picture function draws over the copy, and ToSprite turns
 * the float pixels into a texture. Shapes are signed distances blended in call order, so later
 * shapes cover earlier ones. Parts with a paint job are drawn once in black and once in white,
 * then mixed into the wanted colour. The paint functions share one Tiles cache, which fills as
 * models are first needed.
 */
#include "scene/RowIcons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "economy/Constants.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "scene/CarPartArt.h"
#include "ui/UIController.h"

namespace scene {

namespace {

using C = vantrel::Constants;
// The picture functions use literal coordinates for a 64-pixel square, with y growing downwards.
// Changing the size alone would resize the tile and move its pips but leave the drawings as they
// are.
constexpr int N = kRowIconSize;
constexpr int MODELS = 6;
// The first year is the plain look; a picture for any other year gets the stripe.
constexpr std::array<int, 2> kYears = {2016, 2017};

// The pictures are drawn once per scene, so the maths stays plain: no std::hypot.
float Length(float x, float y) { return std::sqrt(x * x + y * y); }

struct Rgb {
    float r, g, b;
};
// Takes 0xRRGGBB and gives channels of 0..1: 0x2E9D5B becomes 46/255, 157/255 and 91/255, about
// 0.18, 0.62 and 0.36.
Rgb FromHex(unsigned hex) {
    return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f};
}

// A picture being drawn: straight RGBA in floats, shapes blended with their edge coverage so that
// they stay smooth when the row scales the icon.
class Painter {
public:
    // Starts fully transparent, so the first shape on a pixel keeps its pure colour and only its
    // coverage becomes the alpha.
    Painter() : pixels_(static_cast<size_t>(N * N), {0.0f, 0.0f, 0.0f, 0.0f}) {}

    // Coverage 0..1 of pixel (x, y) by a shape given as a signed distance (negative inside).
    template <class Distance>
    void Shape(float x0, float y0, float x1, float y1, Rgb colour, Distance distance) {
        // The bounds only limit which pixels are tested, with a pixel to spare for the soft edge.
        // Clamping them to the picture lets a shape reach past the border without writing outside
        // the buffer.
        const int minX = std::max(0, static_cast<int>(x0) - 1),
                  maxX = std::min(N - 1, static_cast<int>(x1) + 1);
        const int minY = std::max(0, static_cast<int>(y0) - 1),
                  maxY = std::min(N - 1, static_cast<int>(y1) + 1);
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x) {
                // The distance is taken at the pixel's centre and the edge is one pixel wide: -0.5
                // or less is full coverage, 0 is half, 0.5 or more is none. For a disc of radius 5
                // at (32, 28), pixel (36, 28) has its centre about 4.53 away, so the distance is
                // -0.47 and the coverage 0.97.
                const float coverage = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
                if (coverage > 0.0f) Blend(x, y, colour, coverage);
            }
    }
    void Disc(float cx, float cy, float r, Rgb colour) {
        Shape(cx - r, cy - r, cx + r, cy + r, colour,
              [=](float x, float y) { return Length(x - cx, y - cy) - r; });
    }
    // The radius is the outer one and the band grows inwards: radius 13 with width 3 covers 10 to
    // 13 from the centre.
    void Ring(float cx, float cy, float r, float width, Rgb colour) {
        Shape(cx - r, cy - r, cx + r, cy + r, colour, [=](float x, float y) {
            return std::abs(Length(x - cx, y - cy) - (r - width / 2)) - width / 2;
        });
    }
    // The half sizes are shrunk by the radius and the distance is grown back by it, which rounds
    // the corners without changing the outer size. Keep the radius to at most half the shorter
    // side; the wind tunnel's inner box, 18 high with radius 9, is exactly at that limit.
    void Box(float x0, float y0, float x1, float y1, Rgb colour, float radius = 0.0f) {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius,
                    hy = (y1 - y0) / 2 - radius;
        Shape(x0, y0, x1, y1, colour, [=](float x, float y) {
            const float dx = std::max(std::abs(x - cx) - hx, 0.0f),
                        dy = std::max(std::abs(y - cy) - hy, 0.0f);
            // Negative depth inside the shrunk box. Without it a box with radius 0 would have
            // distance 0 all over its interior and be painted at half coverage.
            const float inside = std::min(std::max(std::abs(x - cx) - hx, std::abs(y - cy) - hy), 0.0f);
            return Length(dx, dy) + inside - radius;
        });
    }
    // The width is the full thickness, and the ends are round because the nearest point is held to
    // the segment. The two ends must differ, since their squared distance is a divisor.
    void Line(float ax, float ay, float bx, float by, float width, Rgb colour) {
        Shape(std::min(ax, bx) - width, std::min(ay, by) - width, std::max(ax, bx) + width,
              std::max(ay, by) + width, colour, [=](float x, float y) {
                  const float vx = bx - ax, vy = by - ay;
                  // Position of the nearest point along the segment, 0 at the first end and 1 at
                  // the second.
                  const float t =
                      std::clamp(((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
                  return Length(x - ax - t * vx, y - ay - t * vy) - width / 2;
              });
    }
    void Triangle(float ax, float ay, float bx, float by, float cx, float cy, Rgb colour) {
        // Signed distance of (x, y) from the endless line through p and q; which side is positive
        // depends on the direction from p to q.
        const auto edge = [](float px, float py, float qx, float qy, float x, float y) {
            const float ex = qx - px, ey = qy - py;
            return ((x - px) * ey - (y - py) * ex) / Length(ex, ey);
        };
        // Clockwise or not, inside is where all three edges agree.
        const float sign = edge(ax, ay, bx, by, cx, cy) > 0 ? -1.0f : 1.0f;
        // The largest of the three edge distances is negative only when the point is inside all of
        // them. For corners (32, 6), (18, 32), (46, 32) the third corner lies at about +24.7 from
        // the first edge, so the sign becomes -1 and the inside turns negative.
        Shape(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}),
              colour, [=](float x, float y) {
                  return std::max({sign * edge(ax, ay, bx, by, x, y), sign * edge(bx, by, cx, cy, x, y),
                                   sign * edge(cx, cy, ax, ay, x, y)});
              });
    }

    // The picture in another paint: blending is linear in the paint's colour, so a picture drawn
    // with black paint and with white paint gives every other paint by interpolation.
    static Painter Repainted(const Painter& black, const Painter& white, Rgb paint) {
        // Both pictures must come from the same shapes and differ only in the paint. Their alpha
        // is then equal, so black's is used, and a pixel without paint has equal colours in both
        // and passes through unchanged. A pixel fully covered by paint goes from 0 to 1 and so
        // takes the paint's own colour.
        Painter out;
        for (size_t i = 0; i < out.pixels_.size(); ++i) {
            const Pixel& b = black.pixels_[i];
            const Pixel& w = white.pixels_[i];
            out.pixels_[i] = {b.r + paint.r * (w.r - b.r), b.g + paint.g * (w.g - b.g),
                              b.b + paint.b * (w.b - b.b), b.a};
        }
        return out;
    }

    std::shared_ptr<engine::Sprite> ToSprite(const std::string& name) const {
        std::vector<std::uint8_t> rgba(static_cast<size_t>(N * N * 4));
        // Channels stay within 0..1, so adding a half rounds them (std::lround costs far more).
        const auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
        // Four bytes a pixel in the order red, green, blue, alpha, row by row as in the float
        // buffer.
        for (size_t i = 0; i < pixels_.size(); ++i) {
            const Pixel& p = pixels_[i];
            rgba[i * 4 + 0] = byte(p.r);
            rgba[i * 4 + 1] = byte(p.g);
            rgba[i * 4 + 2] = byte(p.b);
            rgba[i * 4 + 3] = byte(p.a);
        }
        auto texture = std::make_shared<engine::Texture>(N, N);
        texture->SetPixels(std::move(rgba));
        texture->name = name;
        // Painted again from its path if ever needed: the window keeps only the GL copy.
        texture->releaseAfterUpload = true;
        return std::make_shared<engine::Sprite>(engine::Sprite{name, std::move(texture)});
    }

private:
    struct Pixel {
        float r, g, b, a;
    };
    // Puts a colour over the pixel with straight alpha: two layers of 0.5 give 0.5 and then 0.75.
    // The division by the new alpha needs it above 0, which Shape ensures by skipping pixels
    // without coverage.
    void Blend(int x, int y, Rgb c, float alpha) {
        Pixel& p = pixels_[static_cast<size_t>(y * N + x)];
        const float a = alpha + p.a * (1.0f - alpha);
        const auto mix = [&](float top, float below) {
            return (top * alpha + below * p.a * (1.0f - alpha)) / a;
        };
        // All the channels are worked out from the old pixel before the assignment replaces it,
        // although mix reads the pixel by reference.
        p = {mix(c.r, p.r), mix(c.g, p.g), mix(c.b, p.b), a};
    }
    std::vector<Pixel> pixels_;
};

// The tile of model m: its colour rises through the models as the parts do (grey, green, blue,
// purple, orange, gold), and m pips along the bottom say the number.
constexpr std::array<unsigned, MODELS> kModelColours = {0x5B6B82, 0x2E9D5B, 0x2F6FD6,
                                                        0x8A4FD8, 0xE07A1F, 0xE8B923};
const Rgb kInk = FromHex(0xF4F6FA);
const Rgb kDark = FromHex(0x1A1F2B);
const Rgb kSteel = FromHex(0xB8C2D0);

// Models count from 1 to MODELS. The dark box shows as a two-pixel border round the coloured one.
void Tile(Painter& p, int model) {
    const Rgb colour = FromHex(kModelColours[static_cast<size_t>(model - 1)]);
    p.Box(1, 1, N - 1, N - 1, kDark, 12);
    p.Box(3, 3, N - 3, N - 3, colour, 10);
    for (int i = 0; i < model; ++i) {
        // Centres the row of pips: model 3 starts at 24 and puts them at 24, 32 and 40, while
        // model 6 runs from 12 to 52.
        const float step = 8.0f, first = N / 2.0f - (model - 1) * step / 2;
        p.Disc(first + i * step, N - 8.5f, 2.6f, kInk);
    }
}

// The pictures of the parts, inside the tile above its pips (y 6 … 50), in `paint` where painted.
using Picture = void (*)(Painter&, Rgb paint);

void Tire(Painter& p, Rgb) {
    p.Disc(32, 28, 21, kDark);
    p.Ring(32, 28, 13, 3, kSteel);
    p.Disc(32, 28, 5, kSteel);
}
// Five parallel slanted strokes from y 12 down to 43.5, shared by both suspensions, which choose
// the width.
void Spring(Painter& p, float x0, float x1) {
    for (int i = 0; i < 5; ++i) p.Line(x0, 12 + i * 7.0f, x1, 15.5f + i * 7.0f, 3.5f, kInk);
}
void FrontSuspension(Painter& p, Rgb) {
    p.Line(32, 6, 32, 50, 4, kSteel);
    Spring(p, 22, 42);
}
void RearSuspension(Painter& p, Rgb) {
    p.Box(14, 6, 50, 11, kSteel, 2);
    p.Box(14, 45, 50, 50, kSteel, 2);
    Spring(p, 20, 44);
}
void Steering(Painter& p, Rgb) {
    p.Ring(32, 28, 21, 5, kInk);
    p.Disc(32, 28, 5, kInk);
    p.Line(32, 28, 13, 24, 4, kInk);
    p.Line(32, 28, 51, 24, 4, kInk);
    p.Line(32, 28, 32, 48, 4, kInk);
}
void Exhaust(Painter& p, Rgb) {
    p.Box(6, 30, 40, 42, kSteel, 3);
    p.Box(36, 27, 46, 45, kInk, 3);
    p.Disc(50, 20, 5, kInk);
    p.Disc(44, 12, 4, kInk);
    p.Disc(54, 9, 3, kInk);
}
void Electronics(Painter& p, Rgb) {
    for (int i = 0; i < 4; ++i) {
        const float at = 17 + i * 10.0f;
        p.Line(at, 7, at, 49, 3, kSteel);
        p.Line(9, at - 2, 55, at - 2, 3, kSteel);
    }
    // Drawn after the strokes, so that what shows of them is mainly their ends, as the chip's
    // pins.
    p.Box(15, 12, 49, 44, kDark, 3);
    p.Box(22, 19, 42, 37, kInk, 2);
}
void Cooling(Painter& p, Rgb) {
    p.Box(10, 8, 54, 48, kInk, 3);
    p.Box(14, 12, 50, 44, kDark, 2);
    for (int i = 0; i < 6; ++i) p.Line(18 + i * 5.6f, 14, 18 + i * 5.6f, 42, 2.5f, kSteel);
}
void Chasis(Painter& p, Rgb) {
    p.Line(12, 10, 52, 10, 4, kInk);
    p.Line(12, 46, 52, 46, 4, kInk);
    p.Line(12, 10, 12, 46, 4, kInk);
    p.Line(52, 10, 52, 46, 4, kInk);
    p.Line(12, 10, 52, 46, 4, kInk);
    p.Line(52, 10, 12, 46, 4, kInk);
}
void Fluids(Painter& p, Rgb) {
    p.Triangle(32, 6, 18, 32, 46, 32, kInk);
    p.Disc(32, 34, 14, kInk);
    p.Disc(27, 34, 4, FromHex(0x7FB4FF));
}
void Brakes(Painter& p, Rgb) {
    p.Disc(30, 30, 19, kSteel);
    for (int i = 0; i < 8; ++i) {
        // 0.785 is about a quarter of pi, so eight steps go once round the circle.
        const float a = i * 0.785f;
        p.Disc(30 + 12 * std::cos(a), 30 + 12 * std::sin(a), 2, kDark);
    }
    p.Disc(30, 30, 6, kDark);
    p.Box(42, 12, 54, 32, FromHex(0xE0352B), 4);
}
void Gearbox(Painter& p, Rgb) {
    for (int i = 0; i < 8; ++i) {
        const float a = i * 0.785f;
        p.Line(32 + 12 * std::cos(a), 28 + 12 * std::sin(a), 32 + 21 * std::cos(a), 28 + 21 * std::sin(a), 7,
               kInk);
    }
    // Covers the inner ends of the teeth, which start 12 from the centre, inside this disc's
    // radius of 15.
    p.Disc(32, 28, 15, kInk);
    p.Disc(32, 28, 6, kDark);
}
void Ers(Painter& p, Rgb) {
    const Rgb bolt = FromHex(0xFFE14D);
    p.Triangle(38, 5, 16, 32, 34, 30, bolt);
    p.Triangle(30, 26, 48, 24, 24, 51, bolt);
}
void Engine(Painter& p, Rgb) {
    p.Box(10, 22, 54, 48, kInk, 4);
    for (int i = 0; i < 3; ++i) p.Box(13 + i * 14.0f, 8, 23 + i * 14.0f, 22, kSteel, 2);
    p.Box(18, 30, 46, 40, kDark, 2);
}
void Turbo(Painter& p, Rgb) {
    p.Disc(30, 28, 20, kInk);
    p.Box(30, 8, 56, 20, kInk, 3);
    // Comes after the outlet box so that the dark opening also cuts into the box's corner.
    p.Disc(30, 28, 13, kDark);
    for (int i = 0; i < 6; ++i) {
        const float a = i * 1.047f;
        p.Line(30, 28, 30 + 11 * std::cos(a), 28 + 11 * std::sin(a), 3, kSteel);
    }
}
void Diffuser(Painter& p, Rgb) {
    p.Box(6, 10, 58, 16, kInk, 2);
    // The strokes fan out downwards: their tops are 10 apart and their feet 12, so the middle one,
    // at x 32, stays upright.
    for (int i = 0; i < 5; ++i) p.Line(12 + i * 10.0f, 16, 8 + i * 12.0f, 48, 4, kInk);
}
// Only shapes drawn in the given paint change with the paint job; the dark ones come out the same
// in the black and the white drawing.
void FrontWing(Painter& p, Rgb paint) {
    p.Box(6, 30, 58, 38, paint, 3);
    p.Box(10, 40, 54, 45, paint, 2);
    p.Box(4, 20, 10, 46, kDark, 2);
    p.Box(54, 20, 60, 46, kDark, 2);
    p.Box(28, 12, 36, 30, kDark, 2);
}
void RearWing(Painter& p, Rgb paint) {
    p.Box(8, 8, 56, 18, paint, 3);
    p.Box(10, 20, 54, 25, paint, 2);
    p.Box(6, 6, 12, 30, kDark, 2);
    p.Box(52, 6, 58, 30, kDark, 2);
    p.Box(22, 25, 27, 50, kDark, 1);
    p.Box(37, 25, 42, 50, kDark, 1);
}
void Body(Painter& p, Rgb paint) {
    p.Triangle(4, 36, 60, 30, 60, 38, paint);
    p.Box(14, 26, 46, 40, paint, 5);
    p.Triangle(22, 26, 34, 16, 40, 26, paint);
    p.Disc(30, 24, 4, kDark);
    p.Disc(15, 42, 7, kDark);
    p.Disc(49, 42, 7, kDark);
}

// A roof and walls in white with the building's own mark.
void House(Painter& p) {
    p.Triangle(6, 24, 32, 6, 58, 24, kInk);
    p.Box(10, 23, 54, 50, kInk, 2);
}
void Garage(Painter& p, Rgb) {
    House(p);
    p.Box(18, 30, 46, 50, kDark, 2);
    for (int i = 0; i < 3; ++i) p.Line(20, 35 + i * 5.0f, 44, 35 + i * 5.0f, 1.5f, kSteel);
}
void PaintGarage(Painter& p, Rgb) {
    House(p);
    p.Triangle(32, 26, 24, 38, 40, 38, FromHex(0xD7263D));
    // Together with the triangle above it this makes a drop, as in Fluids.
    p.Disc(32, 40, 8, FromHex(0xD7263D));
}
void Dyno(Painter& p, Rgb) {
    House(p);
    p.Disc(22, 40, 7, kDark);
    p.Disc(42, 40, 7, kDark);
    p.Line(32, 34, 40, 27, 3, FromHex(0xE0352B));
    p.Ring(32, 34, 9, 2, kDark);
}
void WindTunnel(Painter& p, Rgb) {
    p.Box(6, 16, 58, 46, kInk, 14);
    p.Box(12, 22, 52, 40, kDark, 9);
    for (int i = 0; i < 3; ++i)
        p.Line(16, 26 + i * 6.0f, 40 + i * 4.0f, 26 + i * 6.0f, 2.5f, FromHex(0x7FD1FF));
}
void Office(Painter& p, Rgb) {
    p.Box(14, 6, 50, 50, kInk, 2);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.Box(19 + col * 10.0f, 11 + row * 9.0f, 25 + col * 10.0f, 17 + row * 9.0f, kDark, 1);
    // The door overlaps the middle window of the lowest row and merges with it, both being dark.
    p.Box(28, 42, 36, 50, kDark, 1);
}

struct PictureOf {
    std::string_view resourcesName;
    Picture picture;
};

// Both tyres share one resource name and so one picture.
constexpr std::array<PictureOf, 15> kPartPictures = {{
    {C::TIRE_NAME, Tire},
    {C::FRONT_SUSPENSION_NAME, FrontSuspension},
    {C::STEERING_NAME, Steering},
    {C::EXHAUST_NAME, Exhaust},
    {C::REAR_SUSPENSION_NAME, RearSuspension},
    {C::ELECTRONICS_NAME, Electronics},
    {C::COOLING_NAME, Cooling},
    {C::CHASIS_NAME, Chasis},
    {C::FLUIDS_NAME, Fluids},
    {C::BRAKES_NAME, Brakes},
    {C::GEARBOX_NAME, Gearbox},
    {C::ERS_NAME, Ers},
    {C::ENGINE_NAME, Engine},
    {C::TURBO_NAME, Turbo},
    {C::DIFFUSER_NAME, Diffuser},
}};
constexpr std::array<PictureOf, 3> kPaintedPictures = {{
    {C::FRONT_WING_NAME, FrontWing},
    {C::REAR_WING_NAME, RearWing},
    {C::BODY_NAME, Body},
}};
constexpr std::array<PictureOf, 5> kBuildingPictures = {{
    {C::GARAGE_NAME, Garage},
    {C::PAINT_GARAGE_NAME, PaintGarage},
    {C::DYNO_GARAGE_NAME, Dyno},
    {C::WIND_TUNNEL_NAME, WindTunnel},
    {C::OFFICE_NAME, Office},
}};

// The model's tile, drawn the first time one of its pictures is and copied under each of them.
// Kept in floats for the pictures still to come (64 KB a model): a run that shows one model's
// rows holds only that model's tile.
class Tiles {
public:
    // Gives a finished picture by value. The tile for the model, counted from 1, is painted at
    // most once per Tiles object.
    Painter Picture(int model, Picture picture, Rgb paint, bool secondYear) {
        std::optional<Painter>& tile = tiles_[static_cast<size_t>(model - 1)];
        if (!tile) Tile(tile.emplace(), model);
        // The picture must go on a copy; drawing on the cached tile would leave this part showing
        // under every later picture of the model.
        Painter painter = *tile;
        picture(painter, paint);
        // The second year's cars carry a white racing stripe.
        if (secondYear) painter.Line(10, 52, 54, 52, 2.0f, kInk);
        return painter;
    }

private:
    std::array<std::optional<Painter>, MODELS> tiles_;
};

// Each picture is painted the first time a row shows it: a run sees a handful of the hundreds.
void Add(engine::Resources& resources, const std::string& path, std::function<Painter()> paint) {
    // The path serves as both the resource's key and the sprite's name. The closure owns its
    // copies, since it runs after this call has returned.
    resources.AddMadeOnUse<engine::Sprite>(
        path, [path, paint = std::move(paint)] { return paint().ToSprite(path); });
}

}  // namespace

// Paints nothing itself, it only registers the paint functions. Each model gets 15 part icons, 5
// building icons, and 6 more for each paint colour (two years by three painted parts).
void RegisterRowIcons(engine::Resources& resources) {
    using vantrel::UIController;
    // Shared by every picture's painter; each model's tile is painted with its first picture.
    const auto tiles = std::make_shared<Tiles>();
    // Each paint function below copies this closure and with it a share of the Tiles, so the cache
    // lives as long as any of them. It also gives them a Tiles they may change, although their own
    // captures are const.
    const auto tilesOf = [tiles]() -> Tiles& { return *tiles; };
    for (int model = 1; model <= MODELS; ++model) {
        // The closures copy the table entry rather than keep the loop's reference. These pictures
        // ignore their paint argument, so the ink passed is only a filler.
        for (const PictureOf& part : kPartPictures)
            Add(resources, UIController::PartIconPath(part.resourcesName, model, 0, 0, false),
                [=] { return tilesOf().Picture(model, part.picture, kInk, false); });
        for (const PictureOf& building : kBuildingPictures)
            Add(resources, UIController::BuildingIconPath(building.resourcesName, model),
                [=] { return tilesOf().Picture(model, building.picture, kInk, false); });
        for (const int year : kYears)
            for (const PictureOf& part : kPaintedPictures) {
                const bool second = year != kYears[0];
                // The path holds the colour's index, not the colour, so reordering kPaintColours
                // changes which picture a path gives.
                for (size_t paint = 0; paint < kPaintColours.size(); ++paint)
                    Add(resources,
                        UIController::PartIconPath(part.resourcesName, model, year, static_cast<int>(paint),
                                                   true),
                        [=] {
                            // The two drawings must share model, picture and year, or Repainted
                            // would mix pixels that don't belong together.
                            Tiles& all = tilesOf();
                            const Painter black =
                                all.Picture(model, part.picture, Rgb{0.0f, 0.0f, 0.0f}, second);
                            const Painter white =
                                all.Picture(model, part.picture, Rgb{1.0f, 1.0f, 1.0f}, second);
                            return Painter::Repainted(black, white, FromHex(kPaintColours[paint]));
                        });
            }
    }
}

}  // namespace scene
