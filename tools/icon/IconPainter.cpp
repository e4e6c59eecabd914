// Draws Vantrel's desktop icon at any size: a red race car in side view on a dark rounded tile,
// its edges smoothed by many samples a pixel. The build draws one PNG per size that desktops ask
// for, so no picture is kept in the repository.
//   vantrel_icon SIZE FILE.png
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/sdl/PngFile.h"

namespace {

struct Colour {
    float r, g, b;
};

// Shapes in the icon's own square, 0 to 1 across and down.
bool InRoundedBox(float x, float y, float x0, float y0, float x1, float y1, float radius) {
    const float cx = std::clamp(x, x0 + radius, x1 - radius);
    const float cy = std::clamp(y, y0 + radius, y1 - radius);
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 &&
           (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

bool InCircle(float x, float y, float cx, float cy, float radius) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The car's low, wedge-shaped body: a polygon, tested by the crossing rule.
bool InBody(float x, float y) {
    static constexpr std::array<std::array<float, 2>, 9> kOutline{{{0.13f, 0.66f},
                                                                   {0.13f, 0.52f},
                                                                   {0.36f, 0.50f},
                                                                   {0.44f, 0.42f},
                                                                   {0.60f, 0.42f},
                                                                   {0.66f, 0.52f},
                                                                   {0.90f, 0.59f},
                                                                   {0.90f, 0.66f},
                                                                   {0.13f, 0.66f}}};
    bool inside = false;
    for (size_t i = 0, j = kOutline.size() - 1; i < kOutline.size(); j = i++) {
        const auto& a = kOutline[i];
        const auto& b = kOutline[j];
        if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0])
            inside = !inside;
    }
    return inside;
}

// The colour at one point and whether anything covers it; later shapes lie on top.
bool Sample(float x, float y, Colour& out) {
    if (!InRoundedBox(x, y, 0.04f, 0.04f, 0.96f, 0.96f, 0.2f)) return false;
    // The tile: night blue, lighter at the top, with the track's kerb along the bottom.
    out = {0.07f + 0.10f * (1 - y), 0.13f + 0.14f * (1 - y), 0.24f + 0.20f * (1 - y)};
    if (y > 0.76f && y < 0.84f) {
        const bool white = static_cast<int>(std::floor((x - 0.04f) / 0.115f)) % 2 == 0;
        out = white ? Colour{0.93f, 0.93f, 0.93f} : Colour{0.85f, 0.16f, 0.18f};
    }
    const Colour red{0.90f, 0.22f, 0.24f};
    // Rear wing on its post, behind the body.
    if (InRoundedBox(x, y, 0.10f, 0.34f, 0.27f, 0.41f, 0.02f) ||
        InRoundedBox(x, y, 0.17f, 0.38f, 0.21f, 0.53f, 0.0f))
        out = {0.78f, 0.16f, 0.18f};
    if (InBody(x, y)) out = red;
    // A white stripe along the side, and the driver's yellow helmet in the cockpit.
    if (InBody(x, y) && y > 0.565f && y < 0.600f && x > 0.18f && x < 0.84f) out = {0.96f, 0.96f, 0.96f};
    if (InCircle(x, y, 0.52f, 0.42f, 0.055f) && y < 0.45f) out = {0.98f, 0.80f, 0.20f};
    for (const float wheel : {0.30f, 0.74f}) {
        if (InCircle(x, y, wheel, 0.665f, 0.105f)) out = {0.08f, 0.08f, 0.09f};
        if (InCircle(x, y, wheel, 0.665f, 0.045f)) out = {0.72f, 0.74f, 0.78f};
    }
    return true;
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 8 || size > 4096) {
        std::fprintf(stderr, "usage: vantrel_icon SIZE FILE.png (SIZE from 8 to 4096)\n");
        return 2;
    }
    // Small icons get more samples a pixel: each pixel there is a larger part of the picture
    // (and the large ones stay quick to draw in the sanitized test build).
    const int samples = size <= 64 ? 8 : size <= 256 ? 4 : 2;
    engine::sdl::PngImage image;
    image.width = image.height = size;
    image.rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            // PNG keeps colour and coverage apart: the mean colour of the samples covered, and the
            // share covered as alpha, so the tile's rounded edge fades into clear.
            float r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    Colour colour{};
                    const float x =
                        (static_cast<float>(px) + (static_cast<float>(sx) + 0.5f) / samples) / size;
                    const float y =
                        (static_cast<float>(py) + (static_cast<float>(sy) + 0.5f) / samples) / size;
                    if (!Sample(x, y, colour)) continue;
                    r += colour.r;
                    g += colour.g;
                    b += colour.b;
                    covered += 1;
                }
            }
            std::uint8_t* pixel = &image.rgba[(static_cast<size_t>(py) * static_cast<size_t>(size) + px) * 4];
            const float alpha = covered / static_cast<float>(samples * samples);
            pixel[0] = Byte(covered > 0 ? r / covered : 0);
            pixel[1] = Byte(covered > 0 ? g / covered : 0);
            pixel[2] = Byte(covered > 0 ? b / covered : 0);
            pixel[3] = Byte(alpha);
        }
    }
    if (const std::string problem = engine::sdl::PngFile::Write(argv[2], image); !problem.empty()) {
        std::fprintf(stderr, "vantrel_icon: %s\n", problem.c_str());
        return 1;
    }
    return 0;
}
