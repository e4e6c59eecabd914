// The window's libraries (Mesa, the desktop bus) keep small allocations until the process ends,
// some of them in code they unload, which the leak checker cannot name to suppress. Tests that
// open a window in the test process hold this for as long as the window exists; our own code's
// leaks are still caught by every other test.
#pragma once

#include "engine/core/AddressSanitizer.h"

#if defined(VANTREL_ADDRESS_SANITIZER) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define VANTREL_HAS_LSAN 1
#endif

namespace testsupport {

class IgnoreLibraryLeaks {
public:
#ifdef VANTREL_HAS_LSAN
    IgnoreLibraryLeaks() { __lsan_disable(); }
    ~IgnoreLibraryLeaks() { __lsan_enable(); }
#else
    IgnoreLibraryLeaks() = default;
#endif
    IgnoreLibraryLeaks(const IgnoreLibraryLeaks&) = delete;
    IgnoreLibraryLeaks& operator=(const IgnoreLibraryLeaks&) = delete;
};

}  // namespace testsupport
