// Texts of the UI that do not fit their rectangles: each laid out as the window's renderer lays it
// (GlUiRenderer::DrawText: its size on screen, wrapped at its width, shrunk into its rectangle down
// to its smallest size) and measured against the rectangle, with the characters no font draws.
// Needs the fonts but no window, so the whole scene can be measured headless in every language.
#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}
namespace engine::sdl {
class TextRasterizer;
}

namespace testsupport {

struct TextOverflow {
    std::string path;  // of the text's object
    std::string text;
    float width = 0.0f, height = 0.0f;        // laid out at its smallest size, pixels
    float boxWidth = 0.0f, boxHeight = 0.0f;  // its rectangle's
    std::string missing;                      // characters no font has a glyph for
    std::string under;                        // a control beside it that its letters run under
};

// Every text a player sees now (enabled, not empty, its object active), that overflows its
// rectangle by more than a pixel, runs under a button or toggle beside it (one of the same parent:
// a title under the close cross) or holds a character no font draws. Texts without a rectangle's
// height are measured across only. `measured` (if given) counts the texts measured.
std::vector<TextOverflow> OverflowingTexts(engine::World& world, engine::sdl::TextRasterizer& text,
                                           int* measured = nullptr);

// One line per text, for a failure message.
std::string Describe(const std::vector<TextOverflow>& overflows);

}  // namespace testsupport
