// Linked into the program in place of the allocation of records, so that
// every insertion fails and waits for a key press.

#include <cstddef>
#include <new>

void *operator new(std::size_t /*size*/, const std::nothrow_t & /*tag*/) noexcept {
  return nullptr;
}
