// The heap allocation counter of the benchmark: the global operator new and
// the C allocator (which Qt's strings and lists use) are replaced, in this
// executable only, by versions that count every allocation and hand the
// work to the C library's own allocator.
#include "Compteur.h"

#include <atomic>
#include <cstdlib>
#include <new>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<std::uint64_t> allocations{0};

void compter() { allocations.fetch_add(1, std::memory_order_relaxed); }

void* nouveau(std::size_t n) {
  compter();
  if (void* p = __libc_malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

std::uint64_t allocationsFaites() { return allocations.load(std::memory_order_relaxed); }

extern "C" {

void* malloc(std::size_t n) {
  compter();
  return __libc_malloc(n);
}

void* calloc(std::size_t n, std::size_t taille) {
  compter();
  return __libc_calloc(n, taille);
}

// A realloc that moves or grows a block counts as one allocation; one that
// only frees (size 0) does not.
void* realloc(void* p, std::size_t n) {
  if (n) compter();
  return __libc_realloc(p, n);
}

void free(void* p) { __libc_free(p); }

}  // extern "C"

void* operator new(std::size_t n) { return nouveau(n); }
void* operator new[](std::size_t n) { return nouveau(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  compter();
  return __libc_malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  compter();
  return __libc_malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
