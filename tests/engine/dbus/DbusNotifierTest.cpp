// A desktop with no notification service on the bus: no notification, no error, one log line.
#include "engine/dbus/DbusNotifier.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnv.h"

namespace {

using testsupport::ScopedEnv;

TEST(DbusNotifierTest, NoBusAtAllIsOneLogLineAndNoNotification) {
    // Three ways to have no bus: neither variable set, a runtime folder that does not exist, and
    // an address whose socket does not exist.
    const struct {
        const char* address;
        const char* runtime;
    } cases[] = {
        {nullptr, nullptr}, {nullptr, "/nonexistent-runtime"}, {"unix:path=/nonexistent/bus", nullptr}};
    for (const auto& c : cases) {
        const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", c.address);
        const ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime);
        testsupport::LogCapture log;
        // Made after the variables are set, so the notifier cannot pick up the real session's bus.
        engine::dbus::DbusNotifier notifier("Vantrel", "vantrel");
        engine::LocalNotification n;
        n.title = "title";
        n.message = "text";
        EXPECT_FALSE(notifier.Show(n));
        // The second attempt fails silently: the single log line covers both calls.
        EXPECT_FALSE(notifier.Show(n));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("no desktop notification service"), std::string::npos) << log.lines[0];
    }
}

TEST(DbusNotifierTest, TheSessionBusAddressNeverFallsBackToStartingABus) {
    const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", nullptr);
    const ScopedEnv runtime("XDG_RUNTIME_DIR", "/tmp");  // a folder without a "bus" socket
    EXPECT_EQ(engine::dbus::DbusNotifier::SessionBusAddress(), "");
    // Hides the null setting above until the end of the test; an address that is given is returned
    // unchanged, without checking that its socket exists.
    const ScopedEnv given("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    EXPECT_EQ(engine::dbus::DbusNotifier::SessionBusAddress(), "unix:path=/run/user/1000/bus");
}

TEST(DbusNotifierTest, ATextThatIsNotUtf8IsRefusedBeforeTheBus) {
    const ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    testsupport::LogCapture log;
    engine::dbus::DbusNotifier notifier("Vantrel", "vantrel");
    engine::LocalNotification n;
    // The bytes 0xff and 0xfe never occur in UTF-8.
    n.title = "\xff\xfe";
    EXPECT_FALSE(notifier.Show(n));
    // The bus address is unreachable too, so a single line about the encoding shows that the text
    // is checked first.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not UTF-8"), std::string::npos);
}

}  // namespace
