// The car parts panel, the modal dialog and the tutorial's speech panel in the real window at the
// phone size, in German (long words), Russian, Korean and Traditional Chinese, and the options
// panel in German, its volume rows' names at one size: letters drawn inside
// the rectangles the layout gives them, none escaping the dialog's box or the speech's rectangle,
// and (in the same scene laid out headless with the same fonts) no text larger than its rectangle,
// none running into a control or sign beside it and no character without a glyph. With
// VANTREL_SCREENSHOT_DIR set, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/TextRasterizer.h"
#include "engine/sdl/WindowRunner.h"
#include "quests/TutorialPanelController.h"
#include "scene/GameScene.h"
#include "scene/ModalPanel.h"
#include "scene/OptionsPanel.h"
#include "scene/TutorialPanel.h"
#include "services/LanguageController.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestNames.h"
#include "tests/support/TextOverflow.h"
#include "tests/support/Tutorial.h"
#include "tests/support/UpgradePanels.h"
#include "tests/support/WelcomeBack.h"
#include "tests/support/WindowPicture.h"
#include "ui/OptionsPanelController.h"

namespace {

using testsupport::Area;
using testsupport::Count;
using Box = testsupport::PixelBox;

constexpr int kWidth = 540, kHeight = 960;
const std::string kDialog = scene::kModalPanelBox;

// Letters: the light text, the yellow of titles and the green of amounts, all brighter than the
// panels' dark blue and the dimmed scene.
bool Ink(const std::uint8_t* p) { return testsupport::Light(p) || testsupport::Yellow(p); }

// The longest thing the tutorial's character says in each of these languages, typed out whole.
void SpeakTheOfficeDescription(engine::World& world) {
    testsupport::EndTutorial(world);  // nothing else to say, no hand over the panel
    const vantrel::LanguageController* language = vantrel::LanguageController::Instance();
    vantrel::TutorialPanelController* panel = vantrel::TutorialPanelController::Instance();
    panel->ShowTexts(nullptr, {language->TUTORIAL_OFFICE_DESCRIPTION}, true);
    panel->SpeedUp();
}

struct Shot {
    const char* language;
    const char* what;  // "parts", "dialog", "tutorial" or "options"
};

// The language chosen, a game part way through, the panel, the dialog or the speech opened.
void Open(engine::World& world, const Shot& shot) {
    vantrel::LanguageController::Instance()->SetLanguage(shot.language);
    testsupport::PlayForAWhile();
    const std::string what = shot.what;
    if (what == "parts")
        testsupport::OpenPanel(testsupport::kCarParts);
    else if (what == "dialog")
        testsupport::OpenWelcomeBack(world);
    else if (what == "options")
        vantrel::OptionsPanelController::Instance()->Open();
    else
        SpeakTheOfficeDescription(world);
}

// How many rows of the box hold letters, from the topmost to the lowest.
int InkHeight(const engine::sdl::PngImage& image, Box box) {
    int top = -1, bottom = -1;
    for (int y = box.y0; y < box.y1; ++y)
        if (Count(image, Box{box.x0, y, box.x1, y + 1}, testsupport::Light) > 0) {
            if (top < 0) top = y;
            bottom = y;
        }
    return top < 0 ? 0 : bottom - top + 1;
}

// Where the layout puts the first object of that name, in picture pixels.
Box BoxNamed(engine::World& world, const std::string& name) {
    for (const auto& object : world.scene().objects()) {
        if (object->name() != name || !object->activeInHierarchy()) continue;
        std::string path = object->name();
        for (const engine::Transform* up = object->transform().parent(); up != nullptr; up = up->parent())
            path = up->gameObject().name() + "/" + path;
        return testsupport::LaidOutBox(world, path);
    }
    return {0, 0, 0, 0};
}

class TranslatedPanelsScreenshot : public testsupport::WindowTest<testing::TestWithParam<Shot>> {
protected:
    testsupport::WindowPicture Shoot(const Shot& shot) {
        engine::sdl::WindowOptions window;
        window.width = kWidth;
        window.height = kHeight;
        window.screenshot = testsupport::PicturePath(
                                folder.path(), std::string(shot.what) + "-" + shot.language, kWidth, kHeight)
                                .string();
        window.screenshotAfter = 2.6;
        bool opened = false;
        window.beforeFrame = [&](engine::World& world, float) {
            if (opened || world.time().unscaledTime < 1.2 ||
                vantrel::LanguageController::Instance() == nullptr)
                return;
            Open(world, shot);
            opened = true;
        };
        return testsupport::RunToPicture(window, scene::BuildGameScene);
    }
    testsupport::TempFolder folder;
};

TEST_P(TranslatedPanelsScreenshot, EveryTextIsDrawnInsideItsBox) {
    const Shot shot = GetParam();
    const testsupport::WindowPicture picture = Shoot(shot);
    EXPECT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const engine::sdl::PngImage& image = picture.image;
    ASSERT_EQ(image.width, kWidth);

    testsupport::GameWorld game;
    game.StartUp();
    game.Run(1.2);
    Open(game.world, shot);
    game.Run(1.4);
    engine::sdl::FontLibrary fonts;
    engine::sdl::TextRasterizer text(fonts);
    int measured = 0;
    const auto overflows = testsupport::OverflowingTexts(game.world, text, &measured);
    EXPECT_TRUE(overflows.empty()) << testsupport::Describe(overflows);
    // The HUD's and the panel's; the speech panel has only its text and its sign.
    EXPECT_GT(measured, std::string(shot.what) == "tutorial" ? 10 : 15) << "the panel's texts were laid out";
    const auto box = [&](const std::string& path) { return testsupport::LaidOutBox(game.world, path); };

    if (std::string(shot.what) == "dialog") {
        const Box dialog = box(kDialog);
        ASSERT_GT(Area(dialog), kWidth * kHeight / 8);
        for (const char* part : {"/Title", "/Question", "/Buttons/OKButton"}) {
            const Box inside = box(kDialog + part);
            EXPECT_GT(Count(image, inside, Ink), Area(inside) / 200) << part << "'s letters";
        }
        // Around the box the scene is dimmed: a letter there has escaped the box.
        constexpr int kBand = 16;
        for (const Box band : {Box{dialog.x0 - kBand, dialog.y0, dialog.x0, dialog.y1},
                               Box{dialog.x1, dialog.y0, dialog.x1 + kBand, dialog.y1},
                               Box{dialog.x0, dialog.y0 - kBand, dialog.x1, dialog.y0},
                               Box{dialog.x0, dialog.y1, dialog.x1, dialog.y1 + kBand}})
            EXPECT_EQ(Count(image, band, Ink), 0) << "letters outside the dialog's box";
    } else if (std::string(shot.what) == "tutorial") {
        const Box panel = box(scene::kTutorialPanel);
        const Box text = box(std::string(scene::kTutorialPanel) + "/Text");
        const Box sign = box(std::string(scene::kTutorialPanel) + "/More");
        ASSERT_GT(Area(text), 0);
        EXPECT_GT(Count(image, text, testsupport::Light), Area(text) / 40) << "the speech's letters";
        EXPECT_GT(Count(image, sign, testsupport::Yellow), Area(sign) / 10) << "the continue sign";
        // White letters nowhere else on the panel: not in the sign's corner, not above or below
        // the text's rectangle. Inside the rounded corners, with a pixel for the letters' smoothing.
        constexpr int kCorner = 22, kSmoothing = 2;
        for (const Box strip :
             {Box{text.x1 + kSmoothing, panel.y0 + kCorner, panel.x1 - kSmoothing, panel.y1 - kCorner},
              Box{text.x0, panel.y0 + kSmoothing, text.x1, text.y0 - kSmoothing},
              Box{text.x0, text.y1 + kSmoothing, text.x1, panel.y1 - kSmoothing}})
            EXPECT_EQ(Count(image, strip, testsupport::Light), 0)
                << "letters outside the speech's rectangle, in " << strip.x0 << "," << strip.y0 << "-"
                << strip.x1 << "," << strip.y1;
    } else if (std::string(shot.what) == "options") {
        // "Musik" fits its row at full size and "Soundeffekte" does not: both come out as tall
        // (both have a capital and a k, neither a descender), within the letters' smoothing.
        const std::string rows = scene::kOptionsBox;
        const int music = InkHeight(image, box(rows + "/Music/Label"));
        const int sounds = InkHeight(image, box(rows + "/Sounds/Label"));
        EXPECT_GT(music, 10) << "the music row's name";
        EXPECT_NEAR(music, sounds, 2) << "the volume rows' names drawn at one size";
    } else {
        // The first rows' names and buy buttons carry their letters.
        for (const char* part :
             {"FTiresNameText", "FTiresButton", "FSuspensionNameText", "FSuspensionButton"}) {
            const Box inside = BoxNamed(game.world, part);
            ASSERT_GT(Area(inside), 0) << part << " was laid out";
            EXPECT_GT(Count(image, inside, Ink), Area(inside) / 200) << part << "'s letters";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LongWordsAndCjk, TranslatedPanelsScreenshot,
    testing::Values(Shot{"de", "parts"}, Shot{"ru", "parts"}, Shot{"ko", "parts"}, Shot{"zh-TW", "parts"},
                    Shot{"de", "dialog"}, Shot{"ru", "dialog"}, Shot{"ko", "dialog"}, Shot{"zh-TW", "dialog"},
                    Shot{"de", "tutorial"}, Shot{"ru", "tutorial"}, Shot{"ko", "tutorial"},
                    Shot{"zh-TW", "tutorial"}, Shot{"de", "options"}),
    [](const testing::TestParamInfo<Shot>& info) {
        return testsupport::TestName(std::string(info.param.what) + "_" + info.param.language);
    });

}  // namespace
