// The console on POSIX systems: standard input and output as plain files,
// and the key press read from the controlling terminal.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

#include "console.h"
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

// The terminal of the key press and its two settings, for the signal
// handlers: written before they are installed, only read while they are.
int keytty = -1;
termios found;   // as the wait found them, and leaves them
termios keyraw;  // as the wait sets them: one key, unseen, with no special meaning

const int kEnding[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void handle(int sig, void (*handler)(int), struct sigaction *old) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, old);
}

// A signal that ends the program: the terminal as it was found, then the
// signal's own action, so that the exit status still names it.
void onending(int sig) {
  tcsetattr(keytty, TCSANOW, &found);
  handle(sig, SIG_DFL, nullptr);
  (void)raise(sig);  // taken once the handler returns and the signal is unblocked
}

// A stop asked for at the terminal: the terminal as it was found while the
// program is stopped, and raw again when it goes on.
void onstop(int /*sig*/) {
  const int error = errno;
  tcsetattr(keytty, TCSANOW, &found);
  handle(SIGTSTP, SIG_DFL, nullptr);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  // Stops here, unless the process group is orphaned; raise returns once the
  // program goes on, which cppcheck takes for a raise that never returns.
  (void)raise(SIGTSTP);
  // cppcheck-suppress unreachableCode
  handle(SIGTSTP, onstop, nullptr);
  tcsetattr(keytty, TCSANOW, &keyraw);
  errno = error;
}

// Continued after a stop that could not be caught: raw again.
void oncontinue(int /*sig*/) {
  const int error = errno;
  tcsetattr(keytty, TCSANOW, &keyraw);
  errno = error;
}

// Reads one byte from the terminal with line editing, echo, signal keys and
// flow control off, so that any key, Ctrl-C and Ctrl-S included, is the key
// press. Whatever ends or stops the program meanwhile puts the settings back
// first.
void readkey() {
  keyraw = found;
  keyraw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  keyraw.c_iflag &= ~static_cast<tcflag_t>(IXON);
  keyraw.c_cc[VMIN] = 1;
  keyraw.c_cc[VTIME] = 0;
  struct sigaction old[std::size(kEnding)];
  struct sigaction oldstop = {};
  struct sigaction oldcontinue = {};
  for (std::size_t i = 0; i < std::size(kEnding); ++i) handle(kEnding[i], onending, &old[i]);
  handle(SIGTSTP, onstop, &oldstop);
  handle(SIGCONT, oncontinue, &oldcontinue);
  if (tcsetattr(keytty, TCSANOW, &keyraw) == 0) {
    char key;
    while (read(keytty, &key, 1) < 0 && errno == EINTR) {
    }
  }
  sigaction(SIGCONT, &oldcontinue, nullptr);
  tcsetattr(keytty, TCSANOW, &found);
  sigaction(SIGTSTP, &oldstop, nullptr);
  for (std::size_t i = 0; i < std::size(kEnding); ++i) sigaction(kEnding[i], &old[i], nullptr);
}

}  // namespace

void openconsole() {
  static stdinput input;
  static stdoutput output;
  static const stdstreams streams(&input, &output);
}

void waitkey() {
  keytty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (keytty < 0) return;
  if (tcgetattr(keytty, &found) == 0) readkey();
  close(keytty);
  keytty = -1;
}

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
