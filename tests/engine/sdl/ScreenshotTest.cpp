// Runs the real game in a window under the X display (Xvfb in CI) and checks its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/WindowRunner.h"
#include "engine/ui/RectTransform.h"
#include "scene/GameScene.h"
#include "scene/SceneNames.h"
#include "tests/support/DemoScene.h"
#include "tests/support/GameWorld.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowPicture.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::PngImage;
using testsupport::Count;
using testsupport::Light;
using Box = testsupport::PixelBox;

// Where the layout puts an object of the demo scene at 540x960.
Box LayoutBox(const char* path) {
    engine::World world;
    engine::Screen::Of(world).SetSize(540, 960);
    testsupport::BuildDemoScene(world);
    return testsupport::LaidOutBox(world, path);
}

class Screenshot : public testsupport::WindowTest<> {
protected:
    int Run(const std::string& arguments) {
        const auto result =
            testsupport::RunVantrel("--data-dir '" + (folder.path() / "data").string() + "' " + arguments);
        if (result.exitCode != 0) std::cerr << result.output;
        // A failing run's exit code hides the leak checker's (both are 1): its report would not.
        EXPECT_EQ(result.output.find("LeakSanitizer"), std::string::npos) << result.output;
        return result.exitCode;
    }
    testsupport::TempFolder folder;
};

TEST_F(Screenshot, TheDemoSceneShowsItsLabelWhereTheLayoutPutsIt) {
    engine::sdl::WindowOptions window;
    window.screenshot = (folder.path() / "demo.png").string();
    window.screenshotAfter = 0.5;
    const testsupport::WindowPicture picture = testsupport::RunToPicture(window, testsupport::BuildDemoScene);
    ASSERT_EQ(picture.exitCode, 0);
    ASSERT_EQ(picture.readError, "");
    const PngImage& image = picture.image;
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);

    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4) {
            const std::uint8_t* p = image.At(x, y);
            colours.insert(static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]));
        }
    EXPECT_GT(colours.size(), 100u) << "a blank or flat picture";

    const Box title = LayoutBox(testsupport::kDemoTitle);
    ASSERT_GT(title.x1, title.x0);
    const int inside = Count(image, title, testsupport::Yellow);
    const int everywhere = Count(image, Box{0, 0, image.width, image.height}, testsupport::Yellow);
    EXPECT_GT(inside, 1000) << "the yellow title is drawn inside its rectangle";
    EXPECT_GE(inside, everywhere * 95 / 100) << "and hardly anywhere else";
    // Its letters are centred in the rectangle.
    long sumX = 0, sumY = 0;
    for (int y = title.y0; y < title.y1; ++y)
        for (int x = title.x0; x < title.x1; ++x)
            if (testsupport::Yellow(image.At(x, y))) {
                sumX += x;
                sumY += y;
            }
    EXPECT_NEAR(static_cast<double>(sumX) / inside, (title.x0 + title.x1) / 2.0, 12.0);
    EXPECT_NEAR(static_cast<double>(sumY) / inside, (title.y0 + title.y1) / 2.0, 12.0);

    for (const char* path : {testsupport::kDemoKorean, testsupport::kDemoChinese}) {
        const Box box = LayoutBox(path);
        EXPECT_GT(Count(image, box, Light), 300) << path << " shows its glyphs";
    }
}

// The colour the game draws at a world point of its scene, seen by the start camera at 540x960.
const std::uint8_t* PixelAt(const PngImage& image, const char* object, float height = 0.9f) {
    engine::World world;
    engine::Screen::Of(world).SetSize(540, 960);
    scene::BuildGameScene(world);
    engine::GameObject* found = world.scene().Find(object);
    const auto* collider = found ? found->GetComponent<engine::BoxCollider>() : nullptr;
    if (collider == nullptr) return nullptr;
    // Up the collider's box by `height` of its half height: 0.9 is the roof seen from above.
    const engine::OrientedBox box = collider->WorldBox();
    const engine::Vector3 top = box.center + engine::Vector3(0.0f, box.halfExtents.y * height, 0.0f);
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(top);
    return image.At(static_cast<int>(at.x), 959 - static_cast<int>(at.y));
}

TEST_F(Screenshot, TheOverviewShowsTheCompoundUnderTheSky) {
    const fs::path png = folder.path() / "overview.png";
    {
        // A player who has accepted the privacy consent: the overview, not the consent panel.
        fs::create_directories(folder.path() / "data");
        auto opened = engine::SqlitePreferenceStore::Open(folder.path() / "data");
        ASSERT_NE(opened.store, nullptr) << opened.message;
        testsupport::GiveConsent(*opened.store);
        ASSERT_TRUE(opened.store->Save());
    }
    ASSERT_EQ(Run("--screenshot '" + png.string() + "' --after 0.5"), 0);
    PngImage image;
    ASSERT_EQ(engine::sdl::PngFile::Read(png.string(), image), "");
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    // The sky shows above the far edge of the grounds, the road behind the track, and under the
    // counters bar: a thin band of the sky colour across the picture.
    const int sky = Count(image, Box{0, 0, image.width, image.height / 2}, [](const std::uint8_t* p) {
        return std::abs(p[0] - 0x9E) < 6 && std::abs(p[1] - 0xD8) < 6 && std::abs(p[2] - 0xF5) < 6;
    });
    EXPECT_GT(sky, image.width * 6) << "a band of sky at least 6 rows high";
    // Each building's roof where the camera sees it, in its own colour: red, teal, yellow; the
    // paint garage and the dyno are not built in a new game, and their plots show sand. Lit
    // surfaces come out darker or lighter than the paint, so only the leading channel is checked.
    struct Roof {
        const char* building;
        int leading;  // 0 red, 1 green, 2 blue
        float height = 0.9f;
    };
    for (const Roof roof :
         {Roof{scene::names::kGarage, 0}, Roof{scene::names::kPaintGarage, 0, -0.95f},
          Roof{scene::names::kDyno, 0, -0.95f}, Roof{scene::names::kWindTunnel, 1}, Roof{scene::names::kOffice, 0}}) {
        const std::uint8_t* p = PixelAt(image, roof.building, roof.height);
        ASSERT_NE(p, nullptr) << roof.building;
        for (int channel = 0; channel < 3; ++channel) {
            if (channel == roof.leading) continue;
            EXPECT_GE(p[roof.leading], p[channel]) << roof.building << " channel " << channel;
        }
    }
}

// A player's terminal shows only what they must act on: without a sound card that is the one
// audio line, whatever the libraries under the window and the sound device print; the log file
// has it too.
TEST_F(Screenshot, AWindowedStartPrintsAtMostTheAudioLine) {
    const fs::path state = folder.path() / "state";
    const auto result =
        testsupport::RunShell("env XDG_STATE_HOME='" + state.string() + "' '" + VANTREL_BINARY +
                              "' --data-dir '" + (folder.path() / "data").string() + "' --screenshot '" +
                              (folder.path() / "quiet.png").string() + "' --after 0.2");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    if (result.output.empty()) return;
    EXPECT_EQ(result.output.rfind("vantrel: no audio device (", 0), 0u) << result.output;
    EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    std::ifstream logFile(state / "vantrel" / "vantrel.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(result.output), std::string::npos) << log;
}

TEST_F(Screenshot, APictureThatCannotBeWrittenFailsTheRun) {
    EXPECT_EQ(Run("--screenshot '" + (folder.path() / "no" / "such" / "dir.png").string() + "' --after 0.1"),
              1);
}

}  // namespace
