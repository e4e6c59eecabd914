// The import confirmation of the saves panel in the real window under the X display: a game
// pasted from the clipboard, shown with its RP, money, year and date over the panel before
// anything is replaced. With VANTREL_SCREENSHOT_DIR set, the pictures are kept for a person to see.
#include <gtest/gtest.h>

#include <string>

#include "economy/MoneyController.h"
#include "engine/core/World.h"
#include "engine/sdl/PngFile.h"
#include "engine/ui/Button.h"
#include "scene/ModalPanel.h"
#include "scene/OptionsPanel.h"
#include "tests/support/StagedShot.h"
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
    return testsupport::LaidOutWhenStaged(width, height, 91, OpenImportConfirmation, path);
}

class SavesScreenshot : public testsupport::ScreenSizeWindowTest {
protected:
    testsupport::WindowPicture Shoot(int width, int height) {
        return testsupport::ShootStaged(folder.path(), width, height,
                                        {.name = "import", .stage = OpenImportConfirmation});
    }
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

INSTANTIATE_TEST_SUITE_P(PhoneAndTallScreen, SavesScreenshot, testsupport::PhoneAndTallScreen());

}  // namespace
