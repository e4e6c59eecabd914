// The fonts text is drawn with, found through fontconfig: Noto Sans for Latin and Cyrillic, Noto
// Sans CJK for Korean and Chinese, DejaVu Sans for anything else. Each is opened once, on the first
// character that the fonts before it lack (the CJK face on the first CJK one, or one that only it
// has), and resized for every glyph it rasterises. The CJK face
// is the one of the player's language: Simplified and Traditional Chinese and Korean share code
// points but not the shapes their readers expect. Finding them (fontconfig reads its configuration
// and caches) runs on a thread of its own from the library's making to its first use, so that a
// window opening meanwhile does not wait for it.
#pragma once

#include <future>
#include <string>
#include <string_view>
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

    bool ready() const { return !Faces().empty(); }
    int faceCount() const { return static_cast<int>(Faces().size()); }
    // The place in the chain of the first font that has a glyph for the character, opening fonts
    // down the chain only as far as needed; the last font (its "missing" box) when none has it,
    // -1 when no font opens at all. The CJK face is asked first only for CJK characters (and
    // their punctuation); for any other, only when no other font has it.
    int FaceFor(Uint32 codepoint);
    // The font at a place of the chain, set to a pixel size, weight and outline width (pixels).
    // Opened on first use; nullptr when its file will not open.
    TTF_Font* Font(int face, int pixelSize, bool bold, int outline);
    // How many font files have been opened since the library was made: each only once.
    int facesOpened() const { return opened_; }
    // The families found, for diagnostics and tests ("Noto Sans", "Noto Sans CJK SC", "DejaVu Sans").
    std::vector<std::string> families() const;
    // Puts the CJK face of a language code in the chain ("zh-TW" Traditional, "ko" Korean, "ja"
    // Japanese, anything else Simplified). The new face opens when a glyph first needs it; the
    // old one is closed. True when the face changed: glyphs rasterised from the old one are stale.
    bool UseLanguage(std::string_view code);

private:
    struct Face {
        std::string family;
        std::string file;
        int index = 0;
        TTF_Font* font = nullptr;
        bool tried = false;  // opened, or failed to: never tried twice
        int size = 0, outline = 0;
        bool bold = false;
    };
    struct Found {
        std::vector<Face> faces;
        std::vector<std::string> lines;  // for the log, written from the main thread
    };
    static bool Locate(const std::string& family, Face& face);
    static Found LocateAll();
    // The faces found, waiting for the search the first time.
    std::vector<Face>& Faces() const;
    TTF_Font* Open(Face& face);

    bool ttfStarted_ = false;
    mutable std::future<Found> search_;
    mutable std::vector<Face> faces_;
    int opened_ = 0;
    mutable int cjk_ = -1;  // the place of the CJK face in faces_, -1 when none is installed
};

}  // namespace engine::sdl
