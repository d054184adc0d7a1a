// Linked into the program in place of its allocation, so that memory runs
// out for good at the first insertion: its allocation (the first that may
// fail, a nothrow one) fails, and so does every allocation after it. The
// program must still say " Failed!!!" and wait for a key, taking no memory
// on the way.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

bool out = false;  // an allocation has failed, and every later one fails

void *take(std::size_t size) {
  if (!out) {
    if (void *p = std::malloc(size == 0 ? 1 : size)) return p;
  }
  out = true;
  throw std::bad_alloc();
}

}  // namespace

void *operator new(std::size_t size) { return take(size); }
void *operator new[](std::size_t size) { return take(size); }
void *operator new(std::size_t /*size*/, const std::nothrow_t & /*tag*/) noexcept {
  out = true;
  return nullptr;
}
void *operator new[](std::size_t /*size*/, const std::nothrow_t & /*tag*/) noexcept {
  out = true;
  return nullptr;
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t /*size*/) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t /*size*/) noexcept { std::free(p); }
