// Heap allocations made by the benchmark program: AllocationCounter.cpp replaces the global
// operator new for the whole program and counts every call, on every thread.
#pragma once

#include <cstdint>

namespace bench {

// Allocations since the program started.
std::uint64_t AllocationCount();

}  // namespace bench
