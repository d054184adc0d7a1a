// Linked into the program in place of the allocation of records, so that
// every insertion fails and waits for a key press.

#include <cstddef>
#include <new>

void *operator new(std::size_t, const std::nothrow_t &) noexcept { return nullptr; }
