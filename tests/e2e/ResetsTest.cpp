// A bonus reset and a year reset played through the screen as a player plays them, each followed by
// the game kept in the SQLite store and loaded into a new world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/GarageBuilding.h"
#include "economy/MoneyController.h"
#include "economy/Part.h"
#include "economy/StateController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameController.h"
#include "flow/SaveController.h"
#include "interaction/CameraMoveController.h"
#include "scene/SceneNames.h"
#include "services/LanguageController.h"
#include "tests/support/Fingers.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"
#include "ui/ModalPanelController.h"
#include "ui/UIController.h"

namespace {

using engine::DateTime;
using vantrel::GameController;
using vantrel::Parts;

const DateTime kMorning = *DateTime::FromParts(2026, 12, 23, 9);

// The game on a store in `folder`, started up, with a player's fingers on it.
struct Played {
    std::unique_ptr<testsupport::GameWorld> game;
    std::unique_ptr<testsupport::Fingers> fingers;

    explicit Played(const std::filesystem::path& folder) {
        auto opened = engine::SqlitePreferenceStore::Open(folder);
        EXPECT_TRUE(opened.store) << opened.message;
        if (opened.store) testsupport::GiveConsent(*opened.store);
        game = std::make_unique<testsupport::GameWorld>(kMorning, std::move(opened.store));
        game->StartUp();
        fingers = std::make_unique<testsupport::Fingers>(game->world, game->clock);
        fingers->Idle(1.0f);  // the language and the first rows are in
    }
    void Press(const engine::GameObject& widget) {
        ASSERT_TRUE(widget.activeInHierarchy()) << widget.name();
        fingers->Tap(widget.GetComponent<engine::RectTransform>()->screenRect().center());
    }
    // A dialog rises into place before its buttons are where they will be pressed.
    void PressOK() {
        auto& dialog = *vantrel::ModalPanelController::Instance();
        ASSERT_TRUE(dialog.IsShowing());
        fingers->Idle(0.6f);
        Press(dialog.OKButton->gameObject());
    }
    void TapInScene(const char* name) {
        const auto* box = game->world.scene().Find(name)->GetComponent<engine::BoxCollider>();
        const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(box->WorldBox().center);
        fingers->Tap(engine::Vector2(at.x, at.y));
    }
};

// What the team is left with after a reset, compared between the playing world and a loaded one.
struct Kept {
    int year, noOfResets, noOfResetsInYear, noOfSuccessfulDrives, noOfDrives;
    double resetBonus, yearMultiplier;
    float trackRecord;
    int engine, gearbox, garage;
    double rp, money;

