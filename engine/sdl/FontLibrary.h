// The fonts text is drawn with, found through fontconfig: Noto Sans for Latin and Cyrillic, Noto
// Sans CJK for Korean and Chinese, DejaVu Sans for anything else. Opened per pixel size on demand.
#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <SDL2/SDL_stdinc.h>

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Lives while text is drawn; needs TTF_Init, which it does itself. A family that is not installed
// is replaced by DejaVu Sans with one log line; with no font at all, text is simply not drawn.
class FontLibrary {
public:
    FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    bool ready() const { return !faces_.empty(); }
    // The fonts to try, in order, for each character at a pixel size; nullptr entries are skipped.
    const std::vector<TTF_Font*>& Chain(int pixelSize, bool bold);
    // The same chain drawn as outlines `outline` pixels wide.
    const std::vector<TTF_Font*>& OutlineChain(int pixelSize, bool bold, int outline);
    // The first font of the chain that has a glyph for the character, or nullptr.
    TTF_Font* FontFor(Uint32 codepoint, const std::vector<TTF_Font*>& chain) const;
    // The families found, for diagnostics and tests ("Noto Sans", "Noto Sans CJK SC", "DejaVu Sans").
    std::vector<std::string> families() const;

private:
    struct Face {
        std::string family;
        std::string file;
        int index = 0;
    };
    static bool Locate(const std::string& family, Face& face);
    const std::vector<TTF_Font*>& Open(int pixelSize, bool bold, int outline);

    bool ttfStarted_ = false;
    std::vector<Face> faces_;
    std::map<std::tuple<int, bool, int>, std::vector<TTF_Font*>> open_;
};

}  // namespace engine::sdl
