// Counts the heap allocations of the benchmark program (its operator new is replaced), so that a
// benchmark can report allocations per frame beside its time.
#pragma once

#include <cstdint>

namespace benchsupport {

std::uint64_t Allocations();

}  // namespace benchsupport