    static Kept Now() {
        const GameController& game = *GameController::Instance();
        const auto& registry = *vantrel::StateController::Instance();
        const auto& ledger = *vantrel::MoneyController::Instance();
        return {game.year,
                game.noOfResets,
                game.noOfResetsInYear,
                game.noOfSuccessfulDrives,
                game.noOfDrives,
                game.resetBonus,
                game.yearMultiplier,
                game.trackRecord,
                registry.Engine->Level(),
                registry.Gearbox->Level(),
                registry.Garage->Level(),
                ledger.researchPoints(),
                ledger.money()};
    }
    void ExpectSame(const Kept& o) const {
        EXPECT_EQ(year, o.year);
        EXPECT_EQ(noOfResets, o.noOfResets);
        EXPECT_EQ(noOfResetsInYear, o.noOfResetsInYear);
        EXPECT_EQ(noOfSuccessfulDrives, o.noOfSuccessfulDrives);
        EXPECT_EQ(noOfDrives, o.noOfDrives);
        EXPECT_EQ(resetBonus, o.resetBonus);
        EXPECT_EQ(yearMultiplier, o.yearMultiplier);
        EXPECT_EQ(trackRecord, o.trackRecord);
        EXPECT_EQ(engine, o.engine);
        EXPECT_EQ(gearbox, o.gearbox);
        EXPECT_EQ(garage, o.garage);
        EXPECT_EQ(rp, o.rp);
        EXPECT_EQ(money, o.money);
    }
};

TEST(Resets, ABonusResetThroughTheBadgeThePanelAndTheDialogIsKeptAcrossARestart) {
    testsupport::TempFolder folder;
    Kept after{};
    {
        Played play(folder.path());
        auto& game = *GameController::Instance();
        auto& registry = *vantrel::StateController::Instance();
        auto& ui = *vantrel::UIController::Instance();
        // A team in its second bonus reset of the year, with the engine: x2.5 on 1.5.
        game.resetBonus = 1.5;
        game.noOfResets = 3;
        game.noOfResetsInYear = 1;
        game.noOfSuccessfulDrives = 4;
        game.noOfDrives = 7;
        game.trackRecord = 48.5f;
        game.minResetBonusOfferWait = game.maxResetBonusOfferWait = 1.0f;
        registry.FWing->SetLevel(3);
        registry.Engine->SetLevel(1);
        registry.Garage->SetLevel(25);
        vantrel::MoneyController::Instance()->SetResearchPoints(5e6);
        play.fingers->Idle(7.0f);  // the front wing is seen at the next 5 s check, the offer a second later
        ASSERT_TRUE(ui.ResetBonusOffer->activeInHierarchy());
        EXPECT_TRUE(game.showingResetBonus);

        play.Press(*ui.ResetBonusOffer);
        ASSERT_TRUE(ui.PrestigePanel->activeInHierarchy());
        EXPECT_EQ(ui.prestigeText->text, "Reset bonus: 250%");
        EXPECT_EQ(ui.prestigeCurrentText->text, "Your earnings now: 150%");
        play.Press(ui.prestigeResetButton->gameObject());
        EXPECT_FALSE(ui.PrestigePanel->activeInHierarchy());
        play.fingers->Idle(0.3f);
        auto& dialog = *vantrel::ModalPanelController::Instance();
        ASSERT_TRUE(dialog.IsShowing());
        EXPECT_NE(dialog.question->text.find("250%"), std::string::npos) << dialog.question->text;
        EXPECT_EQ(dialog.OKButtonText->text, vantrel::LanguageController::Instance()->INGAME_GIVE_ME_BONS);
        play.PressOK();
        play.fingers->Idle(2.0f);  // the twirl, then a step a frame

        EXPECT_EQ(game.resetBonus, 3.75);
        EXPECT_EQ(game.noOfResets, 4);
        EXPECT_EQ(game.noOfResetsInYear, 2);
        EXPECT_EQ(game.noOfSuccessfulDrives, 0);
        EXPECT_EQ(game.noOfDrives, 7);
        EXPECT_EQ(game.trackRecord, 48.5f);
        EXPECT_EQ(registry.Engine->Level(), 0);
        EXPECT_EQ(registry.Garage->Level(), 0);
        EXPECT_EQ(vantrel::MoneyController::Instance()->researchPoints(), 0.0);
        EXPECT_FALSE(game.IsResetting());
        EXPECT_FALSE(game.world().scene().Find(scene::names::kGarageLeft)->activeSelf()) << "one car again";
        after = Kept::Now();
    }
    // The reset saved the team; nothing was played after it, so the next launch finds it as it was.
    Played again(folder.path());
    Kept::Now().ExpectSame(after);
}

TEST(Resets, TheYearResetFromTheYearSignMovesTo2017AtTheExactMultiplierAndIsKeptAcrossARestart) {
    testsupport::TempFolder folder;
    Kept after{};
    {
        Played play(folder.path());
        auto& game = *GameController::Instance();
        auto& registry = *vantrel::StateController::Instance();
        game.resetBonus = 3.75;
        game.noOfResetsInYear = 2;
        const double garageCostIn2016 = registry.Garage->CurrentCost();
        registry.Gearbox->SetLevel(1);
        ASSERT_TRUE(game.Hand3D->activeSelf()) << "the hand invites the next year";

        play.TapInScene(scene::names::kYearSign);
        auto& dialog = *vantrel::ModalPanelController::Instance();
        ASSERT_TRUE(dialog.IsShowing());
        EXPECT_EQ(dialog.title->text, "2020");
        play.PressOK();
        play.fingers->Idle(0.3f);
        ASSERT_TRUE(dialog.IsShowing());
        EXPECT_NE(dialog.question->text.find("NEXT YEAR"), std::string::npos)
            << "the year's question, in capitals";
        EXPECT_EQ(dialog.OKButtonText->text, "OK");
        play.PressOK();
        play.fingers->Idle(2.0f);

        EXPECT_EQ(game.year, 2017);
        EXPECT_EQ(game.yearMultiplier, 2.375);  // half of what the bonus adds
        EXPECT_EQ(game.YearMultiplier(), 2.375);
        EXPECT_EQ(game.resetBonus, 3.75);
        EXPECT_EQ(game.noOfResetsInYear, 0);
        EXPECT_EQ(game.DriveCost(), 1900.0);
        EXPECT_FALSE(game.Hand3D->activeSelf());
        EXPECT_EQ(registry.Gearbox->Level(), 0);
        const auto& camera = *vantrel::CameraMoveController::Instance();
        EXPECT_EQ(camera.transform().position(), camera.yearPosition) << "the camera looks at the sign";
        // The second year's prices: the garage's first level costs 2.375 times as much.
        EXPECT_EQ(registry.Garage->CurrentCost(), garageCostIn2016 * 2.375);
        after = Kept::Now();
    }
    Played again(folder.path());
    Kept::Now().ExpectSame(after);
    EXPECT_EQ(GameController::Instance()->DriveCost(), 1900.0);
    EXPECT_FALSE(GameController::Instance()->Hand3D->activeSelf());
}

}  // namespace
