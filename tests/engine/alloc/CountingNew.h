// The number of heap allocations through operator new since the program started.
#pragma once

#include <cstdint>

namespace testsupport {

std::uint64_t HeapAllocations();

}  // namespace testsupport
