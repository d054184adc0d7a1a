// The console on POSIX systems: standard input and output as plain files,
// and the key press read from the controlling terminal.

#include <fcntl.h>
#include <poll.h>
#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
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

// The signals whose default action ends the program: those that POSIX
// names, those of the system's own that it has (SIGEMT, SIGPOLL, SIGPWR,
// SIGSTKFLT) and the real-time signals. The README and the manual page
// name the same.
const int kEnding[] = {
    SIGABRT,   SIGALRM, SIGBUS,  SIGFPE,  SIGHUP,  SIGILL,  SIGINT,    SIGPIPE, SIGPROF, SIGQUIT,
    SIGSEGV,   SIGSYS,  SIGTERM, SIGTRAP, SIGUSR1, SIGUSR2, SIGVTALRM, SIGXCPU, SIGXFSZ,
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// What the signal handlers note for the wait to act on in ordinary code.
volatile std::sig_atomic_t endedby = 0;    // an ending signal that came, or 0
volatile std::sig_atomic_t stopasked = 0;  // SIGTSTP came
volatile std::sig_atomic_t continued = 0;  // SIGCONT came

void note(int sig) {
  if (sig == SIGTSTP) {
    stopasked = 1;
  } else if (sig == SIGCONT) {
    continued = 1;
  } else {
    endedby = sig;
  }
}

// The longest key kept whole; a longer control sequence ends there.
constexpr std::size_t kLongestKey = 32;
// A terminal sends the bytes of one key in one write, so they arrive
// together; this allows for them to come apart on a slow remote link,
// while Esc alone still ends the wait without a felt delay.
constexpr std::chrono::milliseconds kKeyTime(100);
constexpr unsigned char kEsc = 0x1B;
// The most signals a wait acts on: those above, SIGTSTP and SIGCONT, with
// room for the real-time signals.
constexpr std::size_t kMostActed = std::size(kEnding) + 2 + 64;

// How many bytes the UTF-8 character led by lead takes; 1 for a byte that
// leads none.
std::size_t charbytes(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Whether the n bytes of c read so far leave their UTF-8 character short.
// A byte that cannot continue it ends it, taken with it.
bool charshort(const unsigned char *c, std::size_t n) {
  if (n > 1 && (c[n - 1] & 0xC0) != 0x80) return false;
  return n < charbytes(c[0]);
}

// Whether the n bytes of a key read so far leave it short: one UTF-8
// character; Esc alone or with one character (Alt); Esc [ with the parameter
// and intermediate bytes of a control sequence up to its final byte; Esc O
// and one byte.
bool keyshort(const unsigned char *key, std::size_t n) {
  if (n >= kLongestKey) return false;
  if (key[0] != kEsc) return charshort(key, n);
  if (n == 1) return true;
  if (key[1] == '[') return n == 2 || (key[n - 1] >= 0x20 && key[n - 1] <= 0x3F);
  if (key[1] == 'O') return n < 3;
  return charshort(key + 1, n - 1);
}

// The time from now until until, as pselect takes it; false once it is over.
bool timeleft(const std::chrono::steady_clock::time_point &until, timespec &left) {
  const auto rest = until - std::chrono::steady_clock::now();
  if (rest <= std::chrono::steady_clock::duration::zero()) return false;
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(rest).count();
  left.tv_sec = static_cast<time_t>(ns / 1000000000);
  left.tv_nsec = static_cast<long>(ns % 1000000000);
  return true;
}

// One wait for a key at the terminal tty. It blocks the signals it acts on,
// those above and SIGTSTP and SIGCONT that have their default action (one
// that is ignored stays ignored), and lets them in only while it waits, so
// that their handlers only note them and the wait acts in ordinary code:
// an ending signal gives the terminal back, then ends the program; a stop
// gives the terminal back, and going on takes it raw again. Outside the
// wait, everything is as it was.
class keywait {
 public:
  explicit keywait(int tty);
  ~keywait();
  keywait(const keywait &) = delete;
  keywait &operator=(const keywait &) = delete;

  // Takes the terminal, reads one key, and leaves the rest of the input.
  void run();

 private:
  bool ownterminal();
  bool takeraw();
  bool settlewaiting();
  void endorstop();
  void settle();
  void giveback();
  void stop();
  void die(int sig);
  int setattr(const termios &settings);
  int ready(const timespec *limit);
  bool readbyte(unsigned char &byte, const std::chrono::steady_clock::time_point *until);
  void handle(int sig);
  void noteon(int sig) const;
  static void actnow(int sig);

  int tty_;
  sigset_t acted_{};            // the signals this wait acts on, blocked outside its waits
  sigset_t oldmask_{};          // the signal mask as the wait found it
  int saved_[kMostActed] = {};  // the signals in acted_
  struct sigaction oldactions_[kMostActed] = {};  // and their actions before the wait
  std::size_t count_ = 0;                         // how many of them there are
  termios found_{};     // the terminal's settings as the wait found them, and leaves them
  termios raw_{};       // the same, but one key, unseen, with no special meaning
  bool israw_ = false;  // raw_ is in force
};

keywait::keywait(int tty) : tty_(tty) {
  endedby = 0;
  stopasked = 0;
  continued = 0;
  sigemptyset(&acted_);
  for (const int sig : kEnding) handle(sig);
#ifdef SIGRTMIN
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) handle(sig);
#endif
  handle(SIGTSTP);
  handle(SIGCONT);
  sigprocmask(SIG_BLOCK, &acted_, &oldmask_);
  for (std::size_t i = 0; i < count_; ++i) noteon(saved_[i]);
}

// Gives sig the handler that notes it. No handler interrupts another, and
// without SA_RESTART a wait that a signal interrupts returns, to act on it.
void keywait::noteon(int sig) const {
  struct sigaction action = {};
  action.sa_handler = note;
  action.sa_mask = acted_;
  sigaction(sig, &action, nullptr);
}

// Lets sig take its default action now: raised while blocked, it waits for
// the unblocking, where it acts. cppcheck takes raise for a call that never
// returns.
void keywait::actnow(int sig) {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigaction(sig, &action, nullptr);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  (void)raise(sig);
  // cppcheck-suppress unreachableCode
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
}

// Takes sig into the wait's hands if it has its default action.
void keywait::handle(int sig) {
  struct sigaction old = {};
  if (count_ == std::size(saved_) || sigaction(sig, nullptr, &old) != 0) return;
  if ((old.sa_flags & SA_SIGINFO) != 0 || old.sa_handler != SIG_DFL) return;
  saved_[count_] = sig;
  oldactions_[count_] = old;
  ++count_;
  sigaddset(&acted_, sig);
}

// The terminal as found first, then the signals' actions, then the mask:
// a stop or an ending that comes meanwhile finds the terminal given back.
keywait::~keywait() {
  giveback();
  for (std::size_t i = 0; i < count_; ++i) sigaction(saved_[i], &oldactions_[i], nullptr);
  sigprocmask(SIG_SETMASK, &oldmask_, nullptr);
}

void keywait::run() {
  if (!ownterminal() || !takeraw()) return;
  unsigned char key[kLongestKey];
  std::size_t n = 0;
  if (!readbyte(key[n], nullptr)) return;
  ++n;
  const auto until = std::chrono::steady_clock::now() + kKeyTime;
  while (keyshort(key, n) && readbyte(key[n], &until)) ++n;
}

// Writes settings to the terminal with the acted-on signals let in: in the
// background the system stops the program until it is in the foreground,
// as it stops any job that sets the terminal from there; a signal that
// comes meanwhile interrupts the write.
int keywait::setattr(const termios &settings) {
  sigprocmask(SIG_SETMASK, &oldmask_, nullptr);
  const int done = tcsetattr(tty_, TCSANOW, &settings);
  const int error = errno;
  sigprocmask(SIG_BLOCK, &acted_, nullptr);
  errno = error;
  return done;
}

// Reads the terminal's settings in the foreground: written back unchanged,
// they stop a wait reached in the background until it is brought to the
// foreground, and are then read again as the foreground left them.
bool keywait::ownterminal() {
  for (;;) {
    if (tcgetattr(tty_, &found_) != 0) return false;
    if (setattr(found_) == 0) break;
    if (!settlewaiting()) return false;
  }
  raw_ = found_;
  raw_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
  raw_.c_iflag &= ~static_cast<tcflag_t>(IXON);
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;
  return true;
}

bool keywait::takeraw() {
  for (;;) {
    if (setattr(raw_) == 0) {
      israw_ = true;
      return true;
    }
    if (!settlewaiting()) return false;
  }
}

// Acts on what interrupted a write of the settings, which left the terminal
// as it was: an ending signal ends the program at once, a stop stops it.
// False when the write failed for good: a background job whose process
// group is orphaned cannot have the terminal.
bool keywait::settlewaiting() {
  if (errno != EINTR) return false;
  endorstop();
  continued = 0;
  return true;
}

// Acts on an ending or a stop noted: an ending ends the program, a stop
// gives the terminal back, if it is raw, and stops.
void keywait::endorstop() {
  if (endedby != 0) die(endedby);
  if (stopasked != 0) {
    stopasked = 0;
    giveback();
    stop();
  }
}

// Acts on the signals noted while the terminal was raw.
void keywait::settle() {
  endorstop();
  if (continued != 0) {
    continued = 0;
    takeraw();
  }
}

void keywait::giveback() {
  if (!israw_) return;
  tcsetattr(tty_, TCSANOW, &found_);
  israw_ = false;
}

// Stops as SIGTSTP's own action does; once the program goes on, or at once
// in an orphaned process group, which the system does not stop, the
// terminal is to be taken raw again.
void keywait::stop() {
  actnow(SIGTSTP);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_BLOCK, &tstp, nullptr);
  noteon(SIGTSTP);
  continued = 1;
}

