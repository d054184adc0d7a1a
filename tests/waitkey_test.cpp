// The key wait on a pseudo terminal, called directly: with no terminal, the
// terminal's settings during and after it and every signal's action and
// the mask put back, and keys as typed whatever input processing the user
// has set.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console.h"
#include "pty.h"

namespace {

// Every signal's action and the signal mask, as a process has them.
struct Signals {
  struct sigaction actions[NSIG] = {};
  sigset_t mask{};

  Signals() {
    for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, nullptr, &actions[sig]);
    sigprocmask(SIG_BLOCK, nullptr, &mask);
  }
  // The same actions and mask. The flags count only with a handler: the C
  // library may add flags of its own to a default action put back.
  bool operator==(const Signals &other) const {
    for (int sig = 1; sig < NSIG; ++sig) {
      const auto handler = actions[sig].sa_handler;
      if (handler != other.actions[sig].sa_handler) return false;
      if (handler != SIG_DFL && handler != SIG_IGN &&
          actions[sig].sa_flags != other.actions[sig].sa_flags)
        return false;
      if (sigismember(&mask, sig) != sigismember(&other.mask, sig)) return false;
    }
    return true;
  }
};

void onusr2(int /*sig*/) {}

// Runs waitkey in a child process whose controlling terminal is the slave
// side of pty, or that has none; returns its process id. The child starts
// with a handler of its own, an ignored signal and a blocked one, and
// exits with status 4 if waitkey leaves any signal's action or the mask
// otherwise than it found them.
pid_t startwaitkey(const char *pty) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setsid();
  if (pty != nullptr) {
    const int tty = open(pty, O_RDWR);
    if (tty < 0 || ioctl(tty, TIOCSCTTY, 0) != 0) _exit(3);
  }
  signal(SIGUSR2, onusr2);
  signal(SIGPIPE, SIG_IGN);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGWINCH);
  sigprocmask(SIG_BLOCK, &blocked, nullptr);
  alarm(10);
  const Signals before;
  waitkey();
  const Signals after;
  _exit(before == after ? 0 : 4);
}

int waitfor(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// A pseudo terminal whose other side the test holds open as well, so that
// the terminal outlives the child.
struct Held : Pty {
  int slave = open(name.c_str(), O_RDWR | O_NOCTTY);
  ~Held() { close(slave); }
};

}  // namespace

