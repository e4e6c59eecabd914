// The options panel through the player's fingers: opened from the gear, laid out for a thumb,
// every option changed by touch, and all of them back after a save and a load.
#include "scene/GameServicesScreens.h"
#include "scene/OptionsPanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "flow/SaveController.h"
#include "scene/HelpControls.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TouchTargets.h"
#include "ui/GraphicsController.h"
#include "ui/ModalPanelController.h"
#include "ui/SoundsController.h"

namespace {

using testsupport::GameWorld;

engine::Rect ScreenRectOf(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->screenRect();
}
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
           inner.yMax() <= outer.yMax();
}
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// A game on a screen of the given size, with the player's hands on it, past the privacy consent.
struct Session {
    static std::unique_ptr<engine::PreferenceStore> Consented(std::unique_ptr<engine::PreferenceStore> store) {
        testsupport::GiveConsent(*store);
        return store;
    }
    explicit Session(
        std::unique_ptr<engine::PreferenceStore> store = std::make_unique<engine::MemoryPreferenceStore>(),
        int width = 540, int height = 960)
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), Consented(std::move(store))),
          fingers(game.world, game.clock) {
        engine::Screen::Of(game.world).SetSize(width, height);
        game.StartUp();
        fingers.Idle(1.2f);  // the language is chosen within the first second
    }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = game.world.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    void Press(const std::string& path) { fingers.Tap(ScreenRectOf(Find(path)).center()); }
    // A tap on a slider at a fraction of its length.
    void PressSliderAt(const std::string& path, float fraction) {
        const engine::Rect track = ScreenRectOf(Find(path));
        fingers.Tap(engine::Vector2(track.xMin() + track.width * fraction, track.center().y));
    }
    bool PanelOpen() { return Find(scene::kOptionsPanel).activeInHierarchy(); }
    bool IsOn(const std::string& path) { return Find(path).GetComponent<engine::Toggle>()->isOn(); }
    float SliderValue(const std::string& path) { return Find(path).GetComponent<engine::Slider>()->value(); }

    GameWorld game;
    testsupport::Fingers fingers;
};

std::string Language(const std::string& code) { return std::string(scene::kLanguages) + "/" + code; }

TEST(OptionsPanel, TheGearOpensItAndTheCrossOrATapBesideTheBoxClosesIt) {
    Session s;
    EXPECT_FALSE(s.PanelOpen());
    for (const char* closer : {scene::kOptionsClose, "Options/Panel/Backdrop"}) {
        SCOPED_TRACE(closer);
        s.Press(scene::kOptionsButton);
        ASSERT_TRUE(s.PanelOpen());
        if (std::string(closer) == scene::kOptionsClose)
            s.Press(closer);
        else
            s.fingers.Tap(engine::Vector2(10.0f, 10.0f));  // the dimmed corner of the screen
        EXPECT_FALSE(s.PanelOpen());
    }
}

// A landscape window or a full screen on a desktop monitor gives the canvas fewer units of height
// than the portrait layout: the box shrinks to stay whole, every control still inside it, and its
// cross and a language chip answer taps where they are drawn. A portrait screen keeps it unscaled.
TEST(OptionsPanel, OnALandscapeScreenTheBoxShrinksToStayWholeAndAnswersTapsWhereDrawn) {
    for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{1920, 1080}, std::pair{540, 960}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Session s(std::make_unique<engine::MemoryPreferenceStore>(), width, height);
        s.Press(scene::kOptionsButton);
        ASSERT_TRUE(s.PanelOpen());
        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        const engine::Rect box = ScreenRectOf(s.Find(scene::kOptionsBox));
        EXPECT_TRUE(Inside(box, screen)) << box.yMin() << ".." << box.yMax();
        for (const char* control : {scene::kOptionsClose, scene::kMusicSlider, scene::kFps30Toggle,
                                    scene::kAchievementsButton, scene::kEarningsFullToggle})
            EXPECT_TRUE(Inside(ScreenRectOf(s.Find(control)), box)) << control;
        if (height > width) {
            // 540x960 is the reference screen halved both ways: a canvas unit is half a pixel.
            const float laidOut =
                s.Find(scene::kOptionsBox).GetComponent<engine::RectTransform>()->sizeDelta.y;
            EXPECT_FLOAT_EQ(box.height, laidOut * 0.5f) << "a portrait screen keeps the layout as drawn";
        }

        const std::string polish = Language("pl");
        s.Press(polish);
        EXPECT_TRUE(s.IsOn(polish)) << "the tap lands on the chip drawn there";
        s.Press(scene::kOptionsClose);
        EXPECT_FALSE(s.PanelOpen());
    }
}

