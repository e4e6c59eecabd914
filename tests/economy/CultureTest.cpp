#include "economy/Culture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "economy/Extensions.h"
#include "engine/core/World.h"
#include "tests/support/LibraryLeaks.h"
#include "tests/support/TempFolder.h"

namespace vantrel {
namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value)
            setenv(name.c_str(), value, 1);
        else
            unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Culture, TheNumericLocaleComesFromLcAllThenLcNumericThenLang) {
    ScopedEnvironment environment;
    environment.Set("LC_ALL", nullptr);
    environment.Set("LC_NUMERIC", nullptr);
    environment.Set("LANG", nullptr);
    EXPECT_EQ(Culture::LocaleNameFromEnvironment(), "");
    environment.Set("LANG", "fr_FR.UTF-8");
    EXPECT_EQ(Culture::LocaleNameFromEnvironment(), "fr_FR.UTF-8");
    environment.Set("LC_NUMERIC", "de_DE.UTF-8");
    EXPECT_EQ(Culture::LocaleNameFromEnvironment(), "de_DE.UTF-8");
    environment.Set("LC_ALL", "");  // set but empty counts as not set
    EXPECT_EQ(Culture::LocaleNameFromEnvironment(), "de_DE.UTF-8");
    environment.Set("LC_ALL", "C");
    EXPECT_EQ(Culture::LocaleNameFromEnvironment(), "C");
}

TEST(Culture, PlainAndUnknownLocalesGiveTheInvariantCulture) {
    for (const char* name : {"", "C", "POSIX", "C.UTF-8", "xx_YY.UTF-8", "../../etc"}) {
        const Culture culture = Culture::FromLocaleName(name);
        EXPECT_EQ(culture.groupSeparator, ",") << name;
        EXPECT_EQ(culture.decimalSeparator, ".") << name;
    }
}

// Compiles the German locale into a scratch folder when the machine has not generated it, so the
// test reads real locale data either way.
TEST(Culture, AnInstalledGermanLocaleGivesGermanSeparators) {
    ScopedEnvironment environment;
    // A folder of this test's own: two test runs at once must not build into the same one.
    const testsupport::TempFolder temporary;
    const std::filesystem::path& folder = temporary.path();
    if (Culture::FromLocaleName("de_DE.UTF-8").decimalSeparator != ",") {
        if (std::system("command -v localedef >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "localedef is not installed";
        // The sources localedef compiles from come with Debian's locales package.
        for (const char* source : {"/usr/share/i18n/locales/de_DE", "/usr/share/i18n/charmaps/UTF-8.gz"})
            if (!std::filesystem::exists(source))
                GTEST_SKIP() << "no locale sources (" << source << "): install the locales package";
        std::filesystem::create_directories(folder);
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << "localedef could not build de_DE.UTF-8";
        environment.Set("LOCPATH", folder.c_str());
    }
    // glibc keeps the LOCPATH search list it builds for newlocale: its allocation, not ours.
    [[maybe_unused]] const testsupport::IgnoreLibraryLeaks glibcKeepsTheSearchPath;
    const Culture german = Culture::FromLocaleName("de_DE.UTF-8");
    EXPECT_EQ(german.groupSeparator, ".");
    EXPECT_EQ(german.decimalSeparator, ",");
    std::filesystem::remove_all(folder);
}

// Amounts keep the desktop's separators whichever language the game is shown in: a German desktop
// playing in English still reads "1.234,5", an English one playing in German "1,234.5".
TEST(Culture, AmountsKeepTheDevicesSeparatorsInEveryGameLanguage) {
    engine::World world;
    const std::string device = Extensions::ToGoodString(999999.9);
    EXPECT_EQ(device, Extensions::ToGoodString(999999.9, false, Culture::Current()));
    for (const char* code : {"de", "ru", "fr", "pl", "zh-TW"}) {
        ASSERT_TRUE(world.localization().SetLanguage(code)) << code;
        EXPECT_EQ(Extensions::ToGoodString(999999.9), device) << code;
        EXPECT_EQ(Extensions::ToGoodString(1.5e6), Extensions::ToGoodString(1.5e6, false, Culture::Current()))
            << code;
    }
}

}  // namespace
}  // namespace vantrel