// Ends the program by sig with the terminal as found. Back in the
// background after a stop the program cannot set it, and the shell that
// has the terminal sets its own settings.
void keywait::die(int sig) {
  if (israw_ && tcgetpgrp(tty_) == getpgrp()) tcsetattr(tty_, TCSANOW, &found_);
  actnow(sig);
}

// Waits until the terminal has a byte to read, or until the time limit, if
// given, is over, with the acted-on signals let in: 1 when it has, 0 at the
// time limit, -1 with errno set otherwise.
int keywait::ready(const timespec *limit) {
  fd_set tty;
  FD_ZERO(&tty);
  FD_SET(tty_, &tty);
  return pselect(tty_ + 1, &tty, nullptr, nullptr, limit, &oldmask_);
}

// Reads one byte of the key, waiting until the time given if any. False at
// that time, or when the terminal has gone or refuses the read: no key can
// come then, and the wait ends.
bool keywait::readbyte(unsigned char &byte, const std::chrono::steady_clock::time_point *until) {
  for (;;) {
    settle();
    if (!israw_) return false;
    timespec left{};
    if (until != nullptr && !timeleft(*until, left)) return false;
    const int found = ready(until != nullptr ? &left : nullptr);
    if (found == 0 || (found < 0 && errno != EINTR)) return false;
    if (found < 0) continue;
    const ssize_t got = read(tty_, &byte, 1);
    if (got == 1) return true;
    if (got == 0 || (errno != EINTR && errno != EAGAIN)) return false;
  }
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
  {
    keywait wait(tty);
    wait.run();
  }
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
