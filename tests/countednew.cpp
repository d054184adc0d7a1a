// The program's operator new and delete replaced by ones that count bytes.
// Every form that the library pairs is replaced, the nothrow ones too:
// otherwise a nothrow new of the library (or a sanitizer's) would be
// released by this delete. They stand in a file of their own: seen beside
// the calls, they are inlined there, and the compiler then takes the free
// in delete for one that does not match the new.

#include "countednew.h"

#include <cstdlib>
#include <new>

std::size_t allocated = 0;
int nothrowcalls = 0;
int nothrowleft = -1;

void *operator new(std::size_t size) {
  allocated += size;
  if (void *p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void *operator new(std::size_t size, const std::nothrow_t & /*tag*/) noexcept {
  ++nothrowcalls;
  if (nothrowleft == 0) return nullptr;
  if (nothrowleft > 0) --nothrowleft;
  allocated += size;
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t & /*tag*/) noexcept { std::free(p); }