TEST(Waitkey, ReturnsAtOnceWithoutATerminal) {
  const int status = waitfor(startwaitkey(nullptr));
  ASSERT_TRUE(WIFEXITED(status)) << "waitkey did not return";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

namespace {

// What the terminal must do while the wait holds it, each a property a
// user would miss: named, so that a failure says which.
testing::AssertionResult waitsforonekey(const termios &during, const termios &before) {
  const struct {
    bool holds;
    const char *property;
  } properties[] = {
      {(during.c_lflag & ICANON) == 0 && during.c_cc[VMIN] == 1 && during.c_cc[VTIME] == 0,
       "each byte handed over as it comes, with no time limit"},
      {(during.c_lflag & ECHO) == 0, "no echo"},
      {(during.c_lflag & ISIG) == 0, "no signal keys (Ctrl-C, Ctrl-Z, Ctrl-\\)"},
      {(during.c_iflag & IXON) == 0, "no flow-control keys (Ctrl-S, Ctrl-Q)"},
      {(during.c_lflag & IEXTEN) == 0, "no extended input keys (Ctrl-V, Ctrl-O on BSD)"},
      {(during.c_iflag & (ISTRIP | INLCR | IGNCR | ICRNL)) == 0,
       "no byte translated, stripped or dropped"},
      {during.c_oflag == before.c_oflag && during.c_cflag == before.c_cflag &&
           cfgetospeed(&during) == cfgetospeed(&before),
       "the output and the line as found"},
  };
  std::string wanted;
  for (const auto &p : properties) wanted += p.holds ? "" : std::string("; ") + p.property;
  if (wanted.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "during the wait, wanted" << wanted;
}

}  // namespace

// Any single key ends the wait, Ctrl-C and the flow-control keys Ctrl-S and
// Ctrl-Q included, without Enter and without echo, from a terminal whose
// user has every input processing on that could change a key; the
// terminal's settings are put back afterwards.
TEST(Waitkey, TakesOneKeyWithoutEchoAndRestoresTheTerminal) {
  for (const char *key : {"x", "\x03", "\x13", "\x11"}) {
    const Held pty;
    ASSERT_GE(pty.slave, 0);
    termios before;
    ASSERT_EQ(tcgetattr(pty.master, &before), 0);
    before.c_iflag |= ISTRIP | INLCR | ICRNL | IXON;
    before.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    ASSERT_EQ(tcsetattr(pty.master, TCSANOW, &before), 0);
    const pid_t child = startwaitkey(pty.name.c_str());
    ASSERT_TRUE(within([&] { return !echoing(pty.master); })) << "echo was never switched off";
    termios during;
    ASSERT_EQ(tcgetattr(pty.master, &during), 0);
    EXPECT_TRUE(waitsforonekey(during, before));
    ASSERT_EQ(write(pty.master, key, 1), 1);
    const int status = waitfor(child);
    ASSERT_TRUE(WIFEXITED(status)) << "waitkey did not return for key " << int{key[0]};
    EXPECT_EQ(WEXITSTATUS(status), 0) << "4: signals left otherwise than found";

    termios after;
    ASSERT_EQ(tcgetattr(pty.master, &after), 0);
    EXPECT_TRUE(same(after, before)) << "the settings were not all put back";
    fcntl(pty.master, F_SETFL, O_NONBLOCK);
    char echoed[16];
    EXPECT_LE(read(pty.master, echoed, sizeof echoed), 0) << "the key was echoed";
  }
}

// A key reaches the wait as the keyboard sent it, whatever the input
// processing the user has set: the key typed ends the wait and only it, so
// that the 3 typed after it is left, and nothing else. Stripped to 7 bits,
// é would be C and a stray ')'; an ignored CR would let the 3 end the wait;
// a marked 0xFF would come twice. On BSD and macOS the extended input keys
// (Ctrl-V, Ctrl-O) act even without lines: they are off during the wait.
TEST(Waitkey, TakesKeysAsTypedWhateverTheInputProcessing) {
  const struct {
    tcflag_t set;  // input processing the user has on
    const char *key;
  } cases[] = {
      {ISTRIP, "\xc3\xa9"},
      {IGNCR, "\r"},
      {PARMRK, "\xff"},
  };
  for (const auto &c : cases) {
    const std::string shown = testing::PrintToString(std::string(c.key));
    const Held pty;
    ASSERT_GE(pty.slave, 0);
    termios before;
    ASSERT_EQ(tcgetattr(pty.master, &before), 0);
    before.c_iflag |= c.set;
    before.c_lflag |= IEXTEN;
    ASSERT_EQ(tcsetattr(pty.master, TCSANOW, &before), 0);
    const pid_t child = startwaitkey(pty.name.c_str());
    ASSERT_TRUE(within([&] { return !echoing(pty.master); })) << shown;
    termios during;
    ASSERT_EQ(tcgetattr(pty.master, &during), 0);
    EXPECT_EQ(during.c_lflag & IEXTEN, 0U) << "extended input keys act during the wait";
    const std::string typed = std::string(c.key) + "3";
    ASSERT_EQ(write(pty.master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    const int status = waitfor(child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown << ": " << status;

    // What is left, read as it stands, without lines or processing.
    termios bare = before;
    bare.c_iflag = 0;
    bare.c_lflag = 0;
    bare.c_cc[VMIN] = 0;
    bare.c_cc[VTIME] = 0;
    ASSERT_EQ(tcsetattr(pty.master, TCSANOW, &bare), 0);
    char left[16];
    const ssize_t n = read(pty.slave, left, sizeof left);
    EXPECT_EQ(std::string(left, static_cast<std::size_t>(n > 0 ? n : 0)), "3") << shown;
  }
}
