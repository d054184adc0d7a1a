// The wait for one key at a POSIX terminal. It holds, in this order: the
// key's grammar; the signal gate, which takes the signals the wait acts on
// and lets them in only while it waits; the raw terminal, given back when
// its holder ends; and the loop that reads the key and acts on what came.
// What a UTF-8 character is comes from encoding.h.

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "encoding.h"
#include "readkey.h"

namespace {

// The longest key kept whole; a longer control sequence ends there.
constexpr std::size_t kLongestKey = 32;
// A terminal sends the bytes of one key in one write, so they arrive
// together; this allows for them to come apart on a slow remote link,
// byte after byte, while Esc alone still ends the wait without a felt delay.
constexpr std::chrono::milliseconds kByteTime(100);
constexpr unsigned char kEsc = 0x1B;

// How many of the n bytes of c make their UTF-8 character, or 0 while it is
// short. It ends at the first byte that cannot continue it, which is not
// its own; a byte that leads none is a key of its own.
std::size_t charkeylength(const unsigned char *c, std::size_t n) {
  const utf8part part = utf8prefix(std::string_view(reinterpret_cast<const char *>(c), n));
  if (part.whole) return part.length;
  if (part.length == n) return 0;
  return std::max<std::size_t>(part.length, 1);
}

// How many of the n bytes of a key that Esc leads make it, or 0 while short.
std::size_t esclength(const unsigned char *key, std::size_t n) {
  if (n == 1) return 0;
  if (key[1] == '[') return n == 2 || (key[n - 1] >= 0x20 && key[n - 1] <= 0x3F) ? 0 : n;
  if (key[1] == 'O') return n < 3 ? 0 : n;
  const std::size_t length = charkeylength(key + 1, n - 1);
  return length == 0 ? 0 : length + 1;
}

}  // namespace

std::size_t keylength(const unsigned char *key, std::size_t n) {
  if (n >= kLongestKey) return n;
  if (key[0] != kEsc) return charkeylength(key, n);
  if (n > 1 && key[1] == kEsc) {
    const std::size_t length = esclength(key + 1, n - 1);
    return length == 0 ? 0 : length + 1;
  }
  return esclength(key, n);
}

namespace {

// What the gate's handler notes, for the loop to act on in ordinary code.
volatile std::sig_atomic_t endedby = 0;    // the first ending signal that came, or 0
volatile std::sig_atomic_t stoppedby = 0;  // a stop signal not yet acted on, or 0
volatile std::sig_atomic_t wenton = 0;     // SIGCONT came

// The signals whose default action ends the program, besides the real-time
// signals: those that POSIX names and those of the system's own that it has.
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

bool isstop(int sig) { return sig == SIGTSTP || sig == SIGTTIN || sig == SIGTTOU; }

bool isending(int sig) {
#ifdef SIGRTMIN
  if (sig >= SIGRTMIN && sig <= SIGRTMAX) return true;
#endif
  return std::any_of(std::begin(kEnding), std::end(kEnding), [sig](int e) { return e == sig; });
}

// A continue cancels a stop noted before it, as the system discards a
// pending stop on SIGCONT; nothing overwrites an ending.
void notesignal(int sig) {
  if (sig == SIGCONT) {
    wenton = 1;
    stoppedby = 0;
  } else if (isstop(sig)) {
    stoppedby = sig;
  } else if (endedby == 0) {
    endedby = sig;
  }
}

// The signals the wait acts on: those that end the program, the stops and
// SIGCONT, each only if it has its default action and is not blocked (one
// ignored stays ignored). It blocks them, and lets them in only while the
// wait waits, to a handler that notes them. Its end puts back every action
// and then the mask, so that a signal that came meanwhile acts only then.
class signalgate {
 public:
  signalgate();
  ~signalgate();
  signalgate(const signalgate &) = delete;
  signalgate &operator=(const signalgate &) = delete;

  [[nodiscard]] bool holds(int sig) const { return sigismember(&held_, sig) == 1; }
  // The mask to wait with: the gate's signals let in.
  [[nodiscard]] const sigset_t *waitmask() const { return &mask_; }
  // Dies of sig, as its own default action does.
  void end(int sig);
  // Stops with sig, sent to whom as kill sends it, as the default action
  // of a stop does; back when continued, or at once in an orphaned process
  // group, which the system does not stop. What came meanwhile is noted.
  void stop(int sig, pid_t whom);

 private:
  void catchwith(int sig, void (*handler)(int)) const;

