#include "tests/support/HeldDisplay.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace testsupport {

namespace {

// A server resetting on a loaded machine takes well under this; one that never answers is broken.
constexpr auto kWait = std::chrono::seconds(30);
constexpr auto kRetry = std::chrono::milliseconds(50);

}  // namespace

bool DisplayNamed() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && display[0] != '\0';
}

bool HoldDisplay() {
    // Never closed: the connection is what keeps the server from resetting until the process ends.
    static Display* held = nullptr;
    if (held != nullptr) return true;
    if (!DisplayNamed()) return false;
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while ((held = XOpenDisplay(nullptr)) == nullptr) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kRetry);
    }
    return true;
}

}  // namespace testsupport
