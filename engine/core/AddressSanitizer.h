// Whether this build runs under the address sanitizer (and its leak checker): a few places must
// behave differently there, and the compilers say so differently.
#pragma once

// GCC says it is sanitizing with __SANITIZE_ADDRESS__, Clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_ADDRESS_SANITIZER 1
#endif
#endif
