#include "engine/sdl/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/TextRasterizer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestNames.h"

namespace {

// Fontconfig told to know DejaVu only: Noto is "not installed".
class OnlyDejaVu : public testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("FONTCONFIG_FILE")) saved_ = old;
        const auto conf = folder_.Write("fonts.conf",
                                        "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                        "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                                        "  <cachedir>" +
                                            (folder_.path() / "cache").string() +
                                            "</cachedir>\n"
                                            "</fontconfig>\n");
        setenv("FONTCONFIG_FILE", conf.c_str(), 1);
        engine::Log::SetSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        if (saved_)
            setenv("FONTCONFIG_FILE", saved_->c_str(), 1);
        else
            unsetenv("FONTCONFIG_FILE");
    }
    testsupport::TempFolder folder_;
    std::optional<std::string> saved_;
    std::vector<std::string> lines_;
};

TEST_F(OnlyDejaVu, AMissingFontFallsBackToDejaVuWithOneLine) {
    engine::sdl::FontLibrary fonts;
    if (!fonts.ready()) GTEST_SKIP() << "DejaVu Sans is not installed (scripts/test installs it)";
    EXPECT_EQ(fonts.families(), std::vector<std::string>{"DejaVu Sans"});
    EXPECT_EQ(lines_,
              (std::vector<std::string>{"vantrel: font Noto Sans not found; using DejaVu Sans",
                                        "vantrel: font Noto Sans CJK SC not found; using DejaVu Sans"}));
    engine::sdl::TextRasterizer text(fonts);
    engine::sdl::TextBlock block;
    EXPECT_TRUE(text.Lay(engine::sdl::TextRequest{.text = "Vantrel", .pixelSize = 24}, block));
    EXPECT_EQ(block.quads.size(), 7u) << "texts are still drawn";
}

// The fonts are looked for on a thread while the window opens: what that search says is written
// from the game's own thread at the first use, once.
TEST_F(OnlyDejaVu, TheSearchSaysWhatItFoundAtTheFirstUseOnly) {
    engine::sdl::FontLibrary fonts;
    EXPECT_TRUE(lines_.empty()) << "nothing logged from the search's thread";
    if (!fonts.ready()) GTEST_SKIP() << "DejaVu Sans is not installed (scripts/test installs it)";
    EXPECT_EQ(lines_.size(), 2u);
    EXPECT_EQ(fonts.faceCount(), 1);
    EXPECT_GE(fonts.FaceFor(U'V'), 0);
    EXPECT_EQ(lines_.size(), 2u) << "once";
}

TEST_F(OnlyDejaVu, ALibraryDroppedUnusedWaitsForItsSearch) {
    { engine::sdl::FontLibrary unused; }
    engine::sdl::FontLibrary fonts;
    EXPECT_EQ(fonts.families().size(), fonts.ready() ? 1u : 0u);
}

}  // namespace

