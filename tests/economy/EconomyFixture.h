// A world with the three controllers the economy reads, and every item created with its base
// values as the load creates them: level 0, nothing hired, first year, no reset bonus.
#pragma once

#include <gtest/gtest.h>

#include "economy/DynoBuilding.h"
#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/OfficeBuilding.h"
#include "economy/PaintGarageBonusBuilding.h"
#include "economy/Part.h"
#include "economy/Person.h"
#include "economy/Sponsor.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "engine/core/World.h"
#include "flow/GameController.h"
#include "flow/SaveController.h"

namespace vantrel::testing {

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() {
        registry.CreateItems();
        registry.CreateAllPeople();
        registry.CreateAllCarParts();
        registry.CreateAllBuildigns();
        registry.CreateAllSponsors();
        // The speed bonus is static and outlives a test's world: start every test from level 0's.
        Part::RecalculateTotalSpeedBonus();
    }

    // The first frame: wake-up and start-up hooks run, as they do right after the load.
    void StartUp() { world.Frame(0.0f); }

    // What the load does last: from here on the game counts as loaded (false: still loading). The
    // save controller joins the scene only now, already loaded, so no load runs over the items the
    // test has set up.
    void FinishLoading(bool loaded = true) {
        if (save == nullptr) save = &world.scene().CreateObject("Save").AddComponent<SaveController>();
        save->loadedEverything = loaded;
    }
    SaveController* save = nullptr;

    engine::World world;
    engine::GameObject& object = world.scene().CreateObject("Economy");
    GameController& game = object.AddComponent<GameController>();
    MoneyController& ledger = object.AddComponent<MoneyController>();
    StateController& registry = object.AddComponent<StateController>();
};

// Counts the raises of an event for as long as it lives.
template <class... Args>
struct EventCounter {
    explicit EventCounter(engine::Event<Args...>& event)
        : subscription(event.Subscribe([this](Args... args) {
              ++count;
              ((last = static_cast<int>(args)), ...);
          })) {}
    int count = 0;
    int last = -1;  // the argument of the latest raise
    engine::Subscription subscription;
};

}  // namespace vantrel::testing
