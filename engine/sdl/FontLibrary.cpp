/*
 * Finds a chain of font faces and hands out SDL_ttf fonts from it. The constructor starts the
 * search on another thread; Faces() waits for it on first use and takes over the result, so
 * logging and the members stay on the caller's side. FaceFor picks a place in the chain for a
 * character, and Font opens and sets up the face there. Each face has one shared handle: its size
 * and style last until the next Font call that changes them, and UseLanguage may close the CJK
 * one.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/sdl/TextLayout.h"

namespace engine::sdl {

namespace {

// The order is that of the chain: FaceFor asks earlier families first.
const char* const kFamilies[] = {"Noto Sans", "Noto Sans CJK SC", "DejaVu Sans"};
const char* const kFallback = "DejaVu Sans";
const std::string_view kCjkPrefix = "Noto Sans CJK ";

// The face of the Noto CJK collection a language's readers expect.
std::string CjkFamilyFor(std::string_view code) {
    // Korean and Japanese also match with a region, so "ko-KR" gives KR; the hyphen keeps out
    // longer codes such as "kok".
    const std::string_view region = code == "zh-TW" || code == "zh-HK"        ? "TC"
                                    : code == "ko" || code.starts_with("ko-") ? "KR"
                                    : code == "ja" || code.starts_with("ja-") ? "JP"
                                                                              : "SC";
    return std::string(kCjkPrefix) + std::string(region);
}

bool SameFamily(std::string a, std::string b) {
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    };
    lower(a);
    lower(b);
    return a == b;
}

}  // namespace

bool FontLibrary::Locate(const std::string& family, Face& face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (pattern == nullptr) return false;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Fontconfig offers its closest font even when the family is not installed, so the name it
    // found is compared with the one asked for.
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return false;
    FcChar8* file = nullptr;
    FcChar8* found = nullptr;
    int index = 0;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
              FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
              SameFamily(reinterpret_cast<const char*>(found), family);
    if (ok) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // The strings belong to the match, so they are copied into the face before it is
        // destroyed.
        face = Face{family, reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return ok;
}

FontLibrary::FontLibrary() {
    // SDL_ttf may already be running; the destructor then leaves it running. If it fails to start,
    // no search begins and the chain stays empty.
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("vantrel: no text: ") + TTF_GetError());
            return;
        }
        ttfStarted_ = true;
    }
    // The search is a static function that returns its findings, so the thread touches no member
    // of the library.
    search_ = std::async(std::launch::async, LocateAll);
}

FontLibrary::Found FontLibrary::LocateAll() {
    Found found;
    bool hasFallback = false;
    for (const char* family : kFamilies) {
        Face face;
        if (Locate(family, face)) {
            found.faces.push_back(face);
            hasFallback = hasFallback || SameFamily(family, kFallback);
        } else if (!SameFamily(family, kFallback)) {
            found.lines.push_back(std::string("vantrel: font ") + family + " not found; using " + kFallback);
        }
    }
    if (!hasFallback) found.lines.push_back(std::string("vantrel: font ") + kFallback + " not found");
    return found;
}

std::vector<FontLibrary::Face>& FontLibrary::Faces() const {
    // get() leaves the future invalid, so from the second call on this returns the stored faces
    // directly.
    if (!search_.valid()) return faces_;
    Found found = search_.get();
    for (const std::string& line : found.lines) Log::Line(line);
    faces_ = std::move(found.faces);
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (std::string_view(faces_[i].family).starts_with(kCjkPrefix)) cjk_ = static_cast<int>(i);
    }
    if (faces_.empty()) Log::Warning("vantrel: no fonts found; texts are not drawn");
    return faces_;
}

FontLibrary::~FontLibrary() {
    // Faces() also waits here for a search nobody used, so fontconfig is not shut down under it.
    // Fonts are closed before TTF_Quit.
    for (Face& face : Faces())
        if (face.font != nullptr) TTF_CloseFont(face.font);
    if (ttfStarted_) TTF_Quit();
    // Fontconfig keeps its configuration until told to let go; we are its only user.
    FcFini();
}

std::vector<std::string> FontLibrary::families() const {
    std::vector<std::string> names;
    for (const Face& face : Faces()) names.push_back(face.family);
    return names;
}

bool FontLibrary::UseLanguage(std::string_view code) {
    std::vector<Face>& faces = Faces();  // the search on its thread must have ended first
    if (cjk_ < 0) return false;
    Face& current = faces[static_cast<size_t>(cjk_)];
    const std::string family = CjkFamilyFor(code);
    if (SameFamily(current.family, family)) return false;
    // Only where that face is installed: otherwise the one there still draws the characters.
    Face wanted;
    if (!Locate(family, wanted)) return false;
    if (current.font != nullptr) TTF_CloseFont(current.font);
    // The new face arrives unopened and untried, so the next Open loads its file.
    current = wanted;
    return true;
}

TTF_Font* FontLibrary::Open(Face& face) {
    if (face.tried) return face.font;
    face.tried = true;
    face.font = TTF_OpenFontIndex(face.file.c_str(), 16, face.index);
    if (face.font == nullptr) return nullptr;
    ++opened_;
    face.size = 16;
    TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
    return face.font;
}

int FontLibrary::FaceFor(Uint32 codepoint) {
    std::vector<Face>& faces = Faces();
    // The CJK face takes megabytes of tables once open: a symbol the first font lacks (a gear, an
    // arrow) is looked for in the others first, so that a game in a Latin script never opens it.
    const bool cjk = TextLayout::IsCjk(static_cast<char32_t>(codepoint));
    // The last font that opened, returned when no font has the glyph; -1 while none has opened.
    int last = -1;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (!cjk && static_cast<int>(i) == cjk_) continue;
        TTF_Font* font = Open(faces[i]);
        if (font == nullptr) continue;
        last = static_cast<int>(i);
        if (TTF_GlyphIsProvided32(font, codepoint)) return last;
    }
    // A CJK character has already been looked for in the whole chain, CJK face included.
    if (cjk || cjk_ < 0) return last;
    // Only the CJK face may have it (a symbol of its own, or no other font opened).
    TTF_Font* font = Open(faces[static_cast<size_t>(cjk_)]);
    if (font != nullptr && (last < 0 || TTF_GlyphIsProvided32(font, codepoint))) return cjk_;
    return last;
}

TTF_Font* FontLibrary::Font(int face, int pixelSize, bool bold, int outline) {
    // The -1 that FaceFor gives when no font opens ends here as nullptr.
    if (face < 0 || face >= faceCount()) return nullptr;
    Face& f = Faces()[static_cast<size_t>(face)];
    TTF_Font* font = Open(f);
    if (font == nullptr) return nullptr;
    // Each change empties SDL_ttf's own glyph cache: only made when something differs.
    pixelSize = std::clamp(pixelSize, 4, 512);
    // The size is recorded only when the change succeeds, so a failed one is tried again on the
    // next call.
    if (f.size != pixelSize && TTF_SetFontSize(font, pixelSize) == 0) f.size = pixelSize;
    if (f.bold != bold) {
        TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        f.bold = bold;
    }
    if (f.outline != outline) {
        TTF_SetFontOutline(font, outline);
        f.outline = outline;
    }
    return font;
}

}  // namespace engine::sdl
