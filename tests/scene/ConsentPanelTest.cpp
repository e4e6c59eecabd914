// The privacy consent of a new game in the real game scene, answered with touches: it holds the
// game back until it is accepted, its link opens the privacy page, and once accepted and saved it
// is never asked again.
#include "scene/ConsentPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/UrlOpener.h"
#include "engine/prefs/MemoryPreferenceStore.h"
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
using vantrel::SaveController;

const std::string kAccept = std::string(scene::kConsentBox) + "/Accept";
const std::string kPolicy = std::string(scene::kConsentBox) + "/PrivacyPolicy";

// A game over `store` with a player's fingers on it, past its first second.
struct Player {
    explicit Player(std::unique_ptr<engine::PreferenceStore> store)
        : game(*engine::DateTime::FromParts(2026, 12, 23, 10), std::move(store)),
          fingers(game.world, game.clock) {
        game.StartUp();
        fingers.Idle(1.2f);
    }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = game.world.scene().Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    void Press(const std::string& path) {
        fingers.Tap(Find(path).GetComponent<engine::RectTransform>()->screenRect().center());
    }
    bool Asking() { return Find(scene::kConsentPanel).activeInHierarchy(); }

    GameWorld game;
    testsupport::Fingers fingers;
};

std::unique_ptr<engine::PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = engine::SqlitePreferenceStore::Open(folder);
    EXPECT_NE(opened.store, nullptr) << opened.message;
    return std::move(opened.store);
}

TEST(ConsentPanel, ANewGameAsksAndNothingBehindThePanelTakesATouch) {
    Player player(std::make_unique<engine::MemoryPreferenceStore>());
    ASSERT_TRUE(player.Asking());
    // The garage's roof and the options gear, both in reach of a finger without the panel.
    player.fingers.Tap(*player.game.world.scene().Find(std::string(scene::names::kGarage) + " Roof"));
    player.fingers.Idle(1.0f);
    EXPECT_TRUE(vantrel::CameraMoveController::Instance()->IsCameraUp) << "the camera stayed in the overview";
    player.Press(scene::kOptionsButton);
    EXPECT_FALSE(player.Find(scene::kOptionsPanel).activeInHierarchy());
    EXPECT_TRUE(player.Asking());
}

TEST(ConsentPanel, TheLinkOpensThePrivacyPageAndLeavesThePanelUp) {
    Player player(std::make_unique<engine::MemoryPreferenceStore>());
    testsupport::LogCapture log;
    player.Press(kPolicy);
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("termsofservice.htm") != std::string::npos;
    })) << "the privacy page's address";
    const auto* save = vantrel::SaveController::Instance();
    EXPECT_EQ(engine::UrlOpener::Of(player.game.world).recorded(), std::vector<std::string>{save->privacyPolicyUrl})
        << "the page went to the browser, once";
    EXPECT_TRUE(player.Asking());
}

// Accepted with a finger, the game plays; saved and loaded, nothing asks again, nor does a new
// game begun over the same store after its records are lost.
TEST(ConsentPanel, AcceptedItLetsThePlayerInAndIsNeverAskedAgain) {
    testsupport::TempFolder folder;
    const char16_t scramble = scene::ReadSaveSettings().scrambleKey;
    {
        Player player(OpenStore(folder.path()));
        ASSERT_TRUE(player.Asking());
        EXPECT_FALSE(SaveController::HasConsent(player.game.world.prefs(), scramble));
        player.Press(kAccept);
        EXPECT_FALSE(player.Asking());
        EXPECT_TRUE(SaveController::HasConsent(player.game.world.prefs(), scramble));
        player.fingers.Tap(*player.game.world.scene().Find(std::string(scene::names::kGarage) + " Roof"));
        player.fingers.Idle(1.5f);
        EXPECT_TRUE(vantrel::CameraMoveController::Instance()->IsCameraDown) << "the scene takes touches";
        SaveController::Instance()->Save(false, false);
    }
    {
        Player player(OpenStore(folder.path()));
        EXPECT_FALSE(player.Asking()) << "a loaded game";
    }
    {
        auto store = OpenStore(folder.path());
        for (std::u16string_view key : {SaveController::KEY_MANUAL, SaveController::KEY_AUTO_FIRST,
                                        SaveController::KEY_AUTO_SECOND, SaveController::KEY_GHOST})
            store->DeleteKey(vantrel::Extensions::EncryptDecrypt(key, scramble));
        ASSERT_TRUE(store->Save());
    }
    testsupport::LogCapture log;
    Player player(OpenStore(folder.path()));
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line == "SAVE CONTROLLER - newGame = True";
    })) << "the records are gone";
    EXPECT_FALSE(player.Asking()) << "the consent is kept beside them";
}

}  // namespace
