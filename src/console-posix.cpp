// The console on POSIX systems: standard input and output as plain files,
// and the key press read from the controlling terminal (readkey-posix.cpp).

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>

#include "console.h"
#include "readkey.h"

namespace {

// Bytes read from the terminal past a key, for the terminal's next read:
// the next wait's, or standard input's where that is the terminal.
std::string ahead;

// Whether standard input is the terminal the key is read from.
bool stdinisterminal() { return isatty(STDIN_FILENO) == 1 && tcgetsid(STDIN_FILENO) >= 0; }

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

// Output to a pipe is passed on in a pipe of 1 MiB where the system lets a
// program grow one (Linux): in the default 64 KiB, each block of the
// output fills the pipe, and the program waits for the reader at every
// block. A pipe that is already larger, or cannot grow, stays as it is.
void openconsole() {
#ifdef F_SETPIPE_SZ
  struct stat out = {};
  constexpr int kPipe = 1 << 20;
  if (fstat(STDOUT_FILENO, &out) == 0 && S_ISFIFO(out.st_mode) &&
      fcntl(STDOUT_FILENO, F_GETPIPE_SZ) < kPipe) {
    (void)fcntl(STDOUT_FILENO, F_SETPIPE_SZ, kPipe);
  }
#endif
}
void closeconsole() {}

bool stdoutterminal() { return isatty(STDOUT_FILENO) == 1; }
bool stdinconsole() { return false; }

// Opened non-blocking, so that neither the open (of a serial line without
// carrier) nor a read can sleep: the wait sleeps only for a byte. With no
// descriptor left to open it by (the limit reached), the wait reads
// standard input instead where that is the terminal.
void waitkey() {
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (tty >= 0) {
    readkey(tty, ahead);
    close(tty);
  } else if (stdinisterminal()) {
    readkey(STDIN_FILENO, ahead);
  }
}

// Files and pipes pass their bytes as they are.
void binarystdin() {}

long readstdin(char *buf, std::size_t size) {
  if (!ahead.empty() && stdinisterminal()) {
    const std::size_t got = std::min(size, ahead.size());
    ahead.copy(buf, got);
    ahead.erase(0, got);
    return static_cast<long>(got);
  }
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
