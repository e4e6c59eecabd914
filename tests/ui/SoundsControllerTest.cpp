// The sounds controller in the real scene: which clip each action plays and at what pitch, the
// effects volume at 0 silencing every effect whatever the music, a new effect cutting off the one
// playing, a missing sound logged once, muting around adverts, and the saved volumes on the sources.
#include "ui/SoundsController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "economy/MoneyController.h"
#include "economy/StateController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "scene/OptionsPanel.h"
#include "scene/SceneNames.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using testsupport::GameWorld;
using vantrel::SoundsController;

// Starts the whole game for one test, over a store with consent unless the test hands in its own.
// The game must stay declared before the fingers, because members are initialised in that order
// and the fingers are built from the game's world and clock. Both accessors go through the
// singleton on each call, so they reach whichever controller is current.
struct Game {
    explicit Game(
        std::unique_ptr<engine::PreferenceStore> store = testsupport::StoreWithConsent())
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store)),
          fingers(game.world, game.clock) {
        game.StartUp();
    }
    SoundsController& sounds() { return *SoundsController::Instance(); }
    engine::AudioSource& effects() { return *sounds().soundsAudioSource; }

    GameWorld game;
    testsupport::Fingers fingers;
};

// One row of the table below: member pointers to a play method and to the clip field it should
// use, so a single loop can drive every row against any controller. Paint and car clicks have no
// row because their pitch or clip varies from call to call.
struct Effect {
    const char* name;
    void (SoundsController::*play)();
    SoundsController::Clip SoundsController::*clip;
    float pitch;
};
const Effect kEffects[] = {
    {"building change", &SoundsController::PlayBuildingChangeSound, &SoundsController::buildingChangeSound,
     1.0f},
    {"part change", &SoundsController::PlayPartChangeSound, &SoundsController::partChangeSound, 1.0f},
    {"tap on the ground", &SoundsController::PlayTapOnGroundSound, &SoundsController::tapOnGroundSound, 1.0f},
    {"button", &SoundsController::PlayUIButtonSound, &SoundsController::UIButtonSound, 1.0f},
};

TEST(SoundsController, EachEffectPlaysItsOwnClipAtItsPitchOnTheEffectsSource) {
    Game g;
    for (const Effect& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        (g.sounds().*effect.play)();
        EXPECT_TRUE(g.effects().isPlaying());
        EXPECT_EQ(g.effects().clip, g.sounds().*effect.clip);
        EXPECT_EQ(g.effects().pitch, effect.pitch);
    }
}

// The paint's pitch is drawn from 0.7 to 1.2 each time; the car's click is one of the set, lowered.
TEST(SoundsController, PaintVariesItsPitchAndClicksVaryTheirClip) {
    Game g;
    // Both start outside the range on the far side, so the first draw replaces them.
    float low = 2.0f, high = 0.0f;
    std::set<const engine::AudioClip*> clicks;
    // If the pitch is spread evenly, a tenth of the draws fall below 0.75 and a tenth above 1.15.
    // Missing one of those ends in all 200 rounds has a chance of about 0.9 to the power 200, less
    // than one in a billion.
    for (int i = 0; i < 200; ++i) {
        g.sounds().PlayPaintSound();
        EXPECT_EQ(g.effects().clip, g.sounds().paintSound);
        low = std::min(low, g.effects().pitch);
        high = std::max(high, g.effects().pitch);
        g.sounds().PlayClickSound();
        // Paint and clicks share one source, so the click has to set its own pitch; otherwise it
        // would keep the one just drawn for the paint.
        EXPECT_EQ(g.effects().pitch, 0.8f);
        clicks.insert(g.effects().clip.get());
    }
    EXPECT_GE(low, 0.7f);
    EXPECT_LE(high, 1.2f);
    EXPECT_LT(low, 0.75f);
    EXPECT_GT(high, 1.15f);
    ASSERT_EQ(g.sounds().clickSounds.size(), 3u);
    // Compares clips by address: the set heard must be exactly the three objects held in
    // clickSounds.
    std::set<const engine::AudioClip*> set;
    for (const auto& clip : g.sounds().clickSounds) set.insert(clip.get());
    EXPECT_EQ(clicks, set) << "every click of the set is heard, and nothing else";
}

TEST(SoundsController, WithTheEffectsVolumeAtZeroNoEffectPlaysWhateverTheMusic) {
    for (const float music : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(music);
        // A fresh game for each music level, so no clip from an earlier round is left on the
        // effects source.
        Game g;
        g.sounds().SetSounds(music, 0.0f);
        for (const Effect& effect : kEffects) (g.sounds().*effect.play)();
        g.sounds().PlayPaintSound();
        g.sounds().PlayClickSound();
        EXPECT_FALSE(g.effects().isPlaying());
        // A null clip shows that the effect was dropped before it reached the source, not merely
        // played at volume 0.
        EXPECT_EQ(g.effects().clip, nullptr);
        EXPECT_EQ(g.sounds().musicAudioSource->volume, music);
        EXPECT_TRUE(g.sounds().musicAudioSource->isPlaying()) << "the music goes on";
    }
    Game quiet;  // the least volume above silence still plays
    quiet.sounds().SoundSliderHandle(0.01f);
    quiet.sounds().PlayPartChangeSound();
    EXPECT_TRUE(quiet.effects().isPlaying());
}

TEST(SoundsController, ANewEffectCutsOffTheOnePlayingAndStartsFromItsBeginning) {
    Game g;
    g.sounds().PlayBuildingChangeSound();
    // Moves the mixer alone by 0.3 s, so the first effect is well under way when the second
    // replaces it.
    engine::AudioMixer::Of(g.game.world).Advance(0.3);
    EXPECT_GT(g.effects().time(), 0.25f);
    g.sounds().PlayPartChangeSound();
    EXPECT_EQ(g.effects().clip, g.sounds().partChangeSound);
    EXPECT_EQ(g.effects().time(), 0.0f);
    // The count would be 3 if the replaced effect went on playing beneath the new one.
    EXPECT_EQ(engine::AudioMixer::Of(g.game.world).playingCount(), 2u) << "the music and one effect";
}