  sigset_t held_{};                      // the signals it acts on
  sigset_t mask_{};                      // the signal mask as found
  struct sigaction actions_[NSIG] = {};  // the actions found, of those held
};

// NSIG is one more than the highest signal the system has, real-time ones
// included, so that the table sized by it leaves none out.
signalgate::signalgate() {
  endedby = 0;
  stoppedby = 0;
  wenton = 0;
  sigemptyset(&held_);
  sigprocmask(SIG_BLOCK, nullptr, &mask_);
  for (int sig = 1; sig < NSIG; ++sig) {
    if (!isending(sig) && !isstop(sig) && sig != SIGCONT) continue;
    struct sigaction &action = actions_[sig];
    if (sigaction(sig, nullptr, &action) != 0 || sigismember(&mask_, sig) == 1) continue;
    if ((action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL) sigaddset(&held_, sig);
  }
  sigprocmask(SIG_BLOCK, &held_, nullptr);
  for (int sig = 1; sig < NSIG; ++sig)
    if (holds(sig)) catchwith(sig, notesignal);
}

// A signal noted but not acted on (the wait returned first) is sent again,
// to act by its own action once the mask is put back: none is lost.
signalgate::~signalgate() {
  for (int sig = 1; sig < NSIG; ++sig)
    if (holds(sig)) sigaction(sig, &actions_[sig], nullptr);
  if (endedby != 0) (void)raise(endedby);
  if (stoppedby != 0) (void)raise(stoppedby);
  sigprocmask(SIG_SETMASK, &mask_, nullptr);
}

// No handler interrupts another, and without SA_RESTART a wait that a
// signal interrupts returns, to act on it.
void signalgate::catchwith(int sig, void (*handler)(int)) const {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_mask = held_;
  sigaction(sig, &action, nullptr);
}

// Sent while blocked, sig waits for the unblocking, where it acts. cppcheck
// takes raise for a call that never returns.
void signalgate::end(int sig) {
  catchwith(sig, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  (void)raise(sig);
  // cppcheck-suppress unreachableCode
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
}

void signalgate::stop(int sig, pid_t whom) {
  catchwith(sig, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  kill(whom, sig);
  sigprocmask(SIG_UNBLOCK, &one, nullptr);
  sigprocmask(SIG_BLOCK, &one, nullptr);
  catchwith(sig, notesignal);
  sigprocmask(SIG_SETMASK, &mask_, nullptr);
  sigprocmask(SIG_BLOCK, &held_, nullptr);
}

bool same(const termios &a, const termios &b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

// The settings of the wait, made from those found: one byte at a time as
// the keyboard sent it, unseen, with no key that means anything to the
// terminal; the output as found.
termios rawof(termios t) {
  t.c_lflag &= ~static_cast<tcflag_t>(ICANON                   // no lines: each byte as it comes
                                      | ECHO                   // unseen
                                      | ISIG                   // Ctrl-C, Ctrl-Z and Ctrl-\ are keys
                                      | IEXTEN);               // so are Ctrl-V and Ctrl-O, on BSD
  t.c_iflag &= ~static_cast<tcflag_t>(IXON                     // so are Ctrl-S and Ctrl-Q
                                      | ISTRIP                 // all 8 bits, for UTF-8
                                      | INLCR | IGNCR | ICRNL  // Enter as it is
                                      | PARMRK);               // 0xFF once
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

// The terminal, raw while this holds it. It sets the terminal only while
// its process group is the terminal's foreground: a job in the background
// leaves the terminal to the shell, whatever the system would let it do.
class rawterminal {
 public:
  explicit rawterminal(int tty) : tty_(tty) {}
  ~rawterminal() { giveback(); }
  rawterminal(const rawterminal &) = delete;
  rawterminal &operator=(const rawterminal &) = delete;

  [[nodiscard]] bool raw() const { return raw_; }
  // The terminal's foreground process group; -1 once the terminal has gone.
  [[nodiscard]] pid_t foregroundgroup() const { return tcgetpgrp(tty_); }
  [[nodiscard]] bool foreground() const { return foregroundgroup() == getpgrp(); }
  // Takes the terminal raw from its settings as they are now, which it
  // gives back at the end: those the user set while the program was
  // stopped stand. False when the terminal cannot be read or set.
  bool take();
  // Puts back the settings found, if it is raw and in the foreground.
  void giveback();
  // After a continue, the terminal may have been set by others: read at
  // the next take, and left as they left it meanwhile.
  void recheck() { raw_ = false; }

 private:
  int tty_;
  termios found_{};   // the settings to give back
  bool raw_ = false;  // the wait's settings are in force
};

// Settings read while the wait's are in force are its own, not the user's.
bool rawterminal::take() {
  termios now;
  if (tcgetattr(tty_, &now) != 0) return false;
  if (!same(now, rawof(found_))) found_ = now;
  const termios wanted = rawof(found_);
  raw_ = tcsetattr(tty_, TCSANOW, &wanted) == 0;
  return raw_;
}

void rawterminal::giveback() {
  if (raw_ && foreground()) tcsetattr(tty_, TCSANOW, &found_);
  raw_ = false;
}

// The time from now until until, as ppoll and pselect take it; none once
// it is over, for a last look: the limit bounds the wait for a byte that
// has not come, and a byte that came while the program was stopped or
// stalled is there, not late.
timespec timeleft(std::chrono::steady_clock::time_point until) {
  const auto rest = std::max(until - std::chrono::steady_clock::now(),
                             std::chrono::steady_clock::duration::zero());
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(rest).count();
  timespec left{};
  left.tv_sec = static_cast<time_t>(ns / 1000000000);
  left.tv_nsec = static_cast<long>(ns % 1000000000);
  return left;
}

// Stops the process group until the terminal is its own, as the system
// stops a job that sets the terminal from the background: with SIGTTOU, or
// SIGTTIN where SIGTTOU is not the gate's. False where it cannot stop: with
// neither, or in an orphaned process group (no SIGCONT came); then no key
// is waited for, as with no terminal.
bool stopuntilforeground(signalgate &gate, const rawterminal &terminal) {
  const int sig = gate.holds(SIGTTOU) ? SIGTTOU : SIGTTIN;
  if (!gate.holds(sig)) return false;
  gate.stop(sig, 0);
  return wenton != 0 || terminal.foreground();
}

// Acts on the signals noted: an ending gives the terminal back and dies of
// it; a stop gives it back and stops; a continue leaves the terminal to be
// read and taken again, as others may have set it meanwhile.
void actonnoted(signalgate &gate, rawterminal &terminal) {
  if (endedby != 0) {
    terminal.giveback();
    gate.end(endedby);
  }
  if (stoppedby != 0) {
    const int sig = stoppedby;
    stoppedby = 0;
    terminal.giveback();
    gate.stop(sig, getpid());
  }
  if (wenton != 0) {
    wenton = 0;
    terminal.recheck();
  }
}

// Takes the terminal raw in the foreground, or stops until it is there.
// False when it can do neither, or the terminal has gone (hung up while
// the program was stopped, say): no key can be waited for.
bool taketerminal(signalgate &gate, rawterminal &terminal) {
  const pid_t group = terminal.foregroundgroup();
  if (group < 0) return false;
  return group == getpgrp() ? terminal.take() : stopuntilforeground(gate, terminal);
}

// Reads one byte into byte, never sleeping: the wait sleeps only in
// byteready, with its signals let in. The byte that byteready saw may be
// gone by the read (another reader of the terminal, as cat in
// cat | students, took it), and a read that slept then would hold them
// off. A descriptor that blocks (standard input, whose flags the shell
// shares) is set not to for this read alone.
ssize_t readnow(int tty, unsigned char &byte) {
  const int flags = fcntl(tty, F_GETFL);
  if (flags < 0) return -1;
  const bool blocks = (flags & O_NONBLOCK) == 0;
  if (blocks && fcntl(tty, F_SETFL, flags | O_NONBLOCK) != 0) return -1;
  const ssize_t got = read(tty, &byte, 1);
  const int error = errno;
  if (blocks) fcntl(tty, F_SETFL, flags);
  errno = error;
  return got;
}

// Reads one byte into byte, waiting until the time given if any, with the
// gate's signals let in: 1 when it came, 0 when a signal came first or the
// byte seen was gone, -1 when none can come: the time is over, or the
// terminal has gone or refuses the read.
int readbyte(int tty, unsigned char &byte, const timespec *left, const signalgate &gate) {
  const int ready = byteready(tty, left, gate.waitmask());
  if (ready < 0 && errno == EINTR) return 0;
  if (ready <= 0) return -1;
  const ssize_t got = readnow(tty, byte);
  if (got == 1) return 1;
  return got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
}

// Takes the first of the bytes read ahead into byte, as readbyte gives one
// that came.
int takeahead(std::string &ahead, unsigned char &byte) {
  byte = static_cast<unsigned char>(ahead[0]);
  ahead.erase(0, 1);
  return 1;
}

}  // namespace

// Every path out goes through the end of terminal, then of gate: the
// terminal as found, then the actions, then the mask.
void readkey(int tty, std::string &ahead) {
  signalgate gate;
  rawterminal terminal(tty);
  unsigned char key[kLongestKey];
  std::size_t n = 0;
  std::chrono::steady_clock::time_point until{};  // the next byte's limit, once a byte came
  for (;;) {
    actonnoted(gate, terminal);
    if (!terminal.raw()) {
      if (!taketerminal(gate, terminal)) return;
      continue;
    }
    const timespec left = n > 0 ? timeleft(until) : timespec{};
    const int got = ahead.empty() ? readbyte(tty, key[n], n > 0 ? &left : nullptr, gate)
                                  : takeahead(ahead, key[n]);
    if (got < 0) return;
    if (got == 0) continue;
    const std::size_t length = keylength(key, ++n);
    if (length > 0) {
      ahead.insert(0, reinterpret_cast<const char *>(key + length), n - length);
      return;
    }
    until = std::chrono::steady_clock::now() + kByteTime;
  }
}
