// The counting global allocator of the benchmark program: every form of operator new counts once and
// takes its memory from malloc (aligned_alloc for over-aligned types); every operator delete frees it.
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

// Constant-initialized, so it is ready even for allocations made by the initializers of other
// globals. No other data is published through it, so relaxed ordering is enough; the atomic add
// still keeps simultaneous increments from being lost.
std::atomic<std::uint64_t> allocations{0};

// The count goes up before the memory is requested, so an attempt that ends in bad_alloc is
// counted too.
void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request takes
    // one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // A size of 40 with alignment 32 gives (40 + 31) / 32 * 32 = 64. Size 0 rounds to 0, so one
    // whole alignment unit is requested instead, again to keep null meaning failure.
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Deletes leave the counter alone, so the difference between two readings is the number of
// allocations made between them, not the number of live blocks.
std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }

}  // namespace bench

void* operator new(std::size_t size) { return bench::Allocate(size); }
void* operator new[](std::size_t size) { return bench::Allocate(size); }
// The function is noexcept, so a bad_alloc escaping from Allocate would end the program; catching
// it turns the failure into the null that nothrow callers test for.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return bench::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return bench::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return bench::AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return bench::AllocateAligned(size, alignment); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
// Memory from aligned_alloc is released with plain free, so the alignment, like the size in the
// sized forms, can be ignored.
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
