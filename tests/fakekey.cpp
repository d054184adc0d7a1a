#include "fakekey.h"

#include <cerrno>
#include <cstddef>

#include "console.h"

// A console that is never read or written: the register's tests put their
// own buffers on standard input and output, and count the key presses.

int keypresses = 0;

void openconsole() {}
void closeconsole() {}
bool stdoutterminal() { return false; }
bool stdinconsole() { return false; }
long readstdin(char * /*buf*/, std::size_t /*size*/) {
  errno = EBADF;
  return -1;
}
long writestdout(const char * /*buf*/, std::size_t /*size*/) {
  errno = EBADF;
  return -1;
}
void binarystdin() {}
void waitkey() { ++keypresses; }
