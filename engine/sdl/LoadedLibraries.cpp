#include "engine/sdl/LoadedLibraries.h"

#include <dlfcn.h>
#include <link.h>

#include "engine/core/AddressSanitizer.h"

namespace engine::sdl {

namespace {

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
