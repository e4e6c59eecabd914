#include "engine/sdl/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace engine::sdl {

namespace {

// GCC says it is sanitizing with __SANITIZE_ADDRESS__, Clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

int Pin(dl_phdr_info* info, size_t, void*) {
    // The program itself and the vDSO have no file name; RTLD_NOLOAD loads nothing new.
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
        dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void LoadedLibraries::KeepUntilExit() {
    if constexpr (kAddressSanitizer) dl_iterate_phdr(Pin, nullptr);
}

}  // namespace engine::sdl
