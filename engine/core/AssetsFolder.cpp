#include "engine/core/AssetsFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path AssetsFolder() {
    if (const char* override = std::getenv("VANTREL_ASSETS"); override != nullptr && override[0] != '\0')
        return override;
    return VANTREL_ASSETS_DIR;
}

}  // namespace engine
