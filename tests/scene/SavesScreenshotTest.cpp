// The import confirmation of the saves panel in the real window under the X display: a game
// pasted from the clipboard, shown with its RP, money, year and date over the panel before
// anything is replaced. With VANTREL_SCREENSHOT_DIR set, the pictures are kept for a person to see.
#include <gtest/gtest.h>

#include <string>

#include "economy/MoneyController.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "engine/ui/Button.h"
#include "scene/GameScene.h"
#include "scene/ModalPanel.h"
#include "scene/OptionsPanel.h"
#include "services/LanguageController.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPicture.h"
#include "ui/ModalPanelController.h"
#include "ui/OptionsPanelController.h"
#include "ui/SavesPanelController.h"

namespace {

using testsupport::Area;
using testsupport::Count;
using testsupport::Light;
using testsupport::Yellow;
using Box = testsupport::PixelBox;

// The saves panel opened, the game copied and pasted back: the confirmation shows.
void OpenImportConfirmation(engine::World& world) {
    auto& ledger = *vantrel::MoneyController::Instance();
    ledger.SetResearchPoints(1234567.0);
    ledger.SetMoney(98765.0);
    vantrel::OptionsPanelController::Instance()->Open();
    world.scene().Find(scene::kSavesButton)->GetComponent<engine::Button>()->onClick.Invoke();
    auto& saves = *vantrel::SavesPanelController::Instance();
    saves.CopyToClipboard();
    saves.PasteFromClipboard();
}

Box LayoutBox(int width, int height, const std::string& path) {
    engine::World world;
    engine::Screen::Of(world).SetSize(width, height);
    scene::BuildGameScene(world);
    for (int i = 0; i < 91; ++i) world.Frame(1.0f / 60.0f);
    OpenImportConfirmation(world);
    for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60.0f);
    return testsupport::LaidOutBox(world, path);
}

class SavesScreenshot : public testsupport::WindowTest<testing::TestWithParam<std::pair<int, int>>> {
protected:
    testsupport::WindowPicture Shoot(int width, int height) {
        engine::sdl::WindowOptions window;
        window.width = width;
        window.height = height;
        window.screenshot = testsupport::PicturePath(folder.path(), "import", width, height).string();
        window.screenshotAfter = 2.2;
        bool opened = false;
        window.beforeFrame = [&](engine::World& world, float) {
            if (opened || world.time().unscaledTime < 1.2 || vantrel::LanguageController::Instance() == nullptr)
                return;
            OpenImportConfirmation(world);
            opened = true;
        };
        return testsupport::RunToPicture(window, scene::BuildGameScene);
    }
    testsupport::TempFolder folder;
};

TEST_P(SavesScreenshot, TheImportConfirmationShowsWhatThePastedGameHolds) {
    const auto [width, height] = GetParam();
    const testsupport::WindowPicture picture = Shoot(width, height);
    EXPECT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const engine::sdl::PngImage& image = picture.image;
    ASSERT_EQ(image.width, width);
    const std::string box = scene::kModalPanelBox;
    const Box title = LayoutBox(width, height, box + "/Title");
    EXPECT_GT(Count(image, title, Yellow), Area(title) / 50) << "the title's letters";
    const Box question = LayoutBox(width, height, box + "/Question");
    EXPECT_GT(Count(image, question, Light), Area(question) / 100) << "the year and date";
    for (const char* amount : {"/Amounts/RPPlace", "/Amounts/MoneyPlace"}) {
        const Box place = LayoutBox(width, height, box + amount);
        EXPECT_GT(Area(place), 0) << amount;
        EXPECT_GT(Count(image, place, Light), Area(place) / 100) << amount << ": its figure";
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, SavesScreenshot,
                         testing::Values(std::pair{540, 960}, std::pair{1080, 2400}));

}  // namespace
