// The console on POSIX systems: standard input and output as plain files,
// and the key press read from the controlling terminal (keywait-posix.cpp).

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "console.h"
#include "keywait.h"
#include "stdfiles.h"

namespace {

// Whether a read or write on fd that failed should be tried again: after a
// signal, or on a non-blocking descriptor once it is ready for events.
bool retry(int fd, short events) {
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  pollfd ready{fd, events, 0};
  poll(&ready, 1, -1);
  return true;
}

}  // namespace

void openconsole() {
  static stdinput input;
  static stdoutput output(isatty(STDOUT_FILENO) == 1);
  static const stdstreams streams(&input, &output);
}

void waitkey() {
  flushoutput();
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return;
  keywait(tty);
  close(tty);
}

// Files and pipes pass their bytes as they are.
void binarystdin() {}

long readstdin(char *buf, std::size_t size) {
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, buf, size);
    if (got >= 0) return got;
    if (!retry(STDIN_FILENO, POLLIN)) return -1;
  }
}

long writestdout(const char *buf, std::size_t size) {
  for (;;) {
    const ssize_t done = write(STDOUT_FILENO, buf, size);
    if (done >= 0) return done;
    if (!retry(STDOUT_FILENO, POLLOUT)) return -1;
  }
}
