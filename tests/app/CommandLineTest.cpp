#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/DataFolderLock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

int RunVantrel(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return app::RunCommandLine(static_cast<int>(arguments.size()), argv.data());
}

TEST(CommandLine, ASecondGameOnTheSameDataFolderSaysSoAndExitsWithThree) {
    testing_support::TempFolder folder;
    const std::vector<std::string> game{"vantrel", "--headless", "--seconds",
                                        "0.1",     "--data-dir", folder.path().string()};
    {
        const engine::DataFolderLock running = engine::DataFolderLock::Acquire(folder.path());
        ASSERT_TRUE(running.held());
        testing_support::LogCapture log;
        EXPECT_EQ(RunVantrel(game), 3);
        EXPECT_EQ(log.lines, std::vector<std::string>{"Vantrel is already running with this data folder"});
    }
    EXPECT_EQ(RunVantrel(game), 0);
    EXPECT_TRUE(engine::DataFolderLock::Acquire(folder.path()).held()) << "the game let go of the lock";
}

}  // namespace
