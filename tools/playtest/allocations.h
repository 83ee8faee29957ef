#pragma once

#include <cstdint>
#include <optional>

// How often this thread has called operator new. Nothing under a sanitizer, which needs that operator itself.
std::optional<std::uint64_t> AllocationCount();
