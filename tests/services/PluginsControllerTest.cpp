// The progress events and their local log: which level changes report what, and a log file the
// player may delete while the game runs.
#include "services/PluginsController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "economy/GarageBuilding.h"
#include "economy/StateController.h"
#include "economy/WindTunnelBonusBuilding.h"
#include "engine/services/AnalyticsLog.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using vantrel::Buildings;
using vantrel::Parts;
using vantrel::PluginsController;

// An empty text means no event. Milestones differ by building: the wind tunnel reports 100 but not
// 110, the garage 20 but not 30, the office 5 and 95 but not 4. One rule for all would not fit.
TEST(PluginsControllerEvents, BuildingLevelsReportOnlyTheirMilestones) {
    const struct {
        Buildings building;
        int level;
        const char* event;
    } cases[] = {
        {Buildings::Aero, 1, "BOUGHT_WIND_TUNNEL_LEVEL_1"},
        {Buildings::Aero, 10, "BOUGHT_WIND_TUNNEL_LEVEL_10"},
        {Buildings::Aero, 100, "BOUGHT_WIND_TUNNEL_LEVEL_100"},
        {Buildings::Aero, 110, ""},
        {Buildings::Aero, 11, ""},
        {Buildings::Aero, 0, ""},
        {Buildings::Garage, 1, "GARAGE_LEVEL_1_BOUGHT"},
        {Buildings::Garage, 2, ""},
        {Buildings::Garage, 20, "GARAGE_LEVEL_20_BOUGHT"},
        {Buildings::Garage, 30, ""},
        {Buildings::Dyno, 30, "DYNO_BOUGHT"},
        {Buildings::Dyno, 31, ""},
        {Buildings::Paint, 90, "PAINT_GARAGE_BOUGHT_LEVEL_90"},
        {Buildings::Paint, 2, ""},
        {Buildings::Office, 1, "OFFICE_LEVEL_BOUGHT_1"},
        {Buildings::Office, 4, ""},
        {Buildings::Office, 5, "OFFICE_LEVEL_BOUGHT_5"},
        {Buildings::Office, 95, "OFFICE_LEVEL_BOUGHT_95"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PluginsController::BuildingEvent(c.building, c.level), c.event)
            << vantrel::NameOf(c.building) << " " << c.level;
}

// Names go into the event unchanged. A part reports level 100 but neither 99 nor 200, so being a
// multiple of 100 is not enough.
TEST(PluginsControllerEvents, PartsAndSponsorsUseTheirNamesAndPlainLevels) {
    EXPECT_EQ(PluginsController::PartEvent(Parts::FrontTires, 1), "PART_FrontTires_BOUGHT_LEVEL_1");
    EXPECT_EQ(PluginsController::PartEvent(Parts::Diffuser, 100), "PART_Diffuser_BOUGHT_LEVEL_100");
    EXPECT_EQ(PluginsController::PartEvent(Parts::Diffuser, 99), "");
    EXPECT_EQ(PluginsController::PartEvent(Parts::Engine, 200), "");
    EXPECT_EQ(PluginsController::SponsorEvent("Zap", 20), "BOUGHT_SPONSOR_Zap_LEVEL_20");
    EXPECT_EQ(PluginsController::SponsorEvent("Zap", 21), "");
}

// Opens the file afresh on each call, so it sees what has been written out by then. A missing file
// reads as an empty text, which makes a search for an event fail without throwing.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PluginsControllerTest : public ::testing::Test {
protected:
    PluginsControllerTest() {
        // Set before StartUp, so that what the load reports goes to the temporary folder.
        engine::AnalyticsLog::Of(game.world).SetFile(file);
        game.StartUp();
    }
    const std::vector<std::string>& lines() { return engine::AnalyticsLog::Of(game.world).lines(); }

    // The order matters: file is built from folder, and as members are destroyed in reverse, the
    // game ends before the folder it logs to.
    testsupport::TempFolder folder;
    std::filesystem::path file = folder.path() / "analytics.log";
    testsupport::GameWorld game;
};

TEST_F(PluginsControllerTest, TheLoadReportsTheTotalsAndPurchasesAfterItAreLogged) {
    ASSERT_FALSE(lines().empty());
    EXPECT_NE(lines().front().find("RP_VALUE start"), std::string::npos) << lines().front();
    const size_t afterLoad = lines().size();
    // Level 9 is no milestone and 10 is, so the two changes must add exactly one line.
    vantrel::StateController::Instance()->WindTunnel->SetLevel(9);
    vantrel::StateController::Instance()->WindTunnel->SetLevel(10);
    ASSERT_EQ(lines().size(), afterLoad + 1);
    EXPECT_NE(lines().back().find("PROGRESS BOUGHT_WIND_TUNNEL_LEVEL_10"), std::string::npos);
    // The newline ties the search to the end of a line, so LEVEL_100 would not pass for LEVEL_10.
    // Reading while the game runs also shows that the line is not held back until exit.
    EXPECT_NE(ReadAll(file).find("BOUGHT_WIND_TUNNEL_LEVEL_10\n"), std::string::npos);
}

TEST_F(PluginsControllerTest, TheLogFileMayBeDeletedWhileTheGameRuns) {
    vantrel::StateController::Instance()->Garage->SetLevel(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Where an open file can be removed, a log kept open would go on writing to the deleted one.
    // Finding level 20 without level 1 shows that a new file was begun at the same path.
    std::filesystem::remove(file);
    vantrel::StateController::Instance()->Garage->SetLevel(20);
    const std::string text = ReadAll(file);
    EXPECT_EQ(text.find("GARAGE_LEVEL_1_BOUGHT"), std::string::npos);
    EXPECT_NE(text.find("GARAGE_LEVEL_20_BOUGHT"), std::string::npos);
}

TEST_F(PluginsControllerTest, AManualSaveReportsTheTotalsAnAutomaticOneDoesNot) {
    vantrel::SaveController* save = vantrel::SaveController::Instance();
    const size_t before = lines().size();
    // Both flags differ between the two calls, so the test tells the two kinds of save apart but
    // not which flag decides.
    save->Save(true, true);
    EXPECT_EQ(lines().size(), before);
    save->Save(false, false);
    ASSERT_EQ(lines().size(), before + 1);
    EXPECT_NE(lines().back().find("RP_VALUE save"), std::string::npos);
}

}  // namespace
