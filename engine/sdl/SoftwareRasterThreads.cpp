/*
 * Puts the renderer's thread count into the process environment and, when destroyed, removes it
 * only if this object set it.
 */
#include "engine/sdl/SoftwareRasterThreads.h"

#include <cstdlib>
#include <string>

namespace engine::sdl {

namespace {
constexpr const char* kVariable = "LP_NUM_THREADS";
}

SoftwareRasterThreads::SoftwareRasterThreads() {
    if (std::getenv(kVariable) != nullptr) return;
    chosen_ = setenv(kVariable, std::to_string(kThreads).c_str(), 0) == 0;
}

SoftwareRasterThreads::~SoftwareRasterThreads() {
    if (chosen_) unsetenv(kVariable);
}

}  // namespace engine::sdl
