#include "engine/sdl/SoftwareRasterThreads.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::sdl::SoftwareRasterThreads;

constexpr const char* kVariable = "LP_NUM_THREADS";

std::optional<std::string> Current() {
    const char* value = std::getenv(kVariable);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Puts the variable as a test wants it and back as the test program had it.
class EnvironmentAs {
public:
    explicit EnvironmentAs(const std::optional<std::string>& value) : saved_(Current()) { Set(value); }
    EnvironmentAs(const EnvironmentAs&) = delete;
    EnvironmentAs& operator=(const EnvironmentAs&) = delete;
    ~EnvironmentAs() { Set(saved_); }

private:
    static void Set(const std::optional<std::string>& value) {
        if (value)
            setenv(kVariable, value->c_str(), 1);
        else
            unsetenv(kVariable);
    }
    std::optional<std::string> saved_;
};

TEST(SoftwareRasterThreadsTest, ChoosesTheCountWhileTheEnvironmentLeavesItOpenAndTakesItBack) {
    const EnvironmentAs unset(std::nullopt);
    {
        const SoftwareRasterThreads threads;
        EXPECT_TRUE(threads.chosen());
        EXPECT_EQ(Current(), std::to_string(SoftwareRasterThreads::kThreads));
    }
    // Programs started later (the browser) get the player's environment again.
    EXPECT_EQ(Current(), std::nullopt);
}

// The player's own count holds, whatever it says (an empty one included), and is still there after.
TEST(SoftwareRasterThreadsTest, LeavesThePlayersCountAlone) {
    for (const std::string players : {"0", "12", ""}) {
        const EnvironmentAs set(players);
        {
            const SoftwareRasterThreads threads;
            EXPECT_FALSE(threads.chosen()) << "'" << players << "'";
            EXPECT_EQ(Current(), players);
        }
        EXPECT_EQ(Current(), players);
    }
}

}  // namespace