// The back key closes the open panel and nothing else: the game quits only at the next press.
// With the dialog over the panel, the key answers the dialog first.
TEST(OptionsPanel, TheBackKeyClosesThePanelBeforeItLeavesTheGame) {
    Session s;
    const auto& application = engine::Application::Of(s.game.world);
    s.Press(scene::kOptionsButton);
    auto& dialog = *vantrel::ModalPanelController::Instance();
    dialog.Choice(
        "Notice", "Over the options", nullptr, [] {}, [] {});
    s.fingers.Back();
    EXPECT_FALSE(dialog.IsShowing());
    EXPECT_TRUE(s.PanelOpen());
    s.fingers.Back();
    EXPECT_FALSE(s.PanelOpen());
    EXPECT_FALSE(application.quitRequested());
    s.fingers.Back();
    EXPECT_TRUE(application.quitRequested());
}

// On the phone and on the tall screen: the box inside the screen, every control inside the box and
// clear of the others, each big enough for a thumb; the gear clear of the counters' help buttons.
TEST(OptionsPanel, EveryControlFitsTheBoxAndSuitsAThumb) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Session s(std::make_unique<engine::MemoryPreferenceStore>(), width, height);
        const engine::Rect gear = ScreenRectOf(s.Find(scene::kOptionsButton));
        for (const char* help : {scene::kResearchPointsHelp, scene::kMoneyHelp})
            EXPECT_FALSE(Overlap(gear, ScreenRectOf(s.Find(help)))) << help;
        s.Press(scene::kOptionsButton);
        ASSERT_TRUE(s.PanelOpen());

        const engine::Rect screen{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
        const engine::Rect box = ScreenRectOf(s.Find(scene::kOptionsBox));
        EXPECT_TRUE(Inside(box, screen));
        std::vector<std::string> controls = {scene::kOptionsClose,  scene::kMusicSlider,
                                             scene::kSoundsSlider,  scene::kFps30Toggle,
                                             scene::kShadowsToggle, scene::kSnowToggle};
        for (const auto& language : vantrel::LanguageController::availableLanguages)
            controls.push_back(Language(language.code));
        controls.push_back(scene::kAchievementsButton);
        controls.push_back(scene::kLeaderboardsButton);
        controls.push_back(scene::kCanAffordToggle);
        controls.push_back(scene::kEarningsFullToggle);
        for (size_t i = 0; i < controls.size(); ++i) {
            const engine::Rect rect = ScreenRectOf(s.Find(controls[i]));
            EXPECT_TRUE(Inside(rect, box)) << controls[i];
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(Overlap(rect, ScreenRectOf(s.Find(controls[j]))))
                    << controls[i] << " and " << controls[j];
        }
        EXPECT_TRUE(s.Find(scene::kServices).activeInHierarchy()) << "the local game services are always there";
        EXPECT_EQ(testsupport::SmallTouchTargets(s.game.world), std::vector<std::string>{});
    }
}

