/*
 * Counts this thread's allocations by replacing the global operator new, except under a sanitizer,
 * where no count is given.
 */
#include "playtest/allocations.h"

#include <cstdlib>
#include <new>

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

std::optional<std::uint64_t> AllocationCount() { return std::nullopt; }

#else

namespace {
thread_local std::uint64_t allocations = 0;
}

std::optional<std::uint64_t> AllocationCount() { return allocations; }

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for a size of zero, which would look like a failure, so one byte is
    // requested instead.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
