// The car's and the buildings' models in the real window under the X display (Xvfb in CI): the
// compound in each model tier from the overview, the car at tiers 1, 3 and 6 in two paint jobs
// in the garage with shadows on, and a part change show half way. With VANTREL_SCREENSHOT_DIR set,
// the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "economy/Building.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "interaction/ClickHandle.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestNames.h"
#include "tests/support/Tutorial.h"
#include "tests/support/WindowPicture.h"
#include "ui/AnimationController.h"
#include "ui/CarModelController.h"
#include "ui/GraphicsController.h"

namespace {

using engine::sdl::PngImage;

// Levels that reach model `tier` of every part and building (model 1 is level 0).
int LevelFor(const vantrel::ModelThresholds& thresholds, int tier) {
    return tier <= 1 ? 0 : std::max(thresholds[static_cast<size_t>(tier - 2)], 1);
}

// Puts every part and building in model `tier` at once, as a loaded save would.
void LoadTier(int tier, int paint) {
    auto& registry = *vantrel::StateController::Instance();
    auto& save = *vantrel::SaveController::Instance();
    save.loadedEverything = false;
    registry.paintJobNumber = paint;
    for (vantrel::Part* part : registry.AllCarParts) part->SetLevel(LevelFor(part->Thresholds(), tier));
    for (vantrel::Building* building : registry.AllBuildings)
        building->SetLevel(LevelFor(building->Thresholds(), std::min(tier, building->GetModelNumber(1 << 20))));
    save.loadedEverything = true;
    vantrel::CarModelController::Instance()->SetPaintJob(true);
}

struct Shot {
    const char* name;
    int tier, paint;
    bool inGarage;
    int width = 540, height = 960;
    bool partShow = false;  // the front wing reaches its next model once the camera is in
};

class ModelsScreenshot : public testsupport::WindowTest<testing::TestWithParam<Shot>> {
protected:
    testsupport::TempFolder folder;
};

// The colour in the shade of the building round it.
unsigned Shade(unsigned rgb) {
    const auto scale = [&](int shift) { return ((rgb >> shift & 0xFF) * 7 / 10) << shift; };
    return scale(16) | scale(8) | scale(0);
}

// The pixels of a roof or board in the colour given, ±20 a channel.
int Coloured(const PngImage& image, unsigned rgb) {
    return testsupport::Count(image, [rgb](const std::uint8_t* p) { return testsupport::Near(p, rgb, 20); });
}

TEST_P(ModelsScreenshot, TheModelsAreDrawn) {
    const Shot shot = GetParam();
    engine::sdl::WindowOptions window;
    window.width = shot.width;
    window.height = shot.height;
    window.screenshot = testsupport::PicturePath(folder.path(), std::string("models-") + shot.name, shot.width,
                                                 shot.height)
                            .string();
    window.screenshotAfter = shot.partShow ? 3.3 : 3.0;
    bool set = false, shown = false;
    window.beforeFrame = [&](engine::World& world, float) {
        auto* camera = vantrel::CameraMoveController::Instance();
        if (set && shot.inGarage && !shown && camera->IsCameraDown) {
            shown = true;
            // The car's panel slides away so the car is in view; the show itself does that.
            if (!shot.partShow) {
                vantrel::AnimationController::Instance()->HideBuildingPanel(vantrel::Buildings::Garage);
                return;
            }
            auto& wing = *vantrel::StateController::Instance()->FWing;
            wing.SetLevel(wing.Thresholds()[static_cast<size_t>(shot.tier - 1)]);
        }
        if (set || world.time().unscaledTime < 0.5 || vantrel::StateController::Instance()->Garage == nullptr) return;
        set = true;
        LoadTier(shot.tier, shot.paint);
        // The tutorial's speech panel (and the garage's words at level 20) would hide the roofs.
        testsupport::EndTutorial(world);
        vantrel::GraphicsController::Instance()->ShowShadows(true);
        if (!shot.inGarage) return;
        // Into the garage as a tap on it goes: the flight down and the shell fading.
        engine::GameObject* garage = world.scene().Find(scene::names::kGarage);
        garage->GetComponent<vantrel::ClickHandle>()->OnTouch(garage, engine::Vector2(0.0f));
    };
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, scene::BuildGameScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const PngImage& image = picture.image;
    if (shot.inGarage) {
        // The car's body in its paint fills a good part of the garage's picture.
        const unsigned paints[] = {0xD7263D, 0x1B64D1, 0x1E9E50, 0xF28C28};
        EXPECT_GT(Coloured(image, paints[shot.paint]) + Coloured(image, Shade(paints[shot.paint])),
                  shot.width * shot.height / 400)
            << "the car in its paint";
        return;
    }
    // Every building's roof colour shows from the overview, the built ones only once built; the
    // counts are for the phone's picture, scaled to the picture's size.
    const int scale = shot.width * shot.height / (540 * 960);
    EXPECT_GT(Coloured(image, 0xE0402F) + Coloured(image, 0xD63A2F), 2000 * scale) << "the garage's red roof";
    EXPECT_GT(Coloured(image, 0x1FA39A) + Coloured(image, 0x27C4B8), 1500 * scale) << "the wind tunnel";
    EXPECT_GT(Coloured(image, 0xF2C230) + Coloured(image, 0xFFE14A), 1500 * scale) << "the office";
    const int paintRoof = Coloured(image, 0xF08A24) + Coloured(image, 0xFFA53A);
    if (shot.tier == 1)
        EXPECT_LT(paintRoof, 200 * scale) << "the paint garage is a plot until bought";
    else
        EXPECT_GT(paintRoof, 1000 * scale) << "the paint garage stands";
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, ModelsScreenshot,
    testing::Values(Shot{"overview-tier1", 1, 0, false}, Shot{"overview-tier2", 2, 0, false},
                    Shot{"overview-tier3", 3, 1, false}, Shot{"overview-tier4", 4, 1, false},
                    Shot{"overview-tier5", 5, 2, false}, Shot{"overview-tier6", 6, 3, false},
                    Shot{"overview-tier1-tall", 1, 0, false, 1080, 2400},
                    Shot{"overview-tier6-tall", 6, 3, false, 1080, 2400}, Shot{"car-tier1-red", 1, 0, true},
                    Shot{"car-tier3-red", 3, 0, true}, Shot{"car-tier6-red", 6, 0, true},
                    Shot{"car-tier1-orange", 1, 3, true}, Shot{"car-tier3-orange", 3, 3, true},
                    Shot{"car-tier6-orange", 6, 3, true},
                    Shot{"part-change-show", 2, 1, true, 540, 960, true}),
    [](const testing::TestParamInfo<Shot>& info) { return testsupport::TestName(info.param.name); });

}  // namespace
