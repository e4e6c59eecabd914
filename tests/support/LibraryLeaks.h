// The window's libraries (Mesa, the desktop bus) keep small allocations until the process ends,
// some of them in code they unload, which the leak checker cannot name to suppress. Tests that
// open a window in the test process hold this for as long as the window exists; our own code's
// leaks are still caught by every other test.
#pragma once

// GCC says it is sanitizing with __SANITIZE_ADDRESS__, Clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_ADDRESS_SANITIZER 1
#endif
#endif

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
