#include "engine/sdl/FontLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/TextRasterizer.h"
#include "tests/support/TempFolder.h"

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
