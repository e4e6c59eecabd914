// Texts of the UI that do not fit their rectangles: each laid out and placed by the label layout
// the window's renderer draws with (engine::sdl::LabelLayout: its size on screen at the text scale,
// wrapped at its width, shrunk into its rectangle down to its smallest size) and measured against
// the rectangle, with the characters no font draws.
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
    std::string under;                        // a control or text beside it that its letters run into
};

// Every text a player sees now (enabled, not empty, its object active), that overflows its
// rectangle by more than a pixel, whose letters run under a button or toggle beside it (one of the
// same parent: a title under the close cross) or into the letters of a text beside it (a sign in
// the panel's corner), or that holds a character no font draws. Texts without a rectangle's
// height are measured across only. `measured` (if given) counts the texts measured.
std::vector<TextOverflow> OverflowingTexts(engine::World& world, engine::sdl::TextRasterizer& text,
                                           int* measured = nullptr);

// One line per text, for a failure message.
std::string Describe(const std::vector<TextOverflow>& overflows);

}  // namespace testsupport