TEST(SoundsController, AMissingSoundPlaysNothingAndIsLoggedOnce) {
    Game g;
    // Capturing begins after the game has started, so start-up messages stay out of the exact
    // comparison below.
    testsupport::LogCapture log;
    // Two ways for a sound to be missing: a null clip and an empty set to choose from.
    g.sounds().partChangeSound = nullptr;
    g.sounds().clickSounds.clear();
    // Six calls give two lines, so the once-only rule is kept separately for each sound.
    for (int i = 0; i < 3; ++i) {
        g.sounds().PlayPartChangeSound();
        g.sounds().PlayClickSound();
    }
    EXPECT_FALSE(g.effects().isPlaying());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"SOUNDS CONTROLLER - no part change sound to play",
                                                   "SOUNDS CONTROLLER - no click sound to play"}));
}

// An advert silences both sources; the volumes the player set come back after it, including one
// the player changed meanwhile.
TEST(SoundsController, MuteSilencesBothSourcesAndUnmuteBringsTheRememberedVolumesBack) {
    Game g;
    g.sounds().SetSounds(0.4f, 0.7f);
    g.sounds().Mute(true);
    EXPECT_EQ(g.sounds().musicAudioSource->volume, 0.0f);
    EXPECT_EQ(g.effects().volume, 0.0f);
    // Moving the slider while muted changes only the remembered volume: the source stays at 0, and
    // unmuting brings back 0.6 instead of the earlier 0.4.
    g.sounds().MusicSliderHandle(0.6f);
    EXPECT_EQ(g.sounds().musicAudioSource->volume, 0.0f);
    g.sounds().Mute(false);
    EXPECT_EQ(g.sounds().musicAudioSource->volume, 0.6f);
    EXPECT_EQ(g.effects().volume, 0.7f);
}

// Opens the SQLite store in the folder and hands its ownership to the caller. A failed open is
// reported with EXPECT, since ASSERT cannot be used in a function that returns a value; the test
// then carries on with a null store.
std::unique_ptr<engine::PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    EXPECT_TRUE(opened.store) << opened.message;
    return std::move(opened.store);
}

TEST(SoundsController, SavedVolumesAreOnTheSourcesOfTheNextGameAndTheMusicLoops) {
    testsupport::TempFolder folder;
    {
        // The inner block destroys the first game, and the store it owns, before the second opens
        // the same folder. The folder is declared outside it and so outlives both games.
        Game g(OpenStore(folder.path()));
        g.sounds().MusicSliderHandle(0.3f);
        g.sounds().SoundSliderHandle(0.65f);
        vantrel::SaveController::Instance()->Save(false, false);
    }
    Game g(OpenStore(folder.path()));
    // Compared exactly: 0.3f and 0.65f must come back from the store without any rounding.
    EXPECT_EQ(g.sounds().musicAudioSource->volume, 0.3f);
    EXPECT_EQ(g.effects().volume, 0.65f);
    EXPECT_TRUE(g.sounds().musicAudioSource->isPlaying());
    EXPECT_TRUE(g.sounds().musicAudioSource->loop);
    EXPECT_EQ(g.sounds().musicAudioSource->clip, g.sounds().music);
}

// What the player does sounds: a press on a button, a tap on the ground, a tap on the car, a paint
// job tried on.
TEST(SoundsController, ButtonsGroundTapsCarTapsAndPaintPlayTheirSounds) {
    Game g;
    auto& sounds = g.sounds();
    auto* gear = g.game.world.scene().Find(scene::kOptionsButton);
    ASSERT_NE(gear, nullptr);
    g.fingers.Tap(gear->GetComponent<engine::RectTransform>()->screenRect().center());
    EXPECT_EQ(g.effects().clip, sounds.UIButtonSound);
    auto* close = g.game.world.scene().Find(scene::kOptionsClose);
    g.fingers.Tap(close->GetComponent<engine::RectTransform>()->screenRect().center());
    // Closing the panel was a button press too, so the source is emptied; whatever clip it holds
    // next comes from the tap on the roof.
    g.effects().Stop();
    g.effects().clip = nullptr;

    // A tap on the garage lands on the ground's touch layer too, and flies the camera in.
    const engine::GameObject& roof = *g.game.world.scene().Find(std::string(scene::names::kGarage) + " Roof");
    g.fingers.Tap(roof);
    EXPECT_EQ(g.effects().clip, sounds.tapOnGroundSound);
    auto& camera = *vantrel::CameraMoveController::Instance();
    // Waits up to 300 frames for the camera to arrive, and the assertion after it stops the test
    // if it has not, so the car is tapped only from the near view.
    for (int frame = 0; frame < 300 && !camera.IsCameraDown; ++frame) g.fingers.Frame();
    ASSERT_TRUE(camera.IsCameraDown);
    g.fingers.Tap(*g.game.world.scene().Find(scene::names::kCarTap));
    const auto& set = sounds.clickSounds;
    EXPECT_NE(std::find(set.begin(), set.end(), g.effects().clip), set.end()) << "a click of the set";

    vantrel::MoneyController::Instance()->SetMoney(1e12);
    // Tried on through the controller instead of by a tap. The source last held a click, so
    // finding the paint clip there shows that this call played it.
    vantrel::StateController::Instance()->SetTempPaintJob(3);
    EXPECT_EQ(g.effects().clip, sounds.paintSound);
}

}  // namespace
