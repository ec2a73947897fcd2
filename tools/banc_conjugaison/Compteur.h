#pragma once
#include <cstdint>

// Heap allocations made by the whole process since it started (operator new,
// malloc, calloc and growing realloc calls).
std::uint64_t allocationsFaites();
