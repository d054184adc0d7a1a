// The program's operator new and delete replaced by ones that count bytes.
// Every form that the library pairs is replaced, the nothrow and array ones
// too: otherwise a nothrow new of the library (or a sanitizer's) would be
// released by this delete. They stand in a file of their own: seen beside
// the calls, they are inlined there, and the compiler then takes the free
// in delete for one that does not match the new.

#include "countednew.h"

#include <cstddef>
#include <cstdlib>
#include <new>

std::size_t allocated = 0;
std::size_t inuse = 0;
int nothrowcalls = 0;
int nothrowleft = -1;

namespace {

// Each block begins with its size, in room that keeps what follows aligned
// for any type.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void *take(std::size_t size) {
  void *p = std::malloc(size + kHeader);
  if (p == nullptr) return nullptr;
  *static_cast<std::size_t *>(p) = size;
  allocated += size;
  inuse += size;
  return static_cast<char *>(p) + kHeader;
}

void *takeorthrow(std::size_t size) {
  if (void *p = take(size)) return p;
  throw std::bad_alloc();
}

// A non-throwing allocation, which nothrowleft can make fail.
void *takeornull(std::size_t size) {
  ++nothrowcalls;
  if (nothrowleft == 0) return nullptr;
  if (nothrowleft > 0) --nothrowleft;
  return take(size);
}

void give(void *p) {
  if (p == nullptr) return;
  void *start = static_cast<char *>(p) - kHeader;
  inuse -= *static_cast<std::size_t *>(start);
  std::free(start);
}

}  // namespace

void *operator new(std::size_t size) { return takeorthrow(size); }
void *operator new[](std::size_t size) { return takeorthrow(size); }
void *operator new(std::size_t size, const std::nothrow_t & /*tag*/) noexcept {
  return takeornull(size);
}
void *operator new[](std::size_t size, const std::nothrow_t & /*tag*/) noexcept {
  return takeornull(size);
}
void operator delete(void *p) noexcept { give(p); }
void operator delete(void *p, std::size_t /*size*/) noexcept { give(p); }
void operator delete(void *p, const std::nothrow_t & /*tag*/) noexcept { give(p); }
void operator delete[](void *p) noexcept { give(p); }
void operator delete[](void *p, std::size_t /*size*/) noexcept { give(p); }
void operator delete[](void *p, const std::nothrow_t & /*tag*/) noexcept { give(p); }
