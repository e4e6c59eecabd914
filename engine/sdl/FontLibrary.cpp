#include "engine/sdl/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

const char* const kFamilies[] = {"Noto Sans", "Noto Sans CJK SC", "DejaVu Sans"};
const char* const kFallback = "DejaVu Sans";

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
        face = Face{family, reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
    return ok;
}

FontLibrary::FontLibrary() {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            Log::Warning(std::string("vantrel: no text: ") + TTF_GetError());
            return;
        }
        ttfStarted_ = true;
    }
    bool hasFallback = false;
    for (const char* family : kFamilies) {
        Face face;
        if (Locate(family, face)) {
            faces_.push_back(face);
            hasFallback = hasFallback || SameFamily(family, kFallback);
        } else if (!SameFamily(family, kFallback)) {
            Log::Line(std::string("vantrel: font ") + family + " not found; using " + kFallback);
        }
    }
    if (!hasFallback) Log::Line(std::string("vantrel: font ") + kFallback + " not found");
    if (faces_.empty()) Log::Warning("vantrel: no fonts found; texts are not drawn");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, fonts] : open_)
        for (TTF_Font* font : fonts)
            if (font != nullptr) TTF_CloseFont(font);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
    // Fontconfig keeps its configuration until told to let go; we are its only user.
    FcFini();
}

std::vector<std::string> FontLibrary::families() const {
    std::vector<std::string> names;
    for (const Face& face : faces_) names.push_back(face.family);
    return names;
}

const std::vector<TTF_Font*>& FontLibrary::Open(int pixelSize, bool bold, int outline) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    const auto key = std::make_tuple(pixelSize, bold, outline);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    std::vector<TTF_Font*> fonts;
    for (const Face& face : faces_) {
        TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
        if (font == nullptr) continue;
        if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(font, outline);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        fonts.push_back(font);
    }
    return open_.emplace(key, std::move(fonts)).first->second;
}

const std::vector<TTF_Font*>& FontLibrary::Chain(int pixelSize, bool bold) {
    return Open(pixelSize, bold, 0);
}

const std::vector<TTF_Font*>& FontLibrary::OutlineChain(int pixelSize, bool bold, int outline) {
    return Open(pixelSize, bold, outline);
}

TTF_Font* FontLibrary::FontFor(Uint32 codepoint, const std::vector<TTF_Font*>& chain) const {
    for (TTF_Font* font : chain)
        if (font != nullptr && TTF_GlyphIsProvided32(font, codepoint)) return font;
    return chain.empty() ? nullptr : chain.back();
}

}  // namespace engine::sdl