namespace {

// The family of the face that draws a character, as the font file itself names it.
std::string FamilyDrawing(engine::sdl::FontLibrary& fonts, char32_t c) {
    const int face = fonts.FaceFor(c);
    TTF_Font* font = face >= 0 ? fonts.Font(face, 20, false, 0) : nullptr;
    const char* name = font != nullptr ? TTF_FontFaceFamilyName(font) : nullptr;
    return name != nullptr ? name : "";
}

struct CjkFace {
    const char* code;
    const char* family;
};

class CjkFaceOfTheLanguage : public testing::TestWithParam<CjkFace> {};

// "直" (U+76F4) is one code point whose strokes differ between the Chinese scripts and Korean.
TEST_P(CjkFaceOfTheLanguage, HanIsDrawnInTheFaceItsReadersExpect) {
    const CjkFace expected = GetParam();
    engine::sdl::FontLibrary fonts;
    const auto families = fonts.families();
    if (std::find(families.begin(), families.end(), "Noto Sans CJK SC") == families.end())
        GTEST_SKIP() << "fonts-noto-cjk is not installed (scripts/test installs it)";
    EXPECT_EQ(fonts.UseLanguage(expected.code), std::string(expected.family) != "Noto Sans CJK SC");
    EXPECT_EQ(fonts.facesOpened(), 0) << "choosing a face opens none";
    EXPECT_EQ(FamilyDrawing(fonts, U'直'), expected.family);
    EXPECT_EQ(FamilyDrawing(fonts, U'A'), "Noto Sans") << "Latin letters keep their face";
    // And back: the face of Simplified Chinese returns in place of it.
    fonts.UseLanguage("zh-CN");
    EXPECT_EQ(FamilyDrawing(fonts, U'直'), "Noto Sans CJK SC");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, CjkFaceOfTheLanguage,
    testing::Values(CjkFace{"zh-TW", "Noto Sans CJK TC"}, CjkFace{"ko", "Noto Sans CJK KR"},
                    CjkFace{"zh-CN", "Noto Sans CJK SC"}, CjkFace{"de", "Noto Sans CJK SC"}),
    [](const testing::TestParamInfo<CjkFace>& info) { return testsupport::TestName(info.param.code); });

// The glyph atlas keeps glyphs by character: after a change of face the character is rasterised
// again from the new face instead of drawn from the old one's picture.
TEST(CjkFaceOfTheLanguageInText, ChangingTheFaceRasterisesTheCharacterAgain) {
    engine::sdl::FontLibrary fonts;
    const auto families = fonts.families();
    if (std::find(families.begin(), families.end(), "Noto Sans CJK SC") == families.end())
        GTEST_SKIP() << "fonts-noto-cjk is not installed (scripts/test installs it)";
    engine::sdl::TextRasterizer text(fonts);
    engine::sdl::TextBlock block;
    const engine::sdl::TextRequest request{.text = "直", .pixelSize = 40};
    ASSERT_TRUE(text.Lay(request, block));
    const long once = text.glyphs().glyphsRasterised();
    text.UseLanguage("zh-CN");
    ASSERT_TRUE(text.Lay(request, block));
    EXPECT_EQ(text.glyphs().glyphsRasterised(), once) << "the same face: drawn from the atlas";
    text.UseLanguage("zh-TW");
    ASSERT_TRUE(text.Lay(request, block));
    EXPECT_EQ(text.glyphs().glyphsRasterised(), 2 * once) << "a new face: rasterised again";
}

// A symbol the first font lacks is drawn from DejaVu without the CJK face opening: it holds
// megabytes of tables that a game in a Latin script never needs. A Han character still opens it.
TEST(FontChain, TheCjkFaceOpensOnlyForACjkCharacter) {
    engine::sdl::FontLibrary fonts;
    const std::vector<std::string> chain{"Noto Sans", "Noto Sans CJK SC", "DejaVu Sans"};
    if (fonts.families() != chain)
        GTEST_SKIP() << "Noto Sans, Noto Sans CJK and DejaVu Sans (scripts/test installs them)";
    EXPECT_EQ(FamilyDrawing(fonts, U'A'), "Noto Sans");
    EXPECT_EQ(fonts.facesOpened(), 1);
    for (const char32_t symbol : {U'\u2699', U'\u2692'}) {  // a gear, hammer and pick: not in Noto Sans
        EXPECT_EQ(FamilyDrawing(fonts, symbol), "DejaVu Sans") << std::hex << static_cast<unsigned>(symbol);
        EXPECT_TRUE(TTF_GlyphIsProvided32(fonts.Font(fonts.FaceFor(symbol), 20, false, 0), symbol));
    }
    EXPECT_EQ(fonts.facesOpened(), 2) << "Noto Sans and DejaVu Sans only";
    EXPECT_EQ(FamilyDrawing(fonts, U'\u76F4'), "Noto Sans CJK SC");
    EXPECT_EQ(fonts.FaceFor(U'\u3002'), 1) << "CJK punctuation: the CJK face first";
    EXPECT_EQ(fonts.facesOpened(), 3);
    EXPECT_EQ(fonts.FaceFor(U'\u2699'), 2) << "the same face for the symbol once the CJK face is open";
}

// A character no font has: the CJK face is asked too before the last font's box is drawn.
TEST(FontChain, ACharacterNoFontHasIsTheLastFontsBox) {
    engine::sdl::FontLibrary fonts;
    if (fonts.families().size() != 3) GTEST_SKIP() << "the three fonts of the chain (scripts/test installs them)";
    EXPECT_EQ(fonts.FaceFor(0xF0001u), 2);
    EXPECT_EQ(fonts.facesOpened(), 3);
}

}  // namespace
