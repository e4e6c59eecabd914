#include "engine/sdl/TextRasterizer.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"

namespace engine::sdl {

namespace {

constexpr std::uint64_t kForgetAfterFrames = 300;

struct Run {
    TTF_Font* font;
    std::string utf8;
};

// Splits a line into pieces that each one font can draw.
std::vector<Run> Runs(FontLibrary& fonts, std::u32string_view line, const std::vector<TTF_Font*>& chain) {
    std::vector<Run> runs;
    std::u32string piece;
    TTF_Font* current = nullptr;
    for (char32_t c : line) {
        TTF_Font* font = fonts.FontFor(static_cast<Uint32>(c), chain);
        if (font != current && !piece.empty()) {
            runs.push_back(Run{current, TextLayout::EncodeUtf8(piece)});
            piece.clear();
        }
        current = font;
        piece.push_back(c);
    }
    if (!piece.empty() && current != nullptr) runs.push_back(Run{current, TextLayout::EncodeUtf8(piece)});
    return runs;
}

int RunWidth(const Run& run) {
    int w = 0, h = 0;
    if (run.font == nullptr || TTF_SizeUTF8(run.font, run.utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Adds a run's coverage (the alpha of a white rendering) into a mask at (x, y).
void Stamp(const Run& run, std::vector<float>& mask, int maskWidth, int maskHeight, int x, int y) {
    if (run.font == nullptr || run.utf8.empty()) return;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return;
    SDL_LockSurface(surface);
    for (int row = 0; row < surface->h; ++row) {
        const int my = y + row;
        if (my < 0 || my >= maskHeight) continue;
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
        for (int col = 0; col < surface->w; ++col) {
            const int mx = x + col;
            if (mx < 0 || mx >= maskWidth) continue;
            float& cell =
                mask[static_cast<size_t>(my) * static_cast<size_t>(maskWidth) + static_cast<size_t>(mx)];
            cell = std::min(1.0f, cell + pixels[col * 4 + 3] / 255.0f);
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
}

int HorizontalSlot(TextAnchor alignment) {
    switch (alignment) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return 0;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

std::string TextRequest::Key() const {
    std::string key = text;
    key += '\x1f';
    const auto add = [&](float v) { key += std::to_string(std::lround(v * 1000.0f)) + ','; };
    key += std::to_string(pixelSize) + ',' + std::to_string(bold) + ',' + std::to_string(wrapWidth) + ',' +
           std::to_string(HorizontalSlot(alignment)) + ',' + std::to_string(outlinePixels) + ',';
    for (int i = 0; i < 4; ++i) add(color[i]);
    for (int i = 0; i < 4; ++i) add(outlineColor[i]);
    add(lineSpacing);
    return key;
}

int TextRasterizer::Measure(std::u32string_view text, int pixelSize, bool bold) {
    int width = 0;
    for (const Run& run : Runs(fonts_, text, fonts_.Chain(pixelSize, bold))) width += RunWidth(run);
    return width;
}

TextImage TextRasterizer::Render(const TextRequest& request) {
    TextImage image;
    if (request.text.empty() || !fonts_.ready()) return image;
    const std::vector<TTF_Font*>& chain = fonts_.Chain(request.pixelSize, request.bold);
    if (chain.empty()) return image;
    const std::u32string text = TextLayout::DecodeUtf8(request.text);
    const auto lines = TextLayout::BreakLines(text, request.wrapWidth, [&](std::u32string_view piece) {
        return Measure(piece, request.pixelSize, request.bold);
    });

    // Every font shares one baseline; a taller font (CJK) gets room above the first line.
    const int ascent = TTF_FontAscent(chain.front());
    int tallest = ascent, deepest = 0;
    for (TTF_Font* font : chain) {
        tallest = std::max(tallest, TTF_FontAscent(font));
        deepest = std::max(deepest, -TTF_FontDescent(font));
    }
    const int lineHeight =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(chain.front()) * request.lineSpacing)));
    const int pad = std::max(request.outlinePixels, 0);
    const int top = tallest - ascent + pad;

    std::vector<std::vector<Run>> lineRuns;
    std::vector<int> widths;
    int widest = 0;
    for (const auto& line : lines) {
        lineRuns.push_back(Runs(fonts_, line, chain));
        int w = 0;
        for (const Run& run : lineRuns.back()) w += RunWidth(run);
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    image.width = widest + 2 * pad;
    image.height = top + lineHeight * (static_cast<int>(lines.size()) - 1) + ascent + deepest + pad;
    image.lineCount = static_cast<int>(lines.size());
    if (widest == 0) return image;

    const size_t cells = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    std::vector<float> letters(cells, 0.0f), outline(cells, 0.0f);
    const std::vector<TTF_Font*>* outlineChain =
        pad > 0 ? &fonts_.OutlineChain(request.pixelSize, request.bold, pad) : nullptr;
    const int slot = HorizontalSlot(request.alignment);
    for (size_t l = 0; l < lineRuns.size(); ++l) {
        int x = pad + (slot == 0 ? 0 : slot == 1 ? (widest - widths[l]) / 2 : widest - widths[l]);
        const int baseline = top + static_cast<int>(l) * lineHeight + ascent;
        for (const Run& run : lineRuns[l]) {
            const int y = baseline - TTF_FontAscent(run.font);
            Stamp(run, letters, image.width, image.height, x, y);
            if (outlineChain != nullptr) {
                // The same font drawn as an outline, found by its place in the chain.
                const auto at = std::find(chain.begin(), chain.end(), run.font) - chain.begin();
                if (at < static_cast<long>(outlineChain->size())) {
                    Run wide{(*outlineChain)[static_cast<size_t>(at)], run.utf8};
                    Stamp(wide, outline, image.width, image.height, x - pad, y - pad);
                }
            }
            x += RunWidth(run);
        }
    }

    auto texture = std::make_shared<Texture>(image.width, image.height, colors::kClear);
    texture->name = "Text";
    texture->smooth = false;  // drawn on whole pixels at its own size: nearest is exact
    const Color fg = request.color, bg = request.outlineColor;
    std::vector<std::uint8_t> rgba(cells * 4);
    for (size_t i = 0; i < cells; ++i) {
        const float ta = letters[i] * fg.a;
        const float oa = outline[i] * bg.a * (1.0f - ta);
        const float a = ta + oa;
        Color c = colors::kClear;
        if (a > 0.0f) c = Color((Vector3(fg) * ta + Vector3(bg) * oa) / a, a);
        for (int k = 0; k < 4; ++k)
            rgba[i * 4 + static_cast<size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
    }
    texture->SetPixels(std::move(rgba));
    image.texture = std::move(texture);
    return image;
}

const TextImage& TextRasterizer::Get(const TextRequest& request) {
    const std::string key = request.Key();
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        TextImage image = Render(request);
        image.serial = ++nextSerial_;
        it = cache_.emplace(key, Entry{std::move(image), frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.image;
}

void TextRasterizer::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    std::erase_if(cache_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsed > kForgetAfterFrames; });
}

}  // namespace engine::sdl
