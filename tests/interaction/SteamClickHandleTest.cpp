/*
 * Checks that the steam object is found by tapping it, that its collider then goes off, and that
 * both facts come back in the next session. Each test builds a world around one tappable box.
 * Quitting saves, hands over the stored preferences and tears the world down, and a second world
 * built from those values stands for the restart.
 */
#include "interaction/SteamClickHandle.h"

#include <gtest/gtest.h>

#include "tests/interaction/CompoundFixture.h"

namespace {

using testsupport::Compound;
using vantrel::SteamClickHandle;

struct SteamGame {
    std::unique_ptr<Compound> compound;
    engine::GameObject* steam = nullptr;
    explicit SteamGame(engine::PreferenceStore::Values saved = {})
        : compound(std::make_unique<Compound>(std::move(saved))) {
        steam = &compound->AddBox("Steam", {-60, 10, -20}, {20, 20, 20});
        steam->AddComponent<SteamClickHandle>();
        compound->StartUp();
    }
    bool ColliderOn() const { return steam->GetComponent<engine::BoxCollider>()->enabled(); }
    // Saves as leaving the game does and gives what a restart finds.
    engine::PreferenceStore::Values Quit() {
        vantrel::SaveController::Instance()->Save(false, false);
        // The values are copied out before the reset, because the store lives in the compound's
        // world and goes with it. After that steam dangles and ColliderOn must not be called.
        auto values = static_cast<engine::MemoryPreferenceStore&>(compound->world.prefs()).savedValues();
        compound.reset();
        return values;
    }
};

TEST(SteamClickHandle, FoundOnceAndStillFoundAfterARestart) {
    engine::PreferenceStore::Values saved;
    {
        SteamGame game;
        EXPECT_FALSE(SteamClickHandle::Instance()->foundSteam);
        game.compound->fingers.Tap(*game.compound->lamp);
        EXPECT_FALSE(SteamClickHandle::Instance()->foundSteam) << "another object's tap";
        game.compound->fingers.Tap(*game.steam);
        EXPECT_TRUE(SteamClickHandle::Instance()->foundSteam);
        EXPECT_FALSE(game.ColliderOn()) << "the steam takes no more taps";
        saved = game.Quit();
    }
    SteamGame again(std::move(saved));
    EXPECT_TRUE(SteamClickHandle::Instance()->foundSteam);
    EXPECT_FALSE(again.ColliderOn());
}

TEST(SteamClickHandle, ANewGameHasNotFoundIt) {
    SteamGame game;
    EXPECT_FALSE(SteamClickHandle::Instance()->foundSteam);
    EXPECT_TRUE(game.ColliderOn());
}

}  // namespace
