// A record imported into a store of its own in a temporary folder and a game started on it, with
// the autoplayer at the screen: the autoplayer's stories from a given point of a career.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/Bot.h"
#include "app/RecordImport.h"
#include "engine/input/Input.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/RecordValidation.h"
#include "scene/GameScene.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

struct ImportedGame {
    testsupport::TempFolder folder;
    std::unique_ptr<testsupport::GameWorld> game;
    app::Bot bot;

    // `beforeStart` runs once the scene is built and before it starts, to shorten waits.
    ImportedGame(const std::string& record, std::uint32_t seed, engine::DateTime now,
                 const std::function<void()>& beforeStart)
        : bot(seed) {
        auto opened = engine::SqlitePreferenceStore::Open(folder.path());
        EXPECT_TRUE(opened.store) << opened.message;
        const auto checked = vantrel::RecordValidation::CheckImport(record);
        EXPECT_FALSE(checked.problem) << checked.problem->text;
        EXPECT_TRUE(
            app::RecordImport::Write(*opened.store, checked, now, scene::ReadSaveSettings().scrambleKey));
        game = std::make_unique<testsupport::GameWorld>(now, std::move(opened.store));
        beforeStart();
        game->StartUp();
    }
    // Until `done` or `seconds` have passed; the game seconds played.
    template <class Done>
    double Play(double seconds, Done done) {
        auto& input = engine::Input::Of(game->world);
        double played = 0;
        for (; played < seconds && !done(); played += testsupport::GameWorld::kStep) {
            input.BeginFrame();
            bot.Drive(game->world, testsupport::GameWorld::kStep);
            game->clock->Advance(testsupport::GameWorld::kStep);
            game->world.Frame(testsupport::GameWorld::kStep);
        }
        return played;
    }
};

}  // namespace testsupport
