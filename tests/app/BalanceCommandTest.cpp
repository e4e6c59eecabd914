/*
 * Checks the balance sheet that the balance command prints: tab-separated rows on stdout when the
 * options are good, one error line and exit code 2 when they are not. Most tests go through
 * Balance, which calls RunCommandLine inside the test process and collects stdout and the log
 * separately. The last test starts the program itself and reads its combined result. Expected rows
 * are compared as text, so a changed digit fails.
 */
#include "app/BalanceCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Log.h"
#include "tests/support/Process.h"

namespace app {
namespace {

struct SheetRun {
    int exitCode;
    std::vector<std::string> rows;
    std::vector<std::string> errors;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line and empty text gives no lines, so the row counts below
    // are exact.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Through the real command line, as `vantrel balance …` runs it.
SheetRun Balance(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"vantrel", "balance"});
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, so that vector must not change from here
    // until the command returns.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    SheetRun run;
    engine::Log::SetSink([&](std::string_view line) { run.errors.emplace_back(line); });
    ::testing::internal::CaptureStdout();
    run.exitCode = RunCommandLine(static_cast<int>(argv.size()), argv.data());
    run.rows = Lines(::testing::internal::GetCapturedStdout());
    // The sink holds a reference to the local run, so it has to be gone before this function
    // returns.
    engine::Log::SetSink({});
    return run;
}

TEST(BalanceCommand, ListsEveryItemAtEveryLevel) {
    const SheetRun run = Balance({"--levels", "0..3"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.errors.empty());
    ASSERT_FALSE(run.rows.empty());
    // For items with levels, next is the gain of one more level, not the new total: the garage
    // below goes from 19 to ceil(21.42) = 22 and shows 3.
    EXPECT_EQ(run.rows[0], "item\tlevel\tcost\tcurrent\tnext");
    // The 36 hires have no levels and appear once, whatever the range: 1 + 44 × 4 + 36 = 213.
    EXPECT_EQ(run.rows.size(), 1u + (19 + 5 + 20) * 4 + 36);
    using ::testing::Contains;
    EXPECT_THAT(run.rows, Contains("FrontTires\t1\t562\t1\t1"));
    EXPECT_THAT(run.rows, Contains("FrontSuspension\t0\t3780\t0\t8"));
    EXPECT_THAT(run.rows, Contains("Garage\t1\t1034.9999785423279\t6\t1"));
    // 1.02 held as a float is 1.0199999809265137, and the sheet prints 17 significant digits, so
    // the rounding shows.
    EXPECT_THAT(run.rows, Contains("Paint\t0\t50000000\t1\t0.019999980926513672"));
    EXPECT_THAT(run.rows, Contains("Aero\t1\t1200000.0476837158\t1.0199999809265137\t0.019999980926513672"));
    EXPECT_THAT(run.rows, Contains("Office\t3\t675000\t8\t1"));
    EXPECT_THAT(run.rows, Contains("S1\t3\t97656\t3\t1"));
    EXPECT_THAT(run.rows, Contains("S20\t0\t1e+27\t0\t2e+21"));
    EXPECT_THAT(run.rows, Contains("FTires2Guy\t0\t50400\t10\t10"));
    EXPECT_EQ(run.rows.back(), "Turbo2Guy\t0\t6.7899999999999996e+23\t10\t10");
}

TEST(BalanceCommand, OptionsReachTheCurves) {
    const SheetRun run =
        Balance({"--levels", "1..1", "--year-multiplier", "2", "--reset-bonus", "3", "--wind-tunnel", "10",
                 "--dyno", "1", "--paint-garage", "1", "--hire", "both"});
    ASSERT_EQ(run.exitCode, 0);
    using ::testing::Contains;
    // Price × 2; yield round(20 × 3 × 1.2189941920489586) = 73.
    EXPECT_THAT(run.rows, Contains("FrontTires\t1\t1125\t73\t75"));
    EXPECT_THAT(run.rows, Contains("Dyno\t1\t960000.03814697266\t1.0199999809265137\t0.019999980926513672"));
    // Sponsors carry the dyno (level 1) and the reset bonus: round(3 × 1.02) = 3.
    EXPECT_THAT(run.rows, Contains("S1\t1\t125000\t3\t3"));
    // The garage carries the paint garage (level 1) and the reset bonus: ceil(6 × 3.06), then
    // ceil(7 × 3.06) at the next level.
    EXPECT_THAT(run.rows, Contains("Garage\t1\t2069.9999570846558\t19\t3"));
    // The hire keeps level 0 although the range is 1..1. Its factor 2 and the second hire's 10
    // make the 20 in the tyres' yield above.
    EXPECT_THAT(run.rows, Contains("FTires1Guy\t0\t12600\t2\t2"));

    const SheetRun first = Balance({"--levels", "1..1", "--hire", "first"});
    EXPECT_THAT(first.rows, Contains("FrontTires\t1\t562\t2\t2"));
}

TEST(BalanceCommand, RefusesBadValuesWithOneLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"--levels", "-1..3"},
        {"--levels", "5..2"},
        {"--levels", "3"},
        {"--levels", "a..b"},
        {"--year-multiplier", "abc"},
        {"--year-multiplier", "nan"},
        {"--reset-bonus", "0"},
        {"--dyno", "-2"},
        {"--wind-tunnel", "1.5"},
        {"--hire", "all"},
    };
    // A refusal must come before any output, header included, and quote both the option and its
    // value.
    for (const auto& arguments : cases) {
        const SheetRun run = Balance(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments[0] << ' ' << arguments[1];
        EXPECT_TRUE(run.rows.empty()) << arguments[0] << ' ' << arguments[1];
        ASSERT_EQ(run.errors.size(), 1u) << arguments[0] << ' ' << arguments[1];
        EXPECT_THAT(run.errors[0], ::testing::HasSubstr(arguments[0]));
        EXPECT_THAT(run.errors[0], ::testing::HasSubstr("'" + arguments[1] + "'"));
    }
}

TEST(BalanceCommand, TheProgramPrintsTheSheet) {
    const auto sheet = testsupport::RunVantrel("balance --levels 0..0");
    EXPECT_EQ(sheet.exitCode, 0);
    const std::vector<std::string> rows = Lines(sheet.output);
    EXPECT_EQ(rows.size(), 1u + 19 + 5 + 20 + 36);
    EXPECT_EQ(rows.at(1), "FrontTires\t0\t450\t0\t1");

    const auto refused = testsupport::RunVantrel("balance --levels 3..1");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(Lines(refused.output).size(), 1u);
}

}  // namespace
}  // namespace app