TEST(OptionsPanel, ThirtyFramesSwitchesShadowsAndSnowOffAndTheyStayOffAfter) {
    Session s;
    auto& graphics = *vantrel::GraphicsController::Instance();
    auto& settings = engine::GraphicsSettings::Of(s.game.world);
    s.Press(scene::kOptionsButton);
    s.Press(scene::kShadowsToggle);
    ASSERT_TRUE(graphics.showShadows);
    EXPECT_FLOAT_EQ(settings.shadowDistance, graphics.shadowDistance);
    ASSERT_TRUE(graphics.showSnow) << "a new game has snow";

    s.Press(scene::kFps30Toggle);
    EXPECT_TRUE(graphics.fps30);
    EXPECT_EQ(s.game.world.time().targetFrameRate, 30);
    EXPECT_FALSE(graphics.showShadows);
    EXPECT_FALSE(graphics.showSnow);
    EXPECT_EQ(settings.shadowDistance, 0.0f);
    EXPECT_FALSE(s.IsOn(scene::kShadowsToggle)) << "the toggles follow";
    EXPECT_FALSE(s.IsOn(scene::kSnowToggle));

    s.fingers.Idle(0.2f);
    s.Press(scene::kFps30Toggle);
    EXPECT_FALSE(graphics.fps30);
    EXPECT_EQ(s.game.world.time().targetFrameRate, 60);
    EXPECT_FALSE(graphics.showShadows);
    EXPECT_FALSE(graphics.showSnow);
}

// Snow ignores a change within 0.1 s of the last one; the toggle keeps showing the snow as it is.
TEST(OptionsPanel, ASecondSnowTapWithinATenthOfASecondIsIgnored) {
    Session s;
    auto& graphics = *vantrel::GraphicsController::Instance();
    s.Press(scene::kOptionsButton);
    s.fingers.Idle(0.2f);
    s.Press(scene::kSnowToggle);  // two frames
    ASSERT_FALSE(graphics.showSnow);
    s.Press(scene::kSnowToggle);  // 2 frames later: inside the 0.1 s
    EXPECT_FALSE(graphics.showSnow);
    EXPECT_FALSE(s.IsOn(scene::kSnowToggle));
    s.fingers.Idle(0.1f);
    s.Press(scene::kSnowToggle);
    EXPECT_TRUE(graphics.showSnow);
    EXPECT_TRUE(s.IsOn(scene::kSnowToggle));
}

TEST(OptionsPanel, ANewGameStartsAtSixtyFramesWithSnowWithoutShadowsAtFullVolume) {
    Session s;
    const auto& graphics = *vantrel::GraphicsController::Instance();
    const auto& sounds = *vantrel::SoundsController::Instance();
    EXPECT_FALSE(graphics.fps30) << "though a new record says 30 frames";
    EXPECT_TRUE(graphics.showSnow);
    EXPECT_FALSE(graphics.showShadows);
    EXPECT_EQ(engine::GraphicsSettings::Of(s.game.world).shadowDistance, 0.0f);
    EXPECT_EQ(engine::GraphicsSettings::Of(s.game.world).vSyncCount, 0);
    EXPECT_EQ(s.game.world.time().targetFrameRate, 60);
    EXPECT_EQ(sounds.musicVolume, 1.0f);
    EXPECT_EQ(sounds.soundsVolume, 1.0f);
    s.Press(scene::kOptionsButton);
    EXPECT_EQ(s.SliderValue(scene::kMusicSlider), 1.0f);
    EXPECT_TRUE(s.IsOn(scene::kSnowToggle));
    EXPECT_TRUE(s.IsOn(Language("en")));
}

std::unique_ptr<engine::PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    EXPECT_TRUE(opened.store) << opened.message;
    return std::move(opened.store);
}

