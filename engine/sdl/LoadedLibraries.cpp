#include "engine/sdl/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

namespace engine::sdl {

namespace {

// GCC says it is sanitizing with __SANITIZE_ADDRESS__, Clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VANTREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTREL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef VANTREL_ADDRESS_SANITIZER
int Pin(dl_phdr_info* info, size_t, void*) {
    // The program itself and the vDSO have no file name; RTLD_NOLOAD loads nothing new.
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
        dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}
#endif

}  // namespace

void LoadedLibraries::KeepUntilExit() {
#ifdef VANTREL_ADDRESS_SANITIZER
    dl_iterate_phdr(Pin, nullptr);
#endif
}

}  // namespace engine::sdl
