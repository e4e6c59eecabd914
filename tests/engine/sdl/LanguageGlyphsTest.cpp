// Every letter of every shipped language table, as written and in the capitals that titles use,
// has a real glyph in the font chain, and Hangul and Han come from the CJK face that draws them.
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/AssetsFolder.h"
#include "engine/localization/TextCase.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextLayout.h"

namespace {

using engine::sdl::FontLibrary;
using engine::sdl::TextLayout;

bool IsHangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF); }
bool IsHan(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

// The characters of a table's texts, with the capitals its titles are drawn in.
std::set<char32_t> CharactersOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    const nlohmann::json table = nlohmann::json::parse(in);
    const std::string code = file.stem().string();
    std::set<char32_t> characters;
    for (const auto& [key, value] : table.items()) {
        const std::string text = value.get<std::string>();
        for (const std::string& form : {text, engine::TextCase::ToUpper(text, code)})
            for (char32_t c : TextLayout::DecodeUtf8(form))
                if (c != U' ' && c != U'\n') characters.insert(c);
    }
    return characters;
}

TEST(LanguageGlyphs, EveryTableIsDrawnWithRealGlyphsFromAFaceForItsScript) {
    FontLibrary fonts;
    if (!fonts.ready()) GTEST_SKIP() << "no fonts installed (scripts/test installs them)";
    const auto families = fonts.families();
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetsFolder() / "lang")) {
        if (entry.path().extension() != ".json") continue;
        ++tables;
        const std::string name = entry.path().filename().string();
        for (char32_t c : CharactersOf(entry.path())) {
            const std::string shown = TextLayout::EncodeUtf8(std::u32string(1, c));
            const int face = fonts.FaceFor(c);
            ASSERT_GE(face, 0) << "no font opens";
            EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.Font(face, 20, false, 0), c))
                << name << ": no font has \"" << shown << "\" (U+" << std::hex << static_cast<int>(c) << ")";
            if (IsHangul(c) || IsHan(c)) {
                EXPECT_NE(families.at(static_cast<size_t>(face)).find("CJK"), std::string::npos)
                    << name << ": \"" << shown << "\" is drawn with " << families.at(static_cast<size_t>(face));
            }
        }
    }
    EXPECT_GE(tables, 9) << "English and the eight tables of Cyrillic, Latin, Hangul and Han scripts";
}

}  // namespace