// Every option set by touch, saved to the player's store, and back in a new game: in the
// controllers, in the engine and on the widgets when the panel opens again.
TEST(OptionsPanel, OptionsChangedByTouchSurviveASaveAndALoad) {
    testsupport::TempFolder folder;
    float music = 0, sounds = 0;
    {
        Session s(OpenStore(folder.path()));
        s.Press(scene::kOptionsButton);
        s.PressSliderAt(scene::kMusicSlider, 0.25f);
        s.PressSliderAt(scene::kSoundsSlider, 0.8f);
        s.Press(scene::kShadowsToggle);
        s.fingers.Idle(0.2f);
        s.Press(scene::kSnowToggle);
        s.Press(Language("de"));
        music = vantrel::SoundsController::Instance()->musicVolume;
        sounds = vantrel::SoundsController::Instance()->soundsVolume;
        EXPECT_NEAR(music, 0.25f, 0.01f);
        EXPECT_NEAR(sounds, 0.8f, 0.01f);
        EXPECT_EQ(vantrel::LanguageController::Instance()->CurrentLanguageCode(), "de");
        EXPECT_EQ(vantrel::LanguageController::Instance()->shownLanguageName, "Deutsch");
        EXPECT_FALSE(s.IsOn(Language("en"))) << "one language at a time";
        s.Press(scene::kOptionsClose);
        vantrel::SaveController::Instance()->Save(false, false);
    }
    Session s(OpenStore(folder.path()));
    const auto& graphics = *vantrel::GraphicsController::Instance();
    EXPECT_EQ(vantrel::SoundsController::Instance()->musicVolume, music);
    EXPECT_EQ(vantrel::SoundsController::Instance()->soundsVolume, sounds);
    EXPECT_TRUE(graphics.showShadows);
    EXPECT_FALSE(graphics.showSnow);
    EXPECT_FALSE(graphics.fps30);
    EXPECT_FLOAT_EQ(engine::GraphicsSettings::Of(s.game.world).shadowDistance, graphics.shadowDistance);
    EXPECT_EQ(vantrel::LanguageController::Instance()->CurrentLanguageCode(), "de");
    s.Press(scene::kOptionsButton);
    EXPECT_EQ(s.SliderValue(scene::kMusicSlider), music);
    EXPECT_EQ(s.SliderValue(scene::kSoundsSlider), sounds);
    EXPECT_TRUE(s.IsOn(scene::kShadowsToggle));
    EXPECT_FALSE(s.IsOn(scene::kSnowToggle));
    EXPECT_FALSE(s.IsOn(scene::kFps30Toggle));
    EXPECT_TRUE(s.IsOn(Language("de")));
    EXPECT_FALSE(s.IsOn(Language("en")));
}

// The load applies 30 frames first, which switches snow off for 0.1 s: a saved snow then stays
// off, while saved shadows, applied last, come back on.
TEST(OptionsPanel, ASavedThirtyFramesGameLoadsInTheOrderFramesSnowShadows) {
    testsupport::TempFolder folder;
    {
        Session s(OpenStore(folder.path()));
        auto& graphics = *vantrel::GraphicsController::Instance();
        graphics.Switch30fps(true);
        s.fingers.Idle(0.2f);
        graphics.ShowSnow(true);
        graphics.ShowShadows(true);
        vantrel::SaveController::Instance()->Save(false, false);
    }
    Session s(OpenStore(folder.path()));
    const auto& graphics = *vantrel::GraphicsController::Instance();
    EXPECT_TRUE(graphics.fps30);
    EXPECT_EQ(s.game.world.time().targetFrameRate, 30);
    EXPECT_FALSE(graphics.showSnow);
    EXPECT_TRUE(graphics.showShadows);
}

TEST(OptionsPanel, VolumesFromADamagedRecordAreKeptBetweenSilenceAndFull) {
    Session s;
    auto& sounds = *vantrel::SoundsController::Instance();
    sounds.SetSounds(3.5f, -0.25f);
    EXPECT_EQ(sounds.musicVolume, 1.0f);
    EXPECT_EQ(sounds.soundsVolume, 0.0f);
    sounds.SetSounds(0.5f, std::nanf(""));
    EXPECT_EQ(sounds.musicVolume, 0.5f);
    EXPECT_EQ(sounds.soundsVolume, 1.0f);
    s.Press(scene::kOptionsButton);
    EXPECT_EQ(s.SliderValue(scene::kMusicSlider), 0.5f);
}

}  // namespace
